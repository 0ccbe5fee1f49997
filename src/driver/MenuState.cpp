/*
 * Adds two sections to the state dump that describe the menu screens. Each is a plain function
 * that looks up the live screen when the dump runs and returns null if that screen isn't there,
 * which keeps it out of the answer. The home section reads the first scene's controller, while the
 * lists section searches the active scene's nodes for pack and level items.
 */
#include "driver/MenuState.h"

#include "common/PrefCatalog.h"
#include "driver/GameState.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progress/FirstSceneController.h"
#include "progress/LevelButton.h"
#include "progress/ListScroll.h"
#include "progress/WorldItem.h"

namespace {

// True only if the node and its parents are active; a null node counts as hidden, so callers can
// pass optional nodes unchecked.
bool Shown(const engine::Node* n) {
    return n && n->activeInHierarchy();
}

nlohmann::json HomeSection() {
    const FirstSceneController* h = FirstSceneController::instance;
    if (!h) return nullptr;
    nlohmann::json out;
    out["panels"] = {{"Mode", Shown(h->Mode)},
                     {"RandomMenu", Shown(h->RandomMenu)},
                     {"DailyMenu", Shown(h->DailyMenu)}};
    // This panel is found by its path in the scene, not through the controller; if it isn't found,
    // the key is missing rather than false.
    if (const engine::Scene* scene = h->node().scene())
        if (engine::Node* coin = scene->Find("Canvas/CoinNotification"))
            out["panels"]["CoinNotification"] = Shown(coin);
    out["dailyText"] = h->dailyTextValue();
    out["challengNumber"] = h->challengNumberValue();
    out["challengeValue"] = h->ChallengeValue ? h->ChallengeValue->text() : "";
    std::string markers;
    // One digit per marker in the order P1 to P5: with only the first and third shown the text is
    // "10100".
    for (const engine::Node* m : {h->P1, h->P2, h->P3, h->P4, h->P5})
        markers += Shown(m) ? '1' : '0';
    out["markers"] = markers;
    out["dailyPlay"] = Shown(h->Daily_Play_btn);
    return out;
}

nlohmann::json ListsSection() {
    engine::SceneManager* scenes = engine::SceneManager::instance;
    const engine::Scene* scene = scenes ? scenes->activeScene() : nullptr;
    if (!scene) return nullptr;
    nlohmann::json packs = nlohmann::json::array(), levels = nlohmann::json::array();
    // Stays null when no list is found, and is then reported as null.
    nlohmann::json scroll = nullptr;
    for (const auto& root : scene->roots()) {
        for (const WorldItem* item : root->GetComponentsInChildren<WorldItem>(false))
            packs.push_back({{"world", item->world},
                             {"subWorld", item->subWorld},
                             {"enabled", item->button && item->button->interactable()}});
        for (const LevelButton* b : root->GetComponentsInChildren<LevelButton>(false)) {
            // Indexed by the value of state(), so the order must match that enum: 0 is solved, 1
            // current and 2 locked.
            static constexpr const char* kNames[] = {"solved", "current", "locked"};
            levels.push_back(
                {{"level", b->level}, {"state", kNames[static_cast<int>(b->state())]}});
        }
        // With several lists in the scene the last one visited gives the position.
        for (const ListScroll* list : root->GetComponentsInChildren<ListScroll>(false))
            scroll = list->verticalNormalizedPosition();
    }
    // The test for a list screen is having at least one pack or level; a scroll list alone doesn't
    // count.
    if (packs.empty() && levels.empty()) return nullptr;
    nlohmann::json out{{"scroll", scroll}};
    // An empty kind is left out, so the keys present tell a pack screen from a level screen.
    if (!packs.empty()) out["packs"] = packs;
    if (!levels.empty()) out["levels"] = levels;
    out["unlockedSubWorld"] = WorldItem::unlockedSubWorld;
    return out;
}

}  // namespace

void AddMenuState(GameState& state) {
    state.AddSection("home", HomeSection);
    state.AddSection("lists", ListsSection);
}
