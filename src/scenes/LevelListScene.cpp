/*
 * Builds the level list's node tree and wires it to its controller, which gets the button
 * template, the scroll parts and the database as pointers or callbacks. A single ListSource serves
 * both the check for the campaign's end and the letter previews, so they share one connection and
 * one failure flag. The stored pack is corrected first, since the title is made from it. Each
 * button made from the template carries a LevelButton and a LevelButtonLook that fetches its
 * letters through the shared source.
 */
#include "scenes/LevelListScene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/DataError.h"
#include "data/DataService.h"
#include "data/GameLevel.h"
#include "engine/core/Log.h"

#include "common/MonoUtils.h"
#include "common/Prefs.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/CampaignEnd.h"
#include "game/GridTemplates.h"
#include "progress/CenterToObjectLevel.h"
#include "progress/LevelButton.h"
#include "progress/ListScroll.h"
#include "progress/SelectLevelController.h"
#include "scenes/LevelButtonLook.h"
#include "scenes/ListLook.h"
#include "scenes/MenuLook.h"
#include "scenes/PersistentServices.h"
#include "scenes/WorldListScene.h"
#include "scenes/dialogs/DialogKit.h"
#include "ui/ButtonGotoScene.h"
#include "ui/LevelDataAlert.h"

using namespace DialogKit;
using engine::Node;
using engine::Vec2;

namespace {

// Centred at y -40, the list reaches from 460 down to -540, which leaves 50 units below the top
// bar's lower edge at 510.
constexpr Vec2 kViewport{640, 1000};

using LettersOf = std::function<std::optional<std::u32string>(int, int, int)>;

// One connection to the level database, kept while the list lives; after a failure the list
// goes on without what it would have read.
struct ListSource {
    explicit ListSource(LevelDatabase& d) : database(d) {}
    LevelDatabase& database;
    std::unique_ptr<DataService> db;
    // Never reset: one failed read ends all reading for this list, so the warning is logged once
    // and not for each button.
    bool failed = false;

    // Opens the connection on the first read and returns what the callable returns. After a
    // failure the result is a default-made value, so the callable's type must have one that means
    // "nothing", such as an empty optional. Only DataError is caught; other exceptions pass
    // through.
    template <class F>
    auto Read(const char* what, F read) -> decltype(read(*db)) {
        if (failed) return {};
        try {
            if (!db) db = std::make_unique<DataService>(database);
            return read(*db);
        } catch (const DataError& e) {
            failed = true;
            engine::Log::Warning(std::string("Level list: no ") + what + ": " + e.what());
        }
        return {};
    }
};

// The wheel letters of each level.
LettersOf LevelLetters(std::shared_ptr<ListSource> source) {
    // The copy of the shared pointer keeps the connection alive as long as any button holds this
    // function, well after the scene has been built.
    return [source](int world, int subWorld, int level) -> std::optional<std::u32string> {
        return source->Read("letter previews", [&](DataService& db) {
            std::optional<std::u32string> letters;
            // Worlds and packs count from 0 in the buttons and from 1 in the database, while the
            // level number is passed as it is: (0, 2, 5) reads world 1, pack 3, level 5.
            if (auto stored = db.SelectwordCMD(world + 1, subWorld + 1, level))
                letters = GameLevel::LettersOf(*stored);
            return letters;
        });
    };
}

// Lays out one row of 560 x 110: the preview disc on the left, the level text in the middle, the
// state badge on the right. Text and badge start empty and are filled once the button's level and
// state are known.
Node& BuildLevelButton(Node& parent, const LettersOf& letters) {
    Node& n = parent.AddChild("LevelButton");
    engine::EnsureRectTransform(n).SetSize({560, 110});
    auto& background = Fill(n, "@rounded:55", Card, true);
    n.AddComponent<engine::Button>();
    auto& b = n.AddComponent<LevelButton>();
    b.background = &background;
    b.solvedSprite = b.currentSprite = b.lockedSprite = "@rounded:55";
    b.solvedColor = ListLook::ColorsOf(ListLook::Mark::Solved).plate;
    b.currentColor = ListLook::ColorsOf(ListLook::Mark::Current).plate;
    b.lockedColor = ListLook::ColorsOf(ListLook::Mark::Locked).plate;
    b.levelText =
        &Text(n, "LevelText", "", {25, 0}, {270, 80}, 40, Ink, engine::FontFace::ArabicBold);
    b.levelText->SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    Node& center = Place(n.AddChild("CenterPoint"), {-195, 0}, {110, 110});
    Fill(center, "@circle", Ink.WithAlpha(0.1f));
    b.centerPoint = &center;
    auto& look = n.AddComponent<LevelButtonLook>();
    look.button = &b;
    // The badge's centre is at 220 and it is 72 wide, so it spans 184 to 256, clear of the text
    // that ends at 160 and inside the plate's edge at 280.
    look.badge = &ListLook::BuildBadge(n, {560 / 2 - 60, 0}, 72);
    look.previewDisc = &center;
    look.letters = letters;
    return n;
}

}  // namespace

