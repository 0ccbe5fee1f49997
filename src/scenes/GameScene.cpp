#include "scenes/GameScene.h"

#include <cmath>

#include "common/MonoUtils.h"
#include "data/GameLevel.h"
#include "economy/AdSpaceCaption.h"
#include "economy/CurrencyBallance.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Weak.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ClueButtonLayout.h"
#include "game/ClueButtonPlacer.h"
#include "game/Compliment.h"
#include "game/DictionaryPanelView.h"
#include "game/FoundEffects.h"
#include "game/GameScreen.h"
#include "game/GridTemplates.h"
#include "game/MainController.h"
#include "game/RevealCounters.h"
#include "game/WordRegion.h"
#include "input/AdvertGuard.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"
#include "input/TextPreview.h"
#include "scenes/ExtraWordView.h"
#include "scenes/GameSession.h"
#include "scenes/HintControls.h"
#include "scenes/PersistentServices.h"
#include "scenes/WheelView.h"
#include "scenes/WinDisplaysView.h"
#include "ui/ButtonOpenDialog.h"
#include "ui/ButtonPause.h"
#include "ui/ShrinkToFit.h"
#include "ui/Sound.h"
#include "ui/ViewKit.h"

using engine::Color;
using engine::Label;
using engine::Node;
using engine::Vec2;

using ViewKit::Fill;
using ViewKit::Place;
using ViewKit::Shaped;
using ViewKit::Stretch;
using ViewKit::Text;

