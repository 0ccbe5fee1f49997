/*
 * Collects the game's state as one JSON object and offers commands to read it and to set up play.
 * Sections and field writers are kept as callbacks by name and run at each Dump, so they read the
 * current singletons and a missing screen simply drops out. The level command stores a level made
 * by hand in the session and loads the game scene; the answer command then feeds words to the grid
 * of that scene.
 */
#include "driver/GameState.h"

#include "driver/WheelCommands.h"
#include "economy/CurrencyController.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Label.h"
#include "game/Cell.h"
#include "game/ExistingDBScript.h"
#include "game/LineWord.h"
#include "game/MainController.h"
#include "game/WordRegion.h"
#include "scenes/GameScene.h"
#include "scenes/GameSession.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/DialogType.h"

using nlohmann::json;

namespace {

// Keeps the order of the words; an empty list gives an empty array, not null.
json Words(const std::vector<std::u32string>& words) {
    json a = json::array();
    for (const auto& w : words) a.push_back(engine::Utf8::Encode(w));
    return a;
}

}  // namespace

GameState::GameState() {
    sections_.emplace("scene", []() -> json {
        auto* sm = engine::SceneManager::instance;
        // Null makes Dump leave the section out, as happens here when no scene is active.
        if (!sm || !sm->activeScene()) return nullptr;
        return sm->activeScene()->name();
    });
    sections_.emplace("balance", [] { return json(CurrencyController::GetBalance()); });
    sections_.emplace("level", [] { return GameState::LevelState(); });
    sections_.emplace("grid", [] { return GameState::GridState(); });
    sections_.emplace("wheel", [] { return WheelState(); });
    sections_.emplace("preview", [] { return PreviewState(); });
    sections_.emplace("dialogs", [] {
        // Without a controller this stays an empty array, so "dialogs" is in the dump even then.
        json open = json::array();
        if (DialogController::instance)
            for (Dialog* d : DialogController::instance->dialogs())
                if (d) open.push_back(std::string(DialogTypeName(d->dialogType)));
        return open;
    });
    sections_.emplace("dictionary", []() -> json {
        auto* sm = engine::SceneManager::instance;
        if (!sm || !sm->activeScene()) return nullptr;
        json out = json::object();
        ExistingDBScript::DescribePanel(*sm->activeScene(), out);
        // A scene for which DescribePanel writes nothing yields null, which drops the section.
        return out.empty() ? json(nullptr) : out;
    });
    // Writes its keys beside the sections instead of under a name of its own, and writes none
    // while there is no controller.
    fields_.emplace("controller", [](json& out) {
        if (MainController::instance) MainController::instance->DescribeState(out);
    });
}

// Assignment replaces an earlier section of the same name, built-in ones included, where emplace
// would keep the old one.
void GameState::AddSection(const std::string& name, Section section) {
    sections_[name] = std::move(section);
}

void GameState::AddFields(const std::string& name, Fields fields) {
    fields_[name] = std::move(fields);
}

// Runs the callbacks in order of their names, as the maps are sorted.
json GameState::Dump() const {
    json out = json::object();
    for (const auto& [name, section] : sections_) {
        json value = section();
        if (!value.is_null()) out[name] = std::move(value);
    }
    // Fields come after the sections, so a field with the same key as a section would overwrite
    // it.
    for (const auto& [name, fields] : fields_) fields(out);
    return out;
}

json GameState::LevelState() {
    const WordRegion* g = WordRegion::instance;
    // No grid means the game screen isn't up, so the section is left out.
    if (!g) return nullptr;
    return json{{"word", engine::Utf8::Encode(g->gameLevel.word)},
                {"answers", Words(g->gameLevel.answers)},
                {"validWords", Words(g->gameLevel.validWords)}};
}

// Describes the layout of the answer grid and what each row shows. Positions are local to the
// row's parent.
json GameState::GridState() {
    const WordRegion* g = WordRegion::instance;
    if (!g) return nullptr;
    json rows = json::array();
    for (const LineWord* row : g->lines) {
        const engine::Vec3 p = row->node().localPosition();
        json r{{"answer", engine::Utf8::Encode(row->answer)},
               {"isShown", row->isShown},
               {"cells", row->CellsString()},
               {"x", p.x},
               {"y", p.y},
               {"lineWidth", row->lineWidth},
               {"button", row->buttonShown()}};
        json letters = json::array();
        // A cell without a label still adds an empty string, so index i in letters is cell i of
        // the row.
        for (const Cell* c : row->cells)
            letters.push_back(c->letterText ? c->letterText->text() : std::string());
        r["letters"] = std::move(letters);
        // The key is present only while the row's button is shown and has a label.
        if (row->buttonShown() && row->myText) r["buttonText"] = row->myText->text();
        rows.push_back(std::move(r));
    }
    return json{{"numCol", g->numCol},           {"numRow", g->numRow},
                {"cellSize", g->cellSize},       {"startFirstColX", g->startFirstColX},
                {"hasLongLine", g->hasLongLine}, {"hintCost", g->hintCost},
                {"rows", std::move(rows)}};
}

void GameState::RegisterCommands(engine::ScriptDriver& driver, GameSession& session) {
    using Args = engine::ScriptDriver::Args;
    // Captures this, so the GameState must live as long as the driver can run the command.
    driver.RegisterCommand("state", [this](const Args& a) {
        if (!a.empty()) throw engine::DriverError("usage: state");
        return Dump();
    });
    // level LETTERS WORD[=VOWELLED] ...: the game screen on a level given by hand.
    driver.RegisterCommand("level", [&driver, &session](const Args& a) {
        if (a.size() < 2) throw engine::DriverError("usage: level LETTERS WORD[=VOWELLED] ...");
        GameLevel level;
        level.word = GameLevel::LettersOf(a[0]);
        for (std::size_t i = 1; i < a.size(); ++i) {
            // Splits at the first equals sign: "abc=xyz" gives plain "abc" and vowelled "xyz". For
            // "abc" alone find returns npos, substr takes the whole word, and both forms are
            // "abc".
            const auto eq = a[i].find('=');
            const std::string plain = a[i].substr(0, eq);
            const std::string vowelled = eq == std::string::npos ? plain : a[i].substr(eq + 1);
            level.answers.push_back(engine::Utf8::Decode(plain));
            level.validWords.push_back(engine::Utf8::Decode(plain));
            level.Word_harakat.push_back(engine::Utf8::Decode(vowelled));
        }
        // Only answers is sorted. validWords and Word_harakat keep the typed order, so the same
        // index names the same word in those two but not always in answers.
        level.answers = MainController::SortByLength(level.answers);
        // Stored before the load, so the level is in place when the scene is built.
        session.handLevel = level;
        if (!driver.scenes().LoadScene(kGameSceneIndex))
            throw engine::DriverError("the game scene is not registered");
        // Runs two application steps before replying, so a script's next command comes after the
        // scene has had them.
        driver.application().Step();
        driver.application().Step();
        return json{{"scene", kGameSceneName}, {"answers", Words(level.answers)}};
    });
    // answer WORD: hands a word to the answer check as a release of the swipe would.
    driver.RegisterCommand("answer", [](const Args& a) {
        if (a.size() != 1) throw engine::DriverError("usage: answer WORD");
        // The grid exists only on the game screen, so a script has to load a level first.
        if (!WordRegion::instance) throw engine::DriverError("no answer grid");
        WordRegion::instance->CheckAnswer(engine::Utf8::Decode(a[0]));
        // Only echoes the word; whether it was accepted has to be read from the state afterwards.
        return json{{"word", a[0]}};
    });
}
