/*
 * Runs the caller's callback, if set, before closing the dialog.
 */
#include "ui/OkDialog.h"

void OkDialog::OnOkClick() {
    PlayButton();
    if (onOkClick) onOkClick();
    Close();
}
