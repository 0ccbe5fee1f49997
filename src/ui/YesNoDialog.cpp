/*
 * The callback of the chosen answer runs before the click sound and closing.
 */
#include "ui/YesNoDialog.h"

void YesNoDialog::OnYesClick() {
    if (onYesClick) onYesClick();
    PlayButton();
    Close();
}

void YesNoDialog::OnNoClick() {
    if (onNoClick) onNoClick();
    PlayButton();
    Close();
}
