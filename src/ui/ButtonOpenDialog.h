/*
 * Requests the chosen dialog on click; by default the request is dropped while another dialog is
 * current.
 */
#pragma once

#include "ui/DialogShow.h"
#include "ui/DialogType.h"
#include "ui/MyButton.h"

class ButtonOpenDialog : public MyButton {
  public:
    DialogType dialogType = DialogType::PromoteQuit;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

    void OnButtonClick() override;
    std::string TypeName() const override { return "ButtonOpenDialog"; }
};
