#include "scenes/ExtraWordView.h"

#include <nlohmann/json.hpp>

#include "bonus/ChipGrid.h"
#include "bonus/ExtraProgress.h"
#include "bonus/ExtraWord.h"
#include "bonus/ExtraWordDialog.h"
#include "bonus/RubyFly.h"
#include "common/MonoUtils.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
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
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/GridTemplates.h"
#include "game/WordRegion.h"
#include "input/CheckChildCount.h"
#include "progress/ListScroll.h"
#include "progress/ListScrollbar.h"
#include "scenes/PersistentServices.h"
#include "scenes/dialogs/DialogKit.h"
#include "ui/DialogAnimation.h"
#include "ui/DialogController.h"
#include "ui/EscapReceiveMsg.h"
#include "ui/SpeakButton.h"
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

// ---- templates ----

// A word chip of the bonus list: the word, and its speaker in the chip's left end; both are
// taps of at least 48 units.
Node& WordButtonTemplate(Node& parent) {
    Node& n = parent.AddChild("WordButton");
    // Hung from the list's top edge: the list places it by its top.
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSize({ChipGrid::kWidth, ChipGrid::kHeight});
    Fill(n, "@rounded:" + std::to_string(static_cast<int>(ChipGrid::kHeight / 2)), Palette::Accent,
         true);
    // Beside the speaker, not under it: a long word keeps clear of it.
    constexpr float kSpeaker = 48, kInset = 8;
    Node& word = n.AddChild("Word");
    Place(word, {(kSpeaker + kInset) / 2, 0}, {ChipGrid::kWidth - kSpeaker - 2 * kInset, 56},
          {0.5f, 0.5f});
    Text(word, "Text", "", 30, engine::FontFace::ArabicBold, Palette::Ink);
    n.AddComponent<engine::Button>();
    // Its own button, above the word's: a tap here speaks, elsewhere opens the page.
    Node& speaker = n.AddChild("Speaker");
    Place(speaker, {kInset + kSpeaker / 2, 0}, {kSpeaker, kSpeaker}, {0, 0.5f});
    Fill(speaker, "@circle", Palette::Ink, true);
    Text(speaker, "Cone", "◀)", 20, engine::FontFace::Latin, Palette::Cream);
    speaker.AddComponent<engine::Button>();
    speaker.AddComponent<SpeakButton>();
    return n;
}

// Makes an empty label; whoever calls the template sets the text. It takes no raycasts, so a
// letter in flight can't catch a tap meant for what lies under it.
Node& LetterTemplate(Node& parent) {
    Node& n = parent.AddChild("Letter");
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetSize({320, 90});
    auto& label = n.AddComponent<Label>();
    label.SetFont(engine::FontFace::ArabicBold);
    label.SetFontSize(60);
    label.SetColor(Palette::Cream);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return n;
}

Node& RubyTemplate(Node& parent) {
    Node& n = parent.AddChild("RubyFly");
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetSize({56, 56});
    ViewKit::Gem(n);
    n.AddComponent<RubyFly>();
    return n;
}

// Puts the reward dialog's template on the dialog controller once every object of the scene
// exists (the controller may come with the persistent services).
class ExtraWordDialogInstaller : public engine::Component {
  public:
    void Start() override {
        // A screen without a controller (a level given by hand) still gets the shared services.
        if (!DialogController::instance && engine::SceneManager::instance)
            EnsurePersistentServices();
        // Read again here, because EnsurePersistentServices may just have made the controller.
        DialogController* controller = DialogController::instance;
        if (!controller) {
            engine::Log::Warning("no dialog controller: the game screen makes its own");
            controller = &node().AddComponent<DialogController>();
        }
        // The table holds the function that builds the dialog, not a finished dialog. Assigning it
        // again on a controller that outlived an earlier scene just replaces the entry.
        controller->baseDialogs[static_cast<std::size_t>(DialogType::ExtraWord)] =
            ExtraWordView::BuildDialog;
    }
    std::string TypeName() const override { return "ExtraWordDialogInstaller"; }
};

