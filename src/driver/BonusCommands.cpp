/*
 * Adds two script commands for the bonus words and the answer grid. The first hands a decoded word
 * straight to the collector, without a swipe; the second finds a cell's place on screen and taps
 * it through the application's input, so the cell gets the tap as it would a player's.
 */
#include "driver/BonusCommands.h"

#include <nlohmann/json.hpp>

#include "bonus/ExtraWord.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Cell.h"
#include "game/LineWord.h"
#include "game/WordRegion.h"

namespace {

// Accepts a whole non-negative number: "12" passes, "12a" stops after 2 of 3 characters, and "-1"
// parses but is refused. Callers then check only the upper bound.
int Index(const std::string& text) {
    try {
        std::size_t used = 0;
        const int v = std::stoi(text, &used);
        if (used == text.size() && v >= 0) return v;
    } catch (const std::exception&) {
    }
    throw engine::DriverError("not an index: " + text);
}

}  // namespace

void RegisterBonusCommands(engine::ScriptDriver& driver) {
    using Args = engine::ScriptDriver::Args;
    driver.RegisterCommand("extra-word", [](const Args& a) {
        if (a.size() != 1) throw engine::DriverError("usage: extra-word WORD");
        if (!ExtraWord::instance) throw engine::DriverError("no bonus-word collector");
        ExtraWord::instance->ProcessWorld(engine::Utf8::Decode(a[0]));
        return nlohmann::json{{"word", a[0]}};
    });
    driver.RegisterCommand("tap-cell", [&driver](const Args& a) {
        if (a.size() != 2) throw engine::DriverError("usage: tap-cell ROW CELL");
        const WordRegion* grid = WordRegion::instance;
        if (!grid) throw engine::DriverError("no answer grid");
        const int row = Index(a[0]);
        const int cell = Index(a[1]);
        // Rows count from 0: with 5 lines, row 4 is the last and 5 is refused.
        if (row >= static_cast<int>(grid->lines.size()))
            throw engine::DriverError("no row " + a[0]);
        const LineWord& line = *grid->lines[row];
        if (cell >= static_cast<int>(line.cells.size()))
            throw engine::DriverError("no cell " + a[1] + " in row " + a[0]);
        const auto* rt = line.cells[cell]->node().GetComponent<engine::RectTransform>();
        if (!rt) throw engine::DriverError("the cell has no rectangle");
        // Pointer input takes top-left coordinates, so the centre is converted from canvas space
        // first.
        const engine::Vec2 c = engine::Canvas::ToTopLeft(rt->canvasRect().center());
        engine::Application& app = driver.application();
        // Press and release go in separate steps, so one frame sees the pointer down before the
        // next sees it up.
        app.input().InjectPointerDown(c);
        app.Step();
        app.input().InjectPointerUp(c);
        app.Step();
        return nlohmann::json{{"row", row}, {"cell", cell}, {"x", c.x}, {"y", c.y}};
    });
}
