/*
 * A dialog with two answers, each with an optional callback; an unset one is skipped.
 */
#pragma once

#include <functional>

#include "ui/Dialog.h"

class YesNoDialog : public Dialog {
  public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;

    virtual void OnYesClick();
    virtual void OnNoClick();
    std::string TypeName() const override { return "YesNoDialog"; }
};
