/*
 * Turns live components into the JSON fields that the script driver reports for them.
 * RegisterDescribers installs one function per component type through three helpers grouped by
 * screen area; each function gets the component read-only and an object to fill. The describers of
 * specific dialogs call DescribeDialog first and then add fields of their own. The functions
 * outside the unnamed namespace write the same fields for callers that hold a component and need
 * no driver.
 */
#include "driver/Describers.h"

#include <string>

#include "bonus/ExtraProgress.h"
#include "bonus/ExtraWord.h"
#include "bonus/ExtraWordDialog.h"
#include "engine/anim/Animator.h"
#include "engine/app/ScriptDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/platform/Utf8.h"
#include "game/Cell.h"
#include "game/Compliment.h"
#include "game/FoundEffects.h"
#include "game/LineWord.h"
#include "game/PanelScrollbar.h"
#include "game/WinDialog.h"
#include "input/LineDrawer.h"
#include "progress/GroupLock.h"
#include "progress/LevelButton.h"
#include "progress/ListScroll.h"
#include "progress/ListScrollbar.h"
#include "progress/WorldItem.h"
#include "scenes/PackListView.h"
#include "scenes/dialogs/LoadingBarView.h"
#include "ui/AudioPlayer.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/DialogType.h"
#include "ui/Music.h"
#include "ui/ScreenFader.h"
#include "ui/Sound.h"
#include "ui/SpeakButton.h"
#include "ui/TButton.h"
#include "ui/WordSpeaker.h"

using nlohmann::json;

// The base part of every dialog's JSON: the specific dialog describers call this first, so a field
// added here shows up in theirs too.
void DescribeDialog(const Dialog& dialog, json& out) {
    out["dialogType"] = std::string(DialogTypeName(dialog.dialogType));
    out["isShowing"] = dialog.isShowing;
}

// Works on the derived type, so it must be registered for WinDialog itself; the Dialog describer
// would leave out the four level fields.
void DescribeWinDialog(const WinDialog& dialog, json& out) {
    DescribeDialog(dialog, out);
    out["isLastLevel"] = dialog.isLastLevel;
    out["level"] = dialog.level;
    out["subWorld"] = dialog.subWorld;
    out["current_highest_level"] = dialog.current_highest_level;
}

// Gives the names of the open dialogs in the controller's own order, plus the current one. The
// dialog commands send this as their answer, so a changed key changes those answers too.
void DescribeDialogs(const DialogController& dialogs, json& out) {
    const Dialog* current = dialogs.current();
    // With no dialog open, current is an empty string rather than null, so the key is present and
    // holds text either way.
    out["current"] = current ? std::string(DialogTypeName(current->dialogType)) : "";
    // list refers to the array inside out, so the loop fills the answer in place.
    auto& list = out["dialogs"] = json::array();
    for (const Dialog* d : dialogs.dialogs())
        list.push_back(std::string(DialogTypeName(d->dialogType)));
}

void DescribeFader(const ScreenFader& fader, json& out) {
    out["covered"] = fader.covered();
}

