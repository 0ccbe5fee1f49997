#include "scenes/WinDisplaysView.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/MainController.h"
#include "game/PackCelebration.h"
#include "game/RewardCounter.h"
#include "game/WinBurst.h"
#include "game/WinDialog.h"
#include "ui/ViewKit.h"

namespace {

using engine::Color;
using engine::Vec2;
using ViewKit::Fill;
using ViewKit::Stretch;

const Color kInk = Color::FromHex("#0e3b3c");
const Color kCream = Color::FromHex("#f6efe0");
const Color kAccent = Color::FromHex("#f4b942");
const Color kRuby = Color::FromHex("#e2475b");

// Sets just the size and the offset. Anchors and pivot stay as EnsureRectTransform leaves them, so
// the offsets in this file depend on those values.
engine::RectTransform& Place(engine::Node& node, Vec2 size, Vec2 offset) {
    auto& rt = engine::EnsureRectTransform(node);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return rt;
}

// Puts the label on a node the caller has already sized. The text stays on one line and is not
// shrunk, so a caption must fit its box at the given font size. Raycasts are off so that the label
// does not take clicks from the button under it.
engine::Label& Text(engine::Node& node, engine::FontFace face, int size, Color color,
                    const std::string& text) {
    auto& label = node.AddComponent<engine::Label>();
    label.SetFont(face);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    label.SetWrap(false);
    // Labels that are filled later start empty and skip the shaper. Text set on them afterwards
    // does not pass through this call.
    label.SetText(text.empty() ? text : engine::ArabicShaper::shape(text, false, false));
    return label;
}

// Borrowed pointers into the tree that BuildDisplay made. They are valid only while the display's
// nodes live.
struct Display {
    engine::Node* root;
    engine::Node* card;
    engine::Label* reward;
    WinDialog* dialog;
};

// The corner radius is half the height, which rounds the ends fully: {360, 100} gives 50, and the
// square {76, 76} gives 38, a circle. It returns the node, so callers fetch the Button from it to
// add their click handler.
engine::Node& ButtonNode(engine::Node& parent, const char* name, Vec2 size, Vec2 offset, Color fill,
                         Color ink, int fontSize, const std::string& caption) {
    engine::Node& button = parent.AddChild(name);
    Place(button, size, offset);
    Fill(button, "@rounded:" + std::to_string(static_cast<int>(size.y / 2)), fill, true);
    button.AddComponent<engine::Button>();
    engine::Node& label = button.AddChild("Label");
    Stretch(label);
    Text(label, engine::FontFace::ArabicUi, fontSize, ink, caption);
    return button;
}

// Pieces behind the title band that burst out over the card and the screen as it shows.
void BuildBurst(engine::Node& card) {
    engine::Node& holder = card.AddChild("Burst");
    Place(holder, {600, 680}, {0, 0});
    auto& burst = holder.AddComponent<WinBurst>();
    constexpr int kStars = 14;
    const Color colours[] = {kAccent, kRuby, kAccent, Color::FromHex("#1f6b63")};
    for (int i = 0; i < kStars; ++i) {
        // Fanned over the upper half, from the band's two ends and its middle.
        const float a = 3.1415927f * (0.06f + 0.88f * static_cast<float>(i) / (kStars - 1));
        const float x = std::cos(a);
        engine::Node& star = holder.AddChild("Star");
        // Discs and chips in turn, of two sizes.
        const float side = i % 3 ? 22.0f : 32.0f;
        Place(star, i % 2 ? Vec2{side, side} : Vec2{side * 0.6f, side * 1.4f}, {x * 180, 265});
        auto& piece = Fill(star, i % 2 ? "@circle" : "@rounded:4", colours[i % 4]);
        piece.SetRaycastTarget(false);
        star.SetActive(false);
        burst.stars.push_back(
            {&piece,
             {x * 200, 120 + 150 * std::sin(a) + 30.0f * static_cast<float>(i % 3)},
             colours[i % 4]});
    }
}

// Backdrop, card with a title, the level's name, the reward line (ruby and " +N") and the
// two ways on: the next level and the level list.
Display BuildDisplay(engine::Node& parent, const char* name, const std::string& title,
                     const std::string& subtitle, const std::string& modeCaption = "",
                     void (*goMode)(Dialog&) = nullptr, bool numbered = true) {
    engine::Node& root = parent.AddChild(name);
    Stretch(root);
    Fill(root, "", Color::FromHex("#000000").WithAlpha(0.55f), true);  // blocks the game beneath

    engine::Node& card = root.AddChild("content");
    Place(card, {600, 680}, {0, 20});
    Fill(card, "@rounded:36", kCream, true);
    BuildBurst(card);
    engine::Node& band = card.AddChild("Band");
    Place(band, {600, 150}, {0, 265});
    Fill(band, "@rounded:36", kAccent);
    engine::Node& titleNode = band.AddChild("Title");
    Stretch(titleNode);
    Text(titleNode, engine::FontFace::ArabicBold, 64, kInk, title);

    // Without a number for the level pill (a random level) the subtitle takes the pill's band.
    engine::Node& sub = card.AddChild("Subtitle");
    Place(sub, {560, 70}, {0, numbered ? 125.0f : 100.0f});
    Text(sub, engine::FontFace::ArabicUi, 36, kInk, subtitle);

    engine::Node& levelPill = card.AddChild("LevelName");
    Place(levelPill, {150, 64}, {0, 55});
    Fill(levelPill, "@rounded:32", kAccent);
    engine::Node& levelText = levelPill.AddChild("Text");
    Stretch(levelText);
    engine::Label& levelName = Text(levelText, engine::FontFace::Latin, 40, kInk, "");

    engine::Node& gem = card.AddChild("Ruby");
    Place(gem, {72, 72}, {-80, -35});
    ViewKit::Gem(gem);
    engine::Node& amount = card.AddChild("Reward");
    Place(amount, {220, 90}, {50, -35});
    engine::Label& reward = Text(amount, engine::FontFace::Latin, 60, kInk, "");
    amount.AddComponent<RewardCounter>();

    auto& dialog = root.AddComponent<WinDialog>();
    dialog.dialogType = DialogType::Win;
    dialog.Level_name = &levelName;
    dialog.canvasName = WinDisplaysView::kRootName;
    engine::Node& next = ButtonNode(card, "NextButton", {360, 100}, {0, -160},
                                    Color::FromHex("#1f6b63"), kCream, 44, "التالي");
    next.GetComponent<engine::Button>()->onClick.AddForever([&dialog] { dialog.NextClick(); });
    dialog.nextCaption = next.Find("Label")->GetComponent<engine::Label>();
    // The level list, and in random and daily play the mode's own home panel beside it.
    const bool withMode = goMode != nullptr;
    ButtonNode(card, "LevelsButton", {withMode ? 250.0f : 280.0f, 72},
               {withMode ? 135.0f : 0.0f, -262}, kInk.WithAlpha(0.12f), kInk, 30, "قائمة المستويات")
        .GetComponent<engine::Button>()
        ->onClick.AddForever([&dialog] { dialog.GotolevelSeleciton(); });
    if (withMode)
        ButtonNode(card, "ModeButton", {250, 72}, {-135, -262}, kInk.WithAlpha(0.12f), kInk, 30,
                   modeCaption)
            .GetComponent<engine::Button>()
            ->onClick.AddForever([&dialog, goMode] {
                dialog.PlayButton();
                goMode(dialog);
            });
    ButtonNode(card, "HomeButton", {76, 76}, {-245, 265}, kInk.WithAlpha(0.85f), kCream, 40,
               "\u2302")
        .GetComponent<engine::Button>()
        ->onClick.AddForever([&dialog] {
            dialog.PlayButton();
            dialog.HomeBtn();
        });

    root.SetActive(false);
    return {&root, &card, &reward, &dialog};
}

// Rings of light round a ruby: shown for the first second of a campaign win.
engine::Node& BuildFlower(engine::Node& parent) {
    // The burst is centred 60 above the middle of its parent, and starts hidden like the display
    // itself.
    engine::Node& flower = parent.AddChild("flower");
    Place(flower, {520, 520}, {0, 60});
    for (int i = 0; i < 6; ++i) {
        engine::Node& ray = flower.AddChild("Ray" + std::to_string(i));
        // Concentric discs, each 70 smaller than the last: 520, 450, 380, 310, 240, 170. The
        // largest comes first so that the smaller ones lie on top of it.
        const float size = 520.0f - 70.0f * i;
        Place(ray, {size, size}, {0, 0});
        // Colours alternate, starting with the accent, and opacity grows inwards from 0.25 to
        // 0.85. Adding rings needs a smaller step, since an eighth would reach 1.09.
        Fill(ray, "@circle", (i % 2 ? kCream : kAccent).WithAlpha(0.25f + 0.12f * i));
    }
    engine::Node& heart = flower.AddChild("Heart");
    // 140 across, so it sits inside the smallest disc of 170.
    Place(heart, {140, 140}, {0, 0});
    Fill(heart, "@circle", kRuby);
    engine::Node& text = flower.AddChild("Praise");
    // Just below the rings: the box's top is at -330 + 60 = -270, and the largest disc ends at
    // -260.
    Place(text, {400, 120}, {0, -330});
    Text(text, engine::FontFace::ArabicBold, 72, kCream, "ممتاز!");
    flower.SetActive(false);
    return flower;
}

// Above the campaign card when the win finished a pack: the pack's name and bonus, and
// confetti that falls over the card.
engine::Node& BuildPackEnd(engine::Node& card) {
    engine::Node& banner = card.AddChild("PackEnd");
    Place(banner, {540, 120}, {0, 420});
    // The ruby a shade deeper, so its cream texts read at 4.5:1 or more.
    Fill(banner, "@rounded:40", Color::FromHex("#c03048"));
    engine::Node& title = banner.AddChild("Title");
    Place(title, {520, 60}, {0, 22});
    engine::Node& bonus = banner.AddChild("Bonus");
    Place(bonus, {520, 44}, {0, -30});
    auto& celebration = banner.AddComponent<PackCelebration>();
    celebration.title = &Text(title, engine::FontFace::ArabicBold, 44, kCream, "");
    celebration.bonus = &Text(bonus, engine::FontFace::ArabicUi, 32, kCream, "");
    const Color colours[] = {kAccent, kCream, Color::FromHex("#1f6b63"), kRuby};
    constexpr int kPieces = 12;
    for (int i = 0; i < kPieces; ++i) {
        engine::Node& piece = banner.AddChild("Confetti" + std::to_string(i));
        // Spread over the card's width, staggered in height so they do not fall as one line.
        const float x = -270.0f + 540.0f * static_cast<float>(i) / (kPieces - 1);
        const float y = 40.0f + 30.0f * static_cast<float>((i * 7) % 4);
        Place(piece, {14, 24}, {x, y});
        Fill(piece, "@rounded:4", colours[i % 4]);
        piece.SetActive(false);
        celebration.confetti.push_back(&piece);
    }
    banner.SetActive(false);
    return banner;
}

}  // namespace