namespace {

// A round button with a glyph and, when given, a caption under it and a price badge.
struct RoundButton {
    // Plain pointers to parts owned by the node tree; badge stays null when no badge was asked
    // for.
    Node* node = nullptr;
    engine::Button* button = nullptr;
    Label* badge = nullptr;
};

RoundButton MakeRoundButton(Node& parent, const std::string& name, Vec2 center, float size,
                            const std::string& glyph, const char* caption, bool withBadge) {
    RoundButton b;
    Node& n = parent.AddChild(name);
    Place(n, center, {size, size});
    Fill(n, "@circle", Color(1, 1, 1, 0.14f), true);
    Node& ring = n.AddChild("Face");
    Stretch(ring, 2);
    Fill(ring, "@circle", Color::FromHex("#17504d"));
    Text(n, "Glyph", glyph, static_cast<int>(size * 0.36f), engine::FontFace::Latin,
         Palette::Cream);
    b.button = &n.AddComponent<engine::Button>();
    if (caption) {
        Node& c = parent.AddChild(name + "Caption");
        // Under the badge where there is one, as far from it as a plain button's caption is
        // from the button.
        const float gap = withBadge ? 34 : 22;
        Place(c, {center.x, center.y - size * 0.5f - gap}, {180, 32});
        auto& l = c.AddComponent<Label>();
        l.SetFont(engine::FontFace::ArabicUi);
        l.SetFontSize(22);
        l.SetColor(Palette::Cream.WithAlpha(0.85f));
        l.SetWrap(false);
        l.SetRaycastTarget(false);
        l.SetText(Shaped(caption));
    }
    if (withBadge) {
        Node& badge = n.AddChild("Badge");
        auto& rt = engine::EnsureRectTransform(badge);
        rt.SetAnchors({0.5f, 0}, {0.5f, 0});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSize({68, 30});
        rt.SetAnchoredPosition({0, 4});
        Fill(badge, "@rounded:15", Palette::RubyDeep);
        b.badge = &Text(badge, "Value", "", 20, engine::FontFace::Latin, Color::White());
    }
    b.node = &n;
    return b;
}

// Rubies that fly up into the balance's gem when it grew (its label destroys the effect).
// Each keeps its size all the way, so its raster is made once; each hides as it arrives.
engine::Node& CoinEffect(Node& parent) {
    Node& n = parent.AddChild("CoinEffect");
    Place(n, {0, 0}, {60, 60});
    // From the centre of the balance's figure to the centre of its gem.
    constexpr Vec2 kGem{-73, 0};
    constexpr float kSide = 26, kSpeed = 420;  // canvas units, per second
    const Vec2 starts[] = {{-34, -150}, {16, -112}, {-10, -78}};
    for (const Vec2& from : starts) {
        Node& ruby = n.AddChild("Ruby");
        Place(ruby, {30 + kGem.x + from.x, 30 + kGem.y + from.y}, {kSide, kSide});
        ViewKit::Gem(ruby).SetRaycastTarget(false);
        const engine::Vec3 start = ruby.localPosition();
        const engine::Vec3 end{start.x - from.x, start.y - from.y, start.z};
        const float seconds = std::hypot(from.x, from.y) / kSpeed;
        engine::Weak<Node> weak(ruby);
        engine::Tween::MoveToLocal(ruby, end, seconds).OnComplete([weak] {
            if (Node* r = weak.get()) r->SetActive(false);
        });
    }
    return n;
}

// The praise word that pops over the grid.
Compliment& BuildCompliment(Node& canvas) {
    Node& n = canvas.AddChild("Compliment");
    Place(n, {360, 660}, {420, 90});
    auto& group = n.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    auto& picture = Fill(n, "", Color::Clear());
    Label& caption = Text(n, "Caption", "", 56, engine::FontFace::ArabicBold, Palette::Accent);
    auto& anim = n.AddComponent<engine::Animator>();
    // Idle holds the group at alpha 0, so the word stays hidden until "show" is triggered, and
    // Show falls back to Idle when it ends.
    anim.AddState("Idle", 0).sample = [&group](float) { group.SetAlpha(0); };
    Node* self = &n;
    // t is the share of the 1.3 seconds gone by. The word grows from 0.6 to full size in the first
    // fifth and is opaque from t = 0.1. From 0.75 it fades: at 0.9 the alpha is 0.1 / 0.25 = 0.4.
    // Both formulas give 1 at 0.75, so there is no jump.
    anim.AddState("Show", 1.3f, "Idle").sample = [self, &group](float t) {
        const float pop =
            t < 0.2f ? 0.6f + 0.4f * engine::ApplyEase(engine::Ease::OutSine, t / 0.2f) : 1.0f;
        self->SetLocalScale({pop, pop, 1});
        group.SetAlpha(t < 0.75f ? std::min(1.0f, t / 0.1f) : (1.0f - t) / 0.25f);
    };
    anim.AddTransition("Idle", "show", "Show");
    auto& c = n.AddComponent<Compliment>();
    c.anim = &anim;
    c.sRenderer = &picture;
    // As many entries as there are captions below, seven each, so one index fits both lists;
    // change them together.
    c.sprites = {"", "", "", "", "", "", ""};
    for (const char* word : {"ثلاثية!", "رباعية!", "عمل جيد", "رائع", "أحسنت", "ممتاز", "مذهل"})
        c.captions.push_back(Shaped(word));
    c.caption = &caption;
    return c;
}

// What the regions of the game screen hand each other while the scene is built.
struct GameSceneParts {
    Node* canvas = nullptr;
    MonoUtils* utils = nullptr;
    Label* levelNumber = nullptr;
    Label* modeTitle = nullptr;
    Node* levelWord = nullptr;
    Label* letterCount = nullptr;
    Label* balance = nullptr;
    RoundButton home, pick;
    WordRegion* grid = nullptr;
    WheelView wheel;
};

// "المستوى N", or in random and daily levels their mode across the same space.
void BuildLevelTitle(Node& top, GameSceneParts& parts) {
    Node& levelWord = top.AddChild("LevelWord");
    Place(levelWord, {400, 1226}, {150, 60});
    Text(levelWord, "Text", Shaped("المستوى"), 40, engine::FontFace::ArabicBold, Palette::Cream);
    // The number ends a space before the word whatever its digits, as "المستوى 137" reads.
    Node& levelNumber = top.AddChild("LevelNumber");
    Place(levelNumber, {268, 1228}, {130, 60});
    Label& number = Text(levelNumber, "Text", "", 40, engine::FontFace::Latin, Palette::Cream);
    number.SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    Node& modeTitle = top.AddChild("ModeTitle");
    Place(modeTitle, {350, 1226}, {340, 60});
    Label& title = Text(modeTitle, "Text", "", 34, engine::FontFace::ArabicBold, Palette::Cream);
    title.node().SetActive(false);
    parts.levelWord = &levelWord;
    parts.levelNumber = &number;
    parts.modeTitle = &title;
}

// The running letter count of the level, named so it reads as what it counts.
Label& BuildLetterCounter(Node& top) {
    Node& counter = top.AddChild("LevelAchievements");
    Place(counter, {360, 1170}, {190, 38});
    Fill(counter, "@rounded:19", Color(0, 0, 0, 0.22f));
    Node& star = counter.AddChild("Star");
    Place(star, {168, 19}, {30, 30});
    Text(star, "Glyph", "\u2605", 22, engine::FontFace::Latin, Palette::Accent);
    Node& caption = counter.AddChild("Caption");
    Place(caption, {108, 19}, {90, 38});
    Text(caption, "Text", Shaped("الحروف"), 22, engine::FontFace::ArabicUi, Palette::Cream);
    Node& value = counter.AddChild("Value");
    Place(value, {38, 19}, {60, 38});
    Label& text = Text(value, "Text", "0", 22, engine::FontFace::Latin, Palette::Cream);
    // Against the caption, as "الحروف 9" reads, not adrift in the box when the count is short.
    text.SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    // The count only grows: five digits would run into the caption.
    text.node().AddComponent<ShrinkToFit>();
    return text;
}

Label& BuildBalance(Node& top) {
    Node& ruby = top.AddChild("Balance");
    Place(ruby, {605, 1220}, {170, 58});
    Fill(ruby, "@rounded:29", Color(0, 0, 0, 0.25f), true);
    // Where the rubies are is where more are bought.
    ruby.AddComponent<engine::Button>();
    auto& shop = ruby.AddComponent<ButtonOpenDialog>();
    shop.dialogType = DialogType::Shop;
    shop.dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
    Node& gem = ruby.AddChild("Ruby");
    Place(gem, {36, 29}, {34, 34});
    ViewKit::Gem(gem);
    Node& value = ruby.AddChild("Value");
    // Beside the gem, never over it: a bought balance of five or six digits draws smaller.
    Place(value, {109, 29}, {104, 58});
    Label& text = Text(value, "Text", "", 36, engine::FontFace::Latin, Palette::Cream);
    text.node().AddComponent<CurrencyBallance>();
    text.node().AddComponent<ShrinkToFit>();
    return text;
}

void BuildTopBar(Node& canvas, GameSceneParts& parts) {
    Node& top = canvas.AddChild("TopBar");
    Stretch(top);
    // Home and pause are a pair: one size, the house drawn larger as its glyph is slight.
    parts.home = MakeRoundButton(top, "HomeButton", {56, 1218}, 68, "\u2302", nullptr, false);
    parts.home.node->Find("Glyph")->GetComponent<Label>()->SetFontSize(38);
    RoundButton pause =
        MakeRoundButton(top, "PauseButton", {142, 1218}, 68, "\u2759\u2759", nullptr, false);
    // The pause button opens the pause dialog over whatever is open.
    pause.button->node().AddComponent<ButtonPause>();
    BuildLevelTitle(top, parts);
    parts.letterCount = &BuildLetterCounter(top);
    parts.balance = &BuildBalance(top);
    parts.utils->AddcoinEffect = CoinEffect;
}

// The answer grid, in the upper half, the screen's width less a small margin: the grid keeps
// lanes beside its columns for the rows' clue buttons and their tap areas.
constexpr engine::Vec2 kGridAt{4, 640}, kGridSize{712, 480};

// The grid and its found-word effects share one rectangle of the canvas.
void PlaceOnGridArea(Node& node) {
    auto& rect = engine::EnsureRectTransform(node);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSize(kGridSize);
    rect.SetAnchoredPosition(kGridAt);
}

WordRegion& BuildGrid(Node& canvas) {
    Node& gridNode = canvas.AddChild("WordRegion");
    PlaceOnGridArea(gridNode);
    auto& grid = gridNode.AddComponent<WordRegion>();
    grid.clueLane = ClueButtonLayout::kLane;
    gridNode.AddComponent<ClueButtonPlacer>().grid = &grid;

    Node& fx = canvas.AddChild("FoundEffects");
    PlaceOnGridArea(fx);
    auto& effects = fx.AddComponent<FoundEffects>();
    effects.playFullWheel = [] {
        if (Sound::instance) Sound::instance->Play(Sound::Others::FullWheel, 1);
    };
    grid.effects = &effects;
    return grid;
}

// The hint, picked-letter and bonus-word buttons round the wheel, and the advert's strip.
void BuildSideButtons(Node& canvas, GameSceneParts& parts) {
    RoundButton hint = MakeRoundButton(canvas, "HintButton", {80, 230}, 90, "؟", "تلميح", true);
    hint.node->Find("Glyph")->GetComponent<Label>()->SetFont(engine::FontFace::ArabicBold);
    parts.pick =
        MakeRoundButton(canvas, "PickLetterButton", {640, 400}, 90, "\u25CE", "اختر حرفًا", true);
    RoundButton bonus =
        MakeRoundButton(canvas, "ExtraWordButton", {640, 230}, 90, "\u2605", "كلمات إضافية", true);
    bonus.badge->SetText("0/5");
    parts.grid->HintText = hint.badge;
    parts.grid->LevelAchievementText = parts.letterCount;

    Node& banner = canvas.AddChild("AdBanner");
    Place(banner, {360, 45}, {720, 90});
    Fill(banner, "", Palette::Ink);
    Node& bannerEdge = banner.AddChild("Edge");
    Place(bannerEdge, {360, 89}, {720, 2});
    Fill(bannerEdge, "", Palette::Accent.WithAlpha(0.5f));
    banner.AddComponent<AdSpaceCaption>().caption =
        &Text(banner, "Text", Shaped("مساحة الإعلان"), 24, engine::FontFace::ArabicUi,
              Palette::Cream.WithAlpha(0.75f))
             .node();
}

// The grid checks the wheel's words, shows their outcome on its preview and prices hints by
// its letters.
void LinkGridToInput(WordRegion& grid, const WheelView& wheel) {
    grid.wheel = wheel.pan;
    grid.preview = &wheel.preview->wordPreview();
    wheel.lineDrawer->answerCheck = &grid.answerCheck();
}

// A level given by hand has no controller: a win is only logged, the pick button raises the
// event itself and home goes straight home.
void LinkHandLevel(GameSceneParts& parts) {
    parts.grid->links.OnComplete = [] { engine::Log::Info("LevelCompleted"); };
    parts.pick.button->onClick.AddForever([] { RevealCounters::hintclick_event.Raise(); });
    parts.home.button->onClick.AddForever([] { MainController::GoHome(); });
}

void BuildController(GameSceneParts& parts, LevelDatabase& database) {
    Node& controllerNode = parts.canvas->AddChild("MainController");
    auto& controller = controllerNode.AddComponent<MainController>();
    controller.database = &database;
    controller.levelNameText = parts.levelNumber;
    controller.modeTitleText = parts.modeTitle;
    controller.levelWord = parts.levelWord;
    // The back key over an open dialog closes that dialog only; pause comes on a free screen.
    controller.dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
    // The services that outlive the scene (dialogs, sound, music), made by the first controller.
    controller.donotDestroyOnLoad = PersistentServicesObject;

    MainController* c = &controller;
    parts.grid->SetCorpus(&controller.wordCorpus());
    parts.grid->links.OnComplete = [c] { c->OnComplete(); };
    parts.pick.button->onClick.AddForever([c] { c->Throw_HintClick_event(); });
    parts.home.button->onClick.AddForever([c] { c->LoadHome(); });
    WinDisplaysView::Build(*parts.canvas, controller);
}

}  // namespace