// Gives every word of the list its button when the list opens, before anything counts them.
class ListFill : public engine::Component {
  public:
    engine::Weak<ExtraWord> collector;
    void OnEnable() override {
        if (ExtraWord* c = collector.get()) c->BuildButtons();
    }
    std::string TypeName() const override { return "ListFill"; }
};

// Scrolls the list back to its first word whenever it opens.
class ListReset : public engine::Component {
  public:
    ListScroll* scroll = nullptr;
    void OnEnable() override {
        // 1 is the top of the list. Build sets scroll only after AddComponent has returned, so an
        // enable that comes before that has to be skipped.
        if (scroll) scroll->SetVerticalNormalizedPosition(1);
    }
    std::string TypeName() const override { return "ListReset"; }
};

// Names the number of words in the list as it shows and whenever it grows.
class WordCount : public engine::Component {
  public:
    void Set(Node& content, Label& text) {
        content_ = &content;
        text_ = &text;
    }
    void LateUpdate() override {
        if (!content_ || !text_ || content_->childCount() == shown_) return;
        shown_ = content_->childCount();
        text_->SetText(Shaped("عدد الكلمات: " + std::to_string(shown_)));
    }
    std::string TypeName() const override { return "WordCount"; }

  private:
    Node* content_ = nullptr;
    Label* text_ = nullptr;
    std::size_t shown_ = static_cast<std::size_t>(-1);
};

ListFill* FindListFill(Node& content) {
    for (Node* n = &content; n; n = n->parent())
        if (auto* fill = n->GetComponent<ListFill>()) return fill;
    return nullptr;
}

Node& BonusButton(Node& canvas) {
    // Reuses the button the game screen has already made. One made here has no "Badge/Value"
    // child, so the collector then gets no progress badge.
    if (Node* existing = canvas.Find("ExtraWordButton")) return *existing;
    Node& n = canvas.AddChild("ExtraWordButton");
    Place(n, {640, 230}, {90, 90});
    Fill(n, "@circle", Color::FromHex("#17504d"), true);
    Text(n, "Glyph", "\u2605", 32, engine::FontFace::Latin, Palette::Cream);
    n.AddComponent<engine::Button>();
    return n;
}

// The bonus button's lights: a glow while it can be opened, rays while a word flies to it.
struct BonusLights {
    Node* open = nullptr;
    Node* light = nullptr;
};

BonusLights BuildBonusLights(Node& button) {
    Node& open = button.AddChild("LightOpen");
    Place(open, {45, 45}, {132, 132});
    Fill(open, "@circle", Palette::Accent.WithAlpha(0.45f));
    open.SetSiblingIndex(0);
    open.SetActive(false);
    Node& light = button.AddChild("Light");
    Place(light, {45, 45}, {150, 150});
    for (float turn : {0.0f, 60.0f, 120.0f}) {
        Node& ray = light.AddChild("Ray");
        Place(ray, {75, 75}, {150, 14});
        ray.SetLocalRotationZ(turn);
        Fill(ray, "@rounded:7", Palette::Accent.WithAlpha(0.7f));
    }
    light.SetSiblingIndex(0);
    light.SetActive(false);
    return {&open, &light};
}

// Tells the player a word was found before, just above the preview plate, which shows the
// repeated word meanwhile.
Node& BuildRepeatMessage(Node& canvas) {
    Node& message = canvas.AddChild("ExistMessage");
    Place(message, {360, 646}, {440, 64});
    Fill(message, "@rounded:32", Color(0, 0, 0, 0.6f));
    Text(message, "Text", Shaped("وجدت هذه الكلمة من قبل"), 30, engine::FontFace::ArabicUi,
         Palette::Exist);
    auto& messageGroup = message.AddComponent<engine::CanvasGroup>();
    messageGroup.SetBlocksRaycasts(false);
    return message;
}