namespace {

// Adds the bonus progress and the claim button to the common dialog fields. Here current is a
// progress value, while DescribeDialogs puts a dialog name under the same key.
void DescribeExtraWordDialog(const ExtraWordDialog& dialog, json& out) {
    DescribeDialog(dialog, out);
    // Without a progress object both keys are left out, so a reader can tell missing progress from
    // a progress of zero.
    if (dialog.extraProgress) {
        out["current"] = dialog.extraProgress->current();
        out["target"] = dialog.extraProgress->target;
    }
    // A dialog without a claim button reports false, the same as one whose button is hidden.
    out["claimShown"] = dialog.claimButton && dialog.claimButton->activeSelf();
    out["claimQuantity"] = dialog.claimQuantity;
}

// The sound and text components of the UI library.
void RegisterUi(engine::ScriptDriver& driver) {
    // Registered for the recording player, so the lambda can read back the clip, volume and mute
    // state that it holds.
    driver.RegisterDescriber<RecordingAudioPlayer>([](const RecordingAudioPlayer& p, json& out) {
        out["clip"] = p.clip();
        out["playing"] = p.isPlaying();
        out["volume"] = p.volume();
        out["mute"] = p.mute();
    });
    driver.RegisterDescriber<WordSpeaker>([](const WordSpeaker& s, json& out) {
        out["available"] = s.available();
        out["playing"] = s.isPlaying();
        out["cached"] = s.cachedWords();
    });
    driver.RegisterDescriber<Sound>(
        [](const Sound& s, json& out) { out["enabled"] = s.IsEnabled(); });
    driver.RegisterDescriber<Music>([](const Music& m, json& out) {
        out["enabled"] = m.IsEnabled();
        // The enum goes out as its number, so reordering its values changes what scripts read.
        out["currentType"] = static_cast<int>(m.currentType);
        // A missing audio source counts as not playing.
        out["playing"] = m.audioSource && m.audioSource->isPlaying();
    });
    // The word is held as UTF-32 and JSON text must be UTF-8, hence the Encode here and for the
    // letters and answers below.
    driver.RegisterDescriber<SpeakButton>(
        [](const SpeakButton& b, json& out) { out["word"] = engine::Utf8::Encode(b.word); });
    driver.RegisterDescriber<TButton>([](const TButton& b, json& out) { out["isOn"] = b.isOn; });
    driver.RegisterDescriber<ScreenFader>(DescribeFader);
    driver.RegisterDescriber<DialogController>(DescribeDialogs);
    // Every dialog; the two with fields of their own after it, so that theirs are chosen.
    driver.RegisterDescriber<Dialog>(DescribeDialog);
    driver.RegisterDescriber<WinDialog>(DescribeWinDialog);
    driver.RegisterDescriber<ExtraWordDialog>(DescribeExtraWordDialog);
}

// The game screen: rows, cells, the swipe line, the bonus words and the effects.
void RegisterGameScreen(engine::ScriptDriver& driver) {
    driver.RegisterDescriber<LineWord>([](const LineWord& row, json& out) {
        out["answer"] = engine::Utf8::Encode(row.answer);
        out["isShown"] = row.isShown;
        // The cells come as one string built by the row; the Cell describer gives the same row
        // letter by letter.
        out["cells"] = row.CellsString();
    });
    driver.RegisterDescriber<Cell>([](const Cell& cell, json& out) {
        out["letter"] = engine::Utf8::Encode(cell.letter);
        out["isShown"] = cell.isShown;
        out["hintClicked"] = cell.hintClicked;
    });
    driver.RegisterDescriber<LineDrawer>([](const LineDrawer& line, json& out) {
        out["isDragging"] = line.isDragging;
        out["typing"] = line.typing();
        out["currentIndexes"] = line.currentIndexes;
        // Only the number of points is given, not their coordinates.
        out["linePoints"] = line.positions.size();
    });
    driver.RegisterDescriber<ExtraWord>([](const ExtraWord& bonus, json& out) {
        // Built in a local array, since each word needs encoding, and then moved into out.
        json words = json::array();
        for (const auto& w : bonus.extraWords.words()) words.push_back(engine::Utf8::Encode(w));
        out["extraWords"] = std::move(words);
        out["isMessageShowing"] = bonus.isMessageShowing;
    });
    driver.RegisterDescriber<FoundEffects>([](const FoundEffects& effects, json& out) {
        out["landed"] = effects.landed();
        out["fullWheelLanded"] = effects.fullWheelLanded();
        // Counts the direct children of the effects node, so any other child added to that node
        // would be counted as a piece.
        out["pieces"] = effects.node().childCount();
    });
    driver.RegisterDescriber<Compliment>([](const Compliment& c, json& out) {
        out["shown"] = c.shownIndex();
        // Without an animator the state is an empty string.
        out["state"] = c.anim ? c.anim->currentStateName() : "";
    });
    driver.RegisterDescriber<PanelScrollbar>(
        [](const PanelScrollbar& bar, json& out) { out["value"] = bar.value(); });
}

// The menus: packs, levels, lists and the loading bar.
void RegisterMenus(engine::ScriptDriver& driver) {
    driver.RegisterDescriber<PackListView>([](const PackListView& view, json& out) {
        // Indexed by Pack::shown: 0 is locked, 1 current and 2 solved. LevelButton's table further
        // down runs the other way, so the two can't be shared.
        static constexpr const char* kNames[] = {"locked", "current", "solved"};
        json packs = json::array();
        for (const PackListView::Pack& p : view.packs())
            packs.push_back({{"subWorld", p.item->subWorld},
                             {"won", p.won},
                             {"total", p.total},
                             {"state", p.shown >= 0 ? kNames[p.shown] : ""}});
        out["packs"] = packs;
    });
    driver.RegisterDescriber<LoadingBarView>(
        [](const LoadingBarView& bar, json& out) { out["shown"] = bar.shown(); });
    driver.RegisterDescriber<GroupLock>([](const GroupLock& lock, json& out) {
        out["group"] = lock.group;
        out["locked"] = lock.locked();
    });
    driver.RegisterDescriber<LevelButton>([](const LevelButton& button, json& out) {
        // Must follow the order of the values that state() returns: 0 is solved, 1 current and 2
        // locked. A new value needs a name here, or the lookup runs past the end.
        static constexpr const char* kNames[] = {"solved", "current", "locked"};
        out["level"] = button.level;
        out["state"] = kNames[static_cast<int>(button.state())];
    });
    driver.RegisterDescriber<WorldItem>([](const WorldItem& item, json& out) {
        out["world"] = item.world;
        out["subWorld"] = item.subWorld;
    });
    driver.RegisterDescriber<ListScrollbar>([](const ListScrollbar& bar, json& out) {
        out["shown"] = bar.shown();
        out["handleHeight"] = bar.handleHeight();
        out["handleTop"] = bar.handleTop();
    });
    driver.RegisterDescriber<ListScroll>([](const ListScroll& scroll, json& out) {
        // This is the same position that the "lists" state section reports as scroll.
        out["scroll"] = scroll.verticalNormalizedPosition();
    });
}

}  // namespace

// The order inside RegisterUi matters, as Dialog has to come before its derived types; a new
// dialog describer belongs after it too.
void RegisterDescribers(engine::ScriptDriver& driver) {
    RegisterUi(driver);
    RegisterGameScreen(driver);
    RegisterMenus(driver);
}
