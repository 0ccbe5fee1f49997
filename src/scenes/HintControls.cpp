#include "scenes/HintControls.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/Cell.h"
#include "game/HintBtn.h"
#include "game/LineWord.h"
#include "game/MonoUtils.h"
#include "game/WordRegion.h"
#include "scenes/GameState.h"

void HintControls::Wire(engine::Node& canvas, WordRegion& grid, MonoUtils& utils) {
    if (engine::Node* hint = canvas.Find("HintButton"))
        if (auto* button = hint->GetComponent<engine::Button>())
            button->onClick.AddForever([&grid] { grid.HintClick(); });
    grid.links.HintClickMadrik = [&grid](LineWord& row, Cell& cell) {
        grid.PickedLetterHint(row, cell);
    };
    // Every row's clue button opens the masked clue of its row.
    if (utils.HintBtn) {
        utils.HintBtn = [inner = utils.HintBtn](engine::Node& parent) -> engine::Node& {
            engine::Node& n = inner(parent);
            if (!n.GetComponent<HintBtn>()) n.AddComponent<HintBtn>();
            return n;
        };
    }

    // Per row: "1" for each cell in picked-letter mode, and for each question mark shown.
    GameState::AddSection("pick", []() -> nlohmann::json {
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
