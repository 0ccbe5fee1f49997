/*
 * Requests the active scene again, without the screen fader.
 */
#include "ui/LoadNextScene.h"

#include "ui/SceneRequests.h"

void LoadNextScene::loadNext() {
    SceneRequests::Reload(false);
}
