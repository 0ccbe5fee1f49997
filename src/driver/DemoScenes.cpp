/*
 * Registers the two demo builders under fixed scene indexes and names, by which they can be
 * loaded.
 */
#include "driver/DemoScenes.h"

#include "driver/DemoScene.h"
#include "driver/PresentationDemo.h"
#include "engine/core/SceneManager.h"

void RegisterDemoScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(91, "Demo", BuildDemoScene);
    scenes.RegisterScene(90, "PresentationDemo", BuildPresentationDemo);
}
