/*
 * Closes the Dialog on its own node, if there is one.
 */
#include "economy/CloseifWatched.h"

#include "engine/core/Node.h"
#include "ui/Dialog.h"

void CloseifWatched::Close() {
    if (auto* dialog = node().GetComponent<Dialog>()) dialog->Close();
}