void BuildLevelListScene(engine::Scene& scene, LevelDatabase& database) {
    Node& canvas = MenuLook::BuildCanvas(scene.CreateRoot("Canvas"));
    auto& controller = canvas.AddComponent<SelectLevelController>();
    controller.sceneName = kLevelListSceneName;
    controller.music = Music::Type::Menu;
    controller.donotDestroyOnLoad = PersistentServicesObject;
    controller.mainUI = &canvas;
    controller.database = &database;
    controller.onDataError = [](const std::string& reason) { LevelDataAlert::Show(reason); };

    auto& utils = canvas.AddChild("MonoUtils").AddComponent<MonoUtils>();
    // Shared by the campaign check below and every button's preview; if that check fails, the
    // previews stay empty too.
    auto source = std::make_shared<ListSource>(database);
    utils.levelButton = [letters = LevelLetters(source)](Node& parent) -> Node& {
        return BuildLevelButton(parent, letters);
    };

    Node& top = Place(canvas.AddChild("TopBar"), {0, 575}, {720, 130});
    // Past the campaign's end (its last win, or the continue dialog after it) the list shows
    // the last pack, not an empty one that does not exist.
    const std::optional<int> last = source->Read("campaign end", [](DataService& db) {
        // Wrapped in an optional so that a failed read differs from 0, which is a real pack index.
        return std::optional<int>(CampaignEnd::LastSubWorld(db));
    });
    if (last && *last >= 0 &&
        CampaignEnd::Past(Prefs::currentWorld(), Prefs::currentSubWorld(), *last))
        Prefs::currentSubWorld(*last);
    // Named after the pack it lists: the name a pack button stored is not renewed when a pack
    // end or the continue dialog moves the player on.
    const std::string name = "الحزمة " + std::to_string(Prefs::currentSubWorld() + 1);
    Text(top, "Title", name, {0, 0}, {440, 90}, 52, Palette::Cream, engine::FontFace::ArabicBold);
    engine::Button& back = MenuLook::RoundButton(top, "BackButton", "\u2192", {290, 0}, nullptr);
    auto& goBack = back.node().AddComponent<ButtonGotoScene>();
    // The home screen's build index, the same value as kHomeSceneIndex.
    goBack.sceneIndex = 1;
    goBack.useKeyCode = true;

    Node& view = Place(canvas.AddChild("Scroll View"), {0, -40}, kViewport);
    Node& content = view.AddChild("Content");
    engine::EnsureRectTransform(content).SetSize({kViewport.x, 274});
    auto& scroll = view.AddComponent<ListScroll>();
    scroll.content = &content;
    auto& center = view.AddComponent<CenterToObjectLevel>();
    center.scroll = &scroll;
    // The controller was added before the scroll view existed, so it gets these pointers last; the
    // same Content node serves as both scrollContent and mainContent.
    controller.scrollRect = &scroll;
    controller.scrollContent = &content;
    controller.mainContent = &content;
    controller.CTObjectL = &center;
}