void BuildGameScene(engine::Scene& scene, GameSession& session) {
    const std::optional<GameLevel> hand = session.handLevel;
    Node& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameSceneParts parts;
    parts.canvas = &canvas;

    Node& background = canvas.AddChild("Background");
    Stretch(background);
    Fill(background, "@gradient:#1f6b63", Palette::BackgroundTop);

    auto& utils = canvas.AddChild("MonoUtils").AddComponent<MonoUtils>();
    InstallGridTemplates(utils);
    parts.utils = &utils;

    BuildTopBar(canvas, parts);
    WordRegion& grid = BuildGrid(canvas);
    parts.grid = &grid;
    parts.wheel = BuildWheelView(canvas);
    BuildSideButtons(canvas, parts);
    grid.compliment = &BuildCompliment(canvas);

    // Letters fly above everything but the panels.
    Node& fly = canvas.AddChild("TextFly");
    Stretch(fly);
    utils.textFlyTransform = &fly;

    auto& screen = canvas.AddComponent<GameScreen>();
    screen.grid = &grid;
    screen.wheel = parts.wheel.pan;
    screen.levelNumber = parts.levelNumber;
    screen.balanceText = parts.balance;
    screen.pickBadge = parts.pick.badge;
    screen.handLevel = hand;

    LinkGridToInput(grid, parts.wheel);
    Node* line = parts.wheel.lineObject;
    ExtraWordView::Build(canvas, grid, utils, line);
    HintControls::Wire(canvas, grid, utils, parts.wheel.preview);
    DictionaryPanelView::Build(canvas, line);
    AdvertGuard::Build(canvas, line);

    if (hand)
        LinkHandLevel(parts);
    else
        BuildController(parts, session.database);
}