void WinDisplaysView::Build(engine::Node& gameCanvas, MainController& controller) {
    // A canvas of their own, so that the wheel's letters, drawn above the game screen's
    // canvas, stay beneath; dialogs opened over a win (the rating prompt) still come on top.
    engine::Node& canvas = gameCanvas.scene()->CreateRoot(kRootName);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    const Display campaign = BuildDisplay(canvas, "WinDialog", "أحسنت!", "اكتمل المستوى");
    controller.WinDialog = campaign.root;
    controller.winTxt = campaign.reward;
    controller.content = campaign.card;
    controller.flower = &BuildFlower(*campaign.root);
    controller.packEnd = &BuildPackEnd(*campaign.card);

    const Display daily = BuildDisplay(canvas, "WinDialogD", "تحدي اليوم", "أنجزت التحدي",
                                       "التحديات اليومية", [](Dialog& d) { d.GotoDailyMenu(); });
    controller.WinDialogD = daily.root;
    controller.winDTxt = daily.reward;

    const Display random = BuildDisplay(
        canvas, "WinDialogR", "رائع!", "أنهيت المستوى العشوائي", "طول آخر",
        [](Dialog& d) { d.GotoRandomMenu(); }, false);
    controller.WinDialogR = random.root;
    controller.winRtext = random.reward;
}
