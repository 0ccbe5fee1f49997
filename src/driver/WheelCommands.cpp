/*
 * Turns script commands into pointer input on the letter wheel and reports the wheel and the
 * preview as JSON. Both swipe commands strip an optional "hold", work out a list of slot indexes
 * and pass it to Swipe, which injects the pointer events and steps the application between them.
 * swipe-word gets its indexes from SlotsSpelling. SlotScreen supplies the touch points for the
 * swipes and for the reported state, so the two agree.
 */
#include "driver/WheelCommands.h"

#include "data/WordFold.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Weak.h"
#include "engine/input/Input.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Canvas.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"
#include "input/TextPreview.h"

using engine::DriverError;
using nlohmann::json;

namespace {

// A swipe over three slots thus runs nine frames, plus one for the release.
constexpr int kFramesPerSlot = 3;

// Falls back to the canvas reference size when there is no application or its backend reports no
// size yet. The slot index is not checked here, so callers must pass one within letterPositions.
engine::Vec2 SlotScreen(const Pan& pan, int slot) {
    engine::Vec2 size{engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
    if (engine::Application::instance) {
        const auto& backend = engine::Application::instance->backend();
        if (backend.screenWidth() > 0 && backend.screenHeight() > 0)
            size = {static_cast<float>(backend.screenWidth()),
                    static_cast<float>(backend.screenHeight())};
    }
    return SlotPointerPosition(pan.letterPositions[slot], size);
}

// Only the last argument counts: "0 2 hold" becomes "0 2" and true, whereas a "hold" further
// forward stays and is later parsed as a slot number.
bool TakeHold(engine::ScriptDriver::Args& args) {
    if (!args.empty() && args.back() == "hold") {
        args.pop_back();
        return true;
    }
    return false;
}

// Frames may end the scene (a win, a scene change that was pending), so the wheel is looked up
// again after every frame and never kept across one.
json Swipe(engine::ScriptDriver& driver, const std::vector<int>& slots, bool hold) {
    // The weak reference goes empty when this wheel is destroyed, even if Pan::instance already
    // names a new one, so a swipe never carries on across a replaced wheel.
    const engine::Weak<Pan> wheel(Pan::instance);
    if (!wheel) throw DriverError("no letter wheel in this scene");
    if (slots.empty()) throw DriverError("no slot to swipe");
    // All slots are checked before any pointer event, so a bad number fails without having touched
    // the game.
    for (int s : slots)
        if (s < 0 || s >= static_cast<int>(wheel->letterPositions.size()))
            throw DriverError("no slot " + std::to_string(s) + " on a wheel of " +
                              std::to_string(wheel->letterPositions.size()));
    engine::Application& app = driver.application();
    engine::Input& input = app.input();
    // The wheel may also have been rebuilt with fewer letters.
    const auto slotAt = [&](int slot) {
        if (slot >= static_cast<int>(wheel->letterPositions.size()))
            throw DriverError("the letter wheel changed during the swipe");
        return SlotScreen(*wheel.get(), slot);
    };
    // Does nothing while the wheel lives. Once it is gone, the finger is lifted where it last was
    // and a frame is run, so the failed command does not leave a press behind for the next scene.
    const auto gone = [&] {
        if (wheel) return false;
        input.InjectPointerUp(input.pointerPosition());
        app.Step();
        return true;
    };
    // A finger left down by an earlier "hold" is lifted first.
    if (LineDrawer::instance && LineDrawer::instance->isDragging) {
        input.InjectPointerUp(input.pointerPosition());
        app.Step();
        if (gone()) throw DriverError("the letter wheel went away before the swipe");
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const engine::Vec2 at = slotAt(slots[i]);
        if (i == 0)
            input.InjectPointerDown(at);
        else
            input.InjectPointerMove(at);
        app.Steps(kFramesPerSlot);
        if (gone()) throw DriverError("the letter wheel went away during the swipe");
    }
    json out{{"slots", slots}};
    // Read while the finger is still down, because the release below ends the swipe and may change
    // the preview.
    const TextPreview* preview = TextPreview::instance;
    out["word"] = preview ? engine::Utf8::Encode(preview->GetText()) : "";
    if (!hold) {
        // The wheel is not used after this last frame, so a swipe that wins and closes the scene
        // still returns its answer.
        input.InjectPointerUp(slotAt(slots.back()));
        app.Step();
    }
    out["released"] = !hold;
    return out;
}

}  // namespace

engine::Vec2 SlotPointerPosition(engine::Vec3 world, engine::Vec2 screenSize) {
    return engine::Canvas::CanvasToScreen(engine::Canvas::WorldToCanvas(world), screenSize);
}

// Each wheel slot serves one letter only. On a wheel "abca", the word "aa" gives slots 0 and 3,
// while "aaa" gives an empty list because no third slot is left. An empty word gives an empty list
// too, so the caller cannot tell the two apart.
std::vector<int> SlotsSpelling(const std::u32string& panWord, const std::u32string& word) {
    std::vector<int> slots;
    std::vector<bool> used(panWord.size(), false);
    // The letter as written first, else one that folds to it, as the answer check compares.
    auto fold = [](char32_t c) { return WordFold::Fold(std::u32string(1, c)); };
    for (char32_t c : word) {
        int found = -1;
        // The whole wheel is searched for the exact letter before folding is tried, so an exact
        // match in a later slot wins over a merely folded one in an earlier slot.
        for (int pass = 0; pass < 2 && found < 0; ++pass) {
            for (std::size_t s = 0; s < panWord.size(); ++s)
                if (!used[s] && (pass == 0 ? panWord[s] == c : fold(panWord[s]) == fold(c))) {
                    found = static_cast<int>(s);
                    break;
                }
        }
        if (found < 0) return {};
        used[found] = true;
        slots.push_back(found);
    }
    return slots;
}

void RegisterWheelCommands(engine::ScriptDriver& driver) {
    driver.RegisterCommand("swipe", [&driver](const engine::ScriptDriver::Args& a) {
        // Copied because TakeHold removes the trailing word, and the arguments arrive as const.
        auto args = a;
        const bool hold = TakeHold(args);
        if (args.empty()) throw DriverError("usage: swipe S1 S2 ... [hold]");
        std::vector<int> slots;
        for (const auto& t : args)
            slots.push_back(static_cast<int>(engine::ScriptDriver::ParseInt(t, "slot")));
        return Swipe(driver, slots, hold);
    });
    driver.RegisterCommand("swipe-word", [&driver](const engine::ScriptDriver::Args& a) {
        auto args = a;
        const bool hold = TakeHold(args);
        if (args.size() != 1) throw DriverError("usage: swipe-word WORD [hold]");
        if (!Pan::instance) throw DriverError("no letter wheel in this scene");
        const std::u32string word = engine::Utf8::Decode(args[0]);
        // Positions in panWord are used directly as indexes into letterPositions, so both must
        // keep the same order.
        const std::vector<int> slots = SlotsSpelling(Pan::instance->panWord, word);
        if (slots.empty())
            throw DriverError("the wheel " + engine::Utf8::Encode(Pan::instance->panWord) +
                              " cannot spell " + args[0]);
        return Swipe(driver, slots, hold);
    });
}

json WheelState() {
    const Pan* pan = Pan::instance;
    if (!pan) return nullptr;
    json slots = json::array();
    for (std::size_t s = 0; s < pan->letterPositions.size(); ++s) {
        const engine::Vec2 p = SlotScreen(*pan, static_cast<int>(s));
        slots.push_back({{"x", p.x}, {"y", p.y}});
    }
    return {{"numLetters", pan->numLetters},
            {"panWord", engine::Utf8::Encode(pan->panWord)},
            {"indexes", pan->indexes},
            {"slots", slots}};
}

// The text is reported even when the preview is hidden; visible, shown and alpha tell whether it
// can be seen.
json PreviewState() {
    const TextPreview* preview = TextPreview::instance;
    if (!preview) return nullptr;
    return {{"text", engine::Utf8::Encode(preview->GetText())},
            {"visible", preview->visible()},
            {"shown", preview->wordShown()},
            {"alpha", preview->alpha()},
            {"color", preview->colorName()}};
}
