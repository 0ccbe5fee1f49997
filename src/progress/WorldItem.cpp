/*
 * Locks the pack buttons the player has not reached, and on a press stores the chosen pack in the
 * preferences, shows the loading dialog and requests the next scene.
 */
#include "progress/WorldItem.h"

#include <nlohmann/json.hpp>

#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/DialogController.h"
#include "ui/SceneRequests.h"
#include "ui/Sound.h"

void WorldItem::Awake() {
    if (button) button->onClick.AddForever([this] { OnButtonClick(); });
}

void WorldItem::Calulate() {
    const int active = PrefCatalog::GetInt(PrefCatalog::activeWorld);
    // With active world 2 and unlockedSubWorld 3, all of world 1 stays enabled, world 2 up to
    // sub-world 3, and world 3 not at all. unlockedSubWorld is shared by all items, so it must be
    // set before this runs.
    const bool disabled = world > active || (world == active && subWorld > unlockedSubWorld);
    if (!disabled || !button) return;
    button->SetInteractable(false);
    if (auto* image = button->node().GetComponent<engine::Image>()) {
        image->SetSprite(playUnactive);
        if (playUnactiveColor) image->SetColor(*playUnactiveColor);
    }
}

void WorldItem::OnButtonClick() {
    Prefs::currentWorld(world);
    Prefs::currentSubWorld(subWorld);
    Prefs::currentSubWorldName(subWorldName ? subWorldName->text() : std::string());
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::LoadingScreen, DialogShow::STACK);
    // Requests build index 3, as LoadScene adds one.
    LoadScene(2);
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void WorldItem::LoadScene(int i) {
    SceneRequests::LoadAfterLoadingDelay(*this, i + 1);
}