// The list of collected words, opened from the reward dialog; returns the list's content.
Node& BuildWordList(Node& canvas, Node* lineDrawer) {
    Node& list = canvas.AddChild(ExtraWordDialog::kWordListName);
    Stretch(list);
    Node& dim = list.AddChild("Backdrop");
    Stretch(dim);
    Fill(dim, "", Color(0, 0, 0, 0.55f), true);
    // A card like every dialog's: title ribbon, red cross, and a button to close below.
    constexpr Vec2 kCard{520, 720};
    Node& card = DialogKit::CardPlate(list, kCard);
    DialogKit::TitleRibbon(card, kCard, "الكلمات الإضافية");
    Node* listNode = &list;
    DialogKit::CloseCross(card, kCard, [listNode] { listNode->SetActive(false); });
    // How many words the list holds, under the title.
    Node& count = card.AddChild("Count");
    Place(count, {0, kCard.y / 2 - 82}, {440, 40}, {0.5f, 0.5f});
    Label& countText = Text(count, "Text", "", 26, engine::FontFace::ArabicUi, DialogKit::Muted);
    // The words scroll inside the viewport, clipped to it, clear of the ribbon and Close.
    constexpr float kTop = 112, kBottom = 118;
    Node& viewport = card.AddChild("Viewport");
    auto& vrt = engine::EnsureRectTransform(viewport);
    vrt.SetAnchors({0, 0}, {1, 1});
    vrt.SetPivot({0.5f, 0.5f});
    vrt.SetSizeDelta({-60, -(kTop + kBottom)});
    vrt.SetAnchoredPosition({0, (kBottom - kTop) / 2});
    viewport.AddComponent<engine::RectMask>();
    Node& content = viewport.AddChild("Content");
    auto& crt = engine::EnsureRectTransform(content);
    crt.SetAnchors({0.5f, 1}, {0.5f, 1});
    crt.SetPivot({0.5f, 0.5f});
    crt.SetSize({ChipGrid::kWidth * ChipGrid::kColumns +
                     ChipGrid::kGap * static_cast<float>(ChipGrid::kColumns - 1),
                 0});
    crt.SetAnchoredPosition({0, 0});
    auto& scroll = viewport.AddComponent<ListScroll>();
    scroll.content = &content;
    // The scroll bar along the viewport's left edge, away from where the words start.
    Node& bar = card.AddChild("Scrollbar");
    Place(bar, {-kCard.x / 2 + 18, (kBottom - kTop) / 2}, {8, kCard.y - kTop - kBottom},
          {0.5f, 0.5f});
    Fill(bar, "@rounded:4", Palette::Ink.WithAlpha(0.12f));
    Node& handle = bar.AddChild("Handle");
    engine::EnsureRectTransform(handle).SetSize({8, 40});
    Fill(handle, "@rounded:4", Palette::BackgroundBottom);
    auto& scrollbar = bar.AddComponent<ListScrollbar>();
    scrollbar.scroll = &scroll;
    scrollbar.handle = &handle;
    list.AddComponent<WordCount>().Set(content, countText);
    Node& empty = viewport.AddChild("EmptyText");
    Place(empty, {0, 0}, {400, 120}, {0.5f, 0.5f});
    // One line: a wrapped shaped text would read its lines bottom up.
    Text(empty, "Text", Shaped("لا كلمات إضافية بعد"), 32, engine::FontFace::ArabicUi,
         DialogKit::Muted)
        .SetWrap(false);
    empty.SetActive(false);
    DialogKit::MakeButton(card, "Close", "إغلاق", {0, -kCard.y / 2 + 64}, {240, 80},
                          Palette::BackgroundBottom, Palette::Cream,
                          [listNode] { listNode->SetActive(false); });
    list.AddComponent<ListFill>();
    // The back key closes the list; nothing under it takes a swipe; an empty list says so.
    list.AddComponent<EscapReceiveMsg>();
    auto& guard = list.AddComponent<CheckChildCount>();
    guard.Parent = &content;
    guard.ShowEmptyText = &empty;
    guard.LineDrawer = lineDrawer;
    // Opened at its first word.
    list.AddComponent<ListReset>().scroll = &scroll;
    list.SetActive(false);
    return content;
}

}  // namespace

