/*
 * A dialog whose single confirming action is supplied by its creator.
 */
#pragma once

#include <functional>

#include "ui/Dialog.h"

class OkDialog : public Dialog {
  public:
    std::function<void()> onOkClick;

    virtual void OnOkClick();
    std::string TypeName() const override { return "OkDialog"; }
};
