/*
 * Requests the configured scene, on a direct call or a key press.
 */
#include "ui/GotoScene.h"

#include "ui/SceneRequests.h"

void GotoScene::LoadScene() {
    SceneRequests::Load(sceneIndex, useScreenFader);
}

void GotoScene::Update() {
    if (useKeyCode && SceneKeys::PressedForScene(keyCode)) LoadScene();
}