ExtraWord& ExtraWordView::Build(Node& canvas, WordRegion& grid, MonoUtils& utils,
                                Node* lineDrawer) {
    if (!utils.letter) utils.letter = LetterTemplate;
    if (!utils.rubyFly) utils.rubyFly = RubyTemplate;

    Node& button = BonusButton(canvas);
    const BonusLights lights = BuildBonusLights(button);
    Node& message = BuildRepeatMessage(canvas);
    Node& content = BuildWordList(canvas, lineDrawer);

    Node& holder = canvas.AddChild("ExtraWord");
    Place(holder, {640, 230}, {10, 10});
    auto& collector = holder.AddComponent<ExtraWord>();
    collector.existMessage = &message;
    collector.existMessageCG = message.GetComponent<engine::CanvasGroup>();
    collector.endPoint = &button;
    collector.lightEffect = lights.light;
    collector.lightOpenEffect = lights.open;
    collector.Parent_image = &content;
    collector.New_Button = WordButtonTemplate;
    if (Node* badge = button.Find("Badge/Value"))
        collector.progressBadge = badge->GetComponent<Label>();
    holder.AddComponent<ExtraWordDialogInstaller>();

    collector.preview = grid.preview;
    collector.letterCounter = grid.LevelAchievementText;
    collector.round = &grid.round();
    grid.bonus = &collector.bonusCollector();
    if (ListFill* fill = FindListFill(content))
        fill->collector = engine::Weak<ExtraWord>(collector);
    if (auto* b = button.GetComponent<engine::Button>())
        b->onClick.AddForever([] {
            if (DialogController::instance)
                DialogController::instance->ShowDialog(DialogType::ExtraWord,
                                                       DialogShow::REPLACE_CURRENT);
        });
    return collector;
}

Node& ExtraWordView::BuildDialog(Node& parent) {
    const DialogKit::Frame f =
        DialogKit::Make<ExtraWordDialog>(parent, "ExtraWord", {540, 580}, "كلمات إضافية");
    Node& root = *f.root;
    Node& panel = *f.panel;
    auto& dialog = *root.GetComponent<ExtraWordDialog>();
    dialog.extraProgress = &root.AddComponent<ExtraProgress>();

    Node& star = panel.AddChild("Star");
    Place(star, {0, 150}, {140, 140}, {0.5f, 0.5f});
    Fill(star, "@circle", Palette::Ink);
    Text(star, "Glyph", "\u2605", 84, engine::FontFace::Latin, Palette::Accent);
    Node& progress = panel.AddChild("Progress");
    Place(progress, {0, 30}, {300, 70}, {0.5f, 0.5f});
    dialog.progressText = &Text(progress, "Text", "", 56, engine::FontFace::Latin, Palette::Ink);
    Node& note = panel.AddChild("Note");
    Place(note, {0, -35}, {480, 44}, {0.5f, 0.5f});
    dialog.noteText = &Text(note, "Text", Shaped("اجمع الكلمات الإضافية لتربح الياقوت"), 28,
                            engine::FontFace::ArabicUi, DialogKit::Muted);
    // In the note's place while more than one reward waits.
    Node& waiting = panel.AddChild("Waiting");
    Place(waiting, {0, -35}, {480, 44}, {0.5f, 0.5f});
    dialog.waitingText =
        &Text(waiting, "Text", "", 30, engine::FontFace::ArabicBold, Palette::RubyDeep);
    waiting.SetActive(false);

    ExtraWordDialog* d = &dialog;
    engine::Button& claim =
        DialogKit::MakeButton(panel, "Claim", "اجمع المكافأة", {0, -115}, {320, 84},
                              Palette::AnswerPlate, Palette::Cream, [d] { d->Claim(); });
    dialog.claimButton = &claim.node();
    dialog.claimTr = &claim.node();
    DialogKit::MakeButton(panel, "ShowWords", "عرض الكلمات", {0, -210}, {280, 72},
                          Palette::BackgroundBottom, Palette::Cream, [d] {
                              d->ShowWords();
                              d->Close();
                          });

    if (engine::Scene* scene = parent.scene())
        dialog.rubyBalance = scene->Find("Canvas/TopBar/Balance/Ruby");
    return root;
}
