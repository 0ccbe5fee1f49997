/*
 * Registers state callbacks that read the live game objects through their static instances
 * whenever a dump runs. The callbacks capture nothing, so a scene may be replaced between dumps
 * without leaving them a stale pointer. A section whose object does not exist gives JSON null,
 * while the bonus fields are simply left out. AddScreenStates is the entry point and runs one
 * helper per area of the screen.
 */
#include "driver/ScreenStates.h"

#include <nlohmann/json.hpp>

#include "bonus/ExtraWord.h"
#include "bonus/ExtraWordDialog.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "driver/Describers.h"
#include "driver/GameState.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Cell.h"
#include "game/LineWord.h"
#include "game/MainController.h"
#include "game/WinDialog.h"
#include "game/WordRegion.h"
#include "progress/ListScroll.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/ScreenFader.h"

using engine::Label;
using engine::Node;

namespace {

// The strings have one character per cell, in cell order: a row of three cells with only the
// second in picked-letter mode gives "010". A cell without a question mark node counts as 0, just
// like one whose mark is hidden. A row without cells still adds an entry with empty strings, so
// entries keep the same indexes as the region's lines.
void AddPickState(GameState& state) {
    // Per row: "1" for each cell in picked-letter mode, and for each question mark shown.
    state.AddSection("pick", []() -> nlohmann::json {
        const WordRegion* g = WordRegion::instance;
        if (!g) return nullptr;
        nlohmann::json rows = nlohmann::json::array();
        for (const LineWord* row : g->lines) {
            std::string mode, marks;
            for (const Cell* c : row->cells) {
                mode += c->hintClicked ? '1' : '0';
                marks += c->Qmark && c->Qmark->activeSelf() ? '1' : '0';
            }
            rows.push_back({{"hintClicked", mode}, {"qmarks", marks}});
        }
        return rows;
    });
}

// The bonus list as shown: its buttons' words, its height, whether it or its empty text shows.
nlohmann::json ListState() {
    const ExtraWord* collector = ExtraWord::instance;
    if (!collector || !collector->Parent_image) return nullptr;
    nlohmann::json buttons = nlohmann::json::array();
    // A child without a label adds nothing, so this array can be shorter than the child list.
    for (const auto& child : collector->Parent_image->children())
        if (const Label* l = child->GetComponentInChildren<Label>(true))
            buttons.push_back(l->text());
    const auto* rt = collector->Parent_image->GetComponent<engine::RectTransform>();
    // Climbs from the button container to the ancestor that carries the list's name. If there is
    // none, list ends as null, and the result then says not shown, not empty and a scroll of 1
    // instead of failing.
    const Node* list = collector->Parent_image;
    while (list && list->name() != ExtraWordDialog::kWordListName) list = list->parent();
    const Node* empty = list ? list->Find("Card/Viewport/EmptyText") : nullptr;
    const ListScroll* scroll = list ? list->GetComponentInChildren<ListScroll>(true) : nullptr;
    return {{"buttons", std::move(buttons)},
            {"height", rt ? rt->size().y : 0},
            {"shown", list && list->activeInHierarchy()},
            {"empty", empty && empty->activeInHierarchy()},
            {"scroll", scroll ? scroll->verticalNormalizedPosition() : 1}};
}

void AddBonusState(GameState& state) {
    // These go straight into the object passed in rather than into a section of their own. Without
    // a collector none of the keys appear, so a reader must not count on them.
    state.AddFields("bonus", [](nlohmann::json& out) {
        if (!ExtraWord::instance) return;
        nlohmann::json words = nlohmann::json::array();
        for (const auto& w : ExtraWord::instance->extraWords.words())
            words.push_back(engine::Utf8::Encode(w));
        out["extraWords"] = std::move(words);
        out["extraProgress"] = Prefs::extraProgress();
        out["extraTarget"] = Prefs::extraTarget();
        out["totalExtraAdded"] = Prefs::totalExtraAdded();
        out["levelAchievements"] = PrefCatalog::GetInt(PrefCatalog::LevelAchievements);
        out["extraMessage"] = ExtraWord::instance->isMessageShowing;
    });
    state.AddSection("bonusList", ListState);
    state.AddSection("extraDialog", []() -> nlohmann::json {
        if (!DialogController::instance) return nullptr;
        for (Dialog* d : DialogController::instance->dialogs()) {
            // The cast gives null for other kinds of dialog, which are skipped, as is a bonus
            // dialog without its progress text. The first match is the answer.
            auto* dialog = dynamic_cast<ExtraWordDialog*>(d);
            if (!dialog || !dialog->progressText) continue;
            return {{"progress", dialog->progressText->text()},
                    {"claimShown", dialog->claimButton && dialog->claimButton->activeSelf()},
                    {"claimQuantity", dialog->claimQuantity}};
        }
        return nullptr;
    });
}

// The win dialog on screen, looked up afresh: a closed one is gone with its display.
nlohmann::json WinDialogState() {
    engine::SceneManager* scenes = engine::SceneManager::instance;
    engine::Scene* scene = scenes ? scenes->activeScene() : nullptr;
    if (!scene) return nullptr;
    // Roots are searched in order and the first win dialog found is described; further ones are
    // ignored.
    for (const auto& root : scene->roots())
        for (WinDialog* dialog : root->GetComponentsInChildren<WinDialog>()) {
            nlohmann::json out;
            DescribeWinDialog(*dialog, out);
            out["display"] = dialog->node().name();
            out["Level_name"] = dialog->Level_name ? dialog->Level_name->text() : "";
            // The payment and pack results belong to the controller, not the dialog, so both keys
            // are missing when no controller exists.
            if (MainController* game = MainController::instance) {
                out["paid"] = game->winPaid();
                out["packEnd"] = game->winEndedPack();
            }
            return out;
        }
    return nullptr;
}

void AddWinDialogState(GameState& state) {
    state.AddSection("winDialog", WinDialogState);
}

void AddFaderState(GameState& state) {
    state.AddSection("fader", []() -> nlohmann::json {
        if (!ScreenFader::instance) return nullptr;
        nlohmann::json out;
        DescribeFader(*ScreenFader::instance, out);
        // The animation state is added only if the fader has an animator; the other fader fields
        // do not depend on it.
        if (ScreenFader::instance->anim)
            out["state"] = ScreenFader::instance->anim->currentStateName();
        return out;
    });
}

}  // namespace

void AddScreenStates(GameState& state) {
    AddPickState(state);
    AddBonusState(state);
    AddWinDialogState(state);
    AddFaderState(state);
}
