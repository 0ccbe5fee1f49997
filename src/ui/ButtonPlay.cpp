/*
 * Runs the base click handling, then requests the scene at gotoIndex.
 */
#include "ui/ButtonPlay.h"

#include "ui/SceneRequests.h"

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    SceneRequests::Load(gotoIndex, useScreenFader);
}
