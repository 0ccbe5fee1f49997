#include "game/GridTemplates.h"

#include <algorithm>

#include "common/MonoUtils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Cell.h"
#include "game/ExistingDBScript.h"
#include "game/LineWord.h"
#include "ui/ViewKit.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using ViewKit::Stretch;

namespace {

float OutSine(float t) {
    return engine::ApplyEase(engine::Ease::OutSine, std::clamp(t, 0.0f, 1.0f));
}

// Scale and fade of a whole node, driven by an animation state's time.
void ScaleFade(Node& node, engine::CanvasGroup& group, float scale, float alpha) {
    node.SetLocalScale({scale, scale, 1});
    group.SetAlpha(alpha);
}

engine::RectTransform& Rect(Node& n, Vec2 size, Vec2 anchor = {0.5f, 0.5f},
                            Vec2 pivot = {0.5f, 0.5f}) {
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSize(size);
    return rt;
}

Node& CellTemplate(Node& parent) {
    Node& n = parent.AddChild("Cell");
    Rect(n, {80, 80});
    auto& group = n.AddComponent<engine::CanvasGroup>();
    // A thin light ring round a box: the ring is the cell's own image, the box sits inside it.
    auto& ring = n.AddComponent<engine::Image>();
    ring.SetSprite("@rounded:12");
    ring.SetColor(Palette::HiddenOutline);
    // The animator comes before the cell so its default state is set when the cell enables.
    auto& anim = n.AddComponent<engine::Animator>();
    Node* self = &n;
    anim.AddState("CellAppear", 0.25f, "Idle").sample = [self, &group](float t) {
        ScaleFade(*self, group, 0.6f + 0.4f * OutSine(t), std::min(1.0f, t * 1.5f));
    };
    anim.AddState("Idle", 0).sample = [self, &group](float) { ScaleFade(*self, group, 1, 1); };
    anim.AddState("CellDisappear", 0.3f).sample = [self, &group](float t) {
        ScaleFade(*self, group, 1.0f - 0.35f * OutSine(t), 1.0f - t);
    };
    auto& cell = n.AddComponent<Cell>();
    cell.anim = &anim;
    cell.hiddenColor = Palette::HiddenCell;
    cell.revealedColor = Palette::Cream;
    cell.letterColor = Palette::Ink;
    cell.flyingLetterColor = Palette::Cream;
    auto& tap = n.AddComponent<engine::Button>();
    tap.onClick.AddForever([&cell] { cell.TestFunction(); });

    Node& boxNode = n.AddChild("Box");
    Stretch(boxNode);
    boxNode.GetComponent<engine::RectTransform>()->SetSizeDelta({-4, -4});
    auto& box = boxNode.AddComponent<engine::Image>();
    cell.box = &box;
    box.SetSprite("@rounded:10");
    box.SetColor(Palette::HiddenCell);
    box.SetRaycastTarget(false);

    Node& letter = n.AddChild("Letter");
    Rect(letter, {80, 80});
    auto& label = letter.AddComponent<engine::Label>();
    label.SetFont(engine::FontFace::ArabicBold);
    label.SetFontSize(48);
    label.SetColor(Palette::Ink);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    cell.letterText = &label;

    Node& q = n.AddChild("Qmark");
    Rect(q, {30, 30}, {1, 1}, {1, 1});
    auto& qLabel = q.AddComponent<engine::Label>();
    qLabel.SetText("؟");
    qLabel.SetFontSize(26);
    // A lighter gold than the accent: it reads on the hidden box (5:1).
    qLabel.SetColor(engine::Color::FromHex("#ffd27a"));
    qLabel.SetRaycastTarget(false);
    q.SetActive(false);
    cell.Qmark = &q;
    return n;
}

Node& LineWordTemplate(Node& parent) {
    Node& n = parent.AddChild("LineWord");
    Rect(n, {80, 80}, {0, 0}, {0, 0});
    n.AddComponent<LineWord>();
    return n;
}

Node& WordButtonTemplate(Node& parent) {
    Node& n = parent.AddChild("WordWithHarakat_Button");
    Rect(n, {80, 80}, {0, 0}, {0, 0});
    auto& group = n.AddComponent<engine::CanvasGroup>();
    auto& image = n.AddComponent<engine::Image>();
    image.SetSprite("@rounded:40");
    image.SetColor(Palette::Accent);
    n.AddComponent<engine::Button>();
    n.AddComponent<ExistingDBScript>();
    auto& anim = n.AddComponent<engine::Animator>();
    anim.AddState("Idle", 0);
    Node* self = &n;
    anim.AddState("ButtonAppearAnim", 0.3f, "Idle").sample = [self, &group](float t) {
        ScaleFade(*self, group, 0.7f + 0.3f * OutSine(t), t);
    };

    // First child: shown while the word is being typed.
    Node& typing = n.AddChild("Typing");
    Rect(typing, {10, 10}, {0.08f, 0.5f});
    typing.AddComponent<engine::Image>().SetColor(Palette::Ink.WithAlpha(0.5f));
    typing.SetActive(false);

    Node& text = n.AddChild("Text");
    Stretch(text);
    auto& label = text.AddComponent<engine::Label>();
    label.SetFont(engine::FontFace::ArabicBold);
    label.SetColor(Palette::Ink);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return n;
}

Node& HintButtonTemplate(Node& parent) {
    Node& n = parent.AddChild("HintBtn");
    // Anchored half a row left of the row at mid-height: its anchored x of half the row's width
    // centres it on the row's left edge; the grid's layout then moves it clear of the cells.
    Rect(n, {35, 35}, {-0.5f, 0.5f});
    auto& disc = n.AddComponent<engine::Image>();
    disc.SetSprite("@circle");
    disc.SetColor(Palette::HiddenOutline);
    Node& face = n.AddChild("Face");
    Stretch(face);
    face.GetComponent<engine::RectTransform>()->SetSizeDelta({-4, -4});
    auto& inner = face.AddComponent<engine::Image>();
    inner.SetSprite("@circle");
    inner.SetColor(Palette::Ink);
    inner.SetRaycastTarget(false);
    n.AddComponent<engine::Button>();
    // The tap area, larger than the button where the free space around it allows.
    Node& hit = n.AddChild("HitArea");
    Rect(hit, {35, 35});
    auto& target = hit.AddComponent<engine::Image>();
    target.SetColor(engine::Color::Clear());
    target.SetRaycastTarget(true);
    Node& q = n.AddChild("Label");
    Stretch(q);
    auto& label = q.AddComponent<engine::Label>();
    label.SetText("؟");
    label.SetFontSize(20);
    label.SetColor(Palette::Accent);
    label.SetRaycastTarget(false);
    return n;
}

}  // namespace

void InstallGridTemplates(MonoUtils& utils) {
    utils.cell = CellTemplate;
    utils.lineWord = LineWordTemplate;
    utils.WordWithHarakat_Button = WordButtonTemplate;
    utils.HintBtn = HintButtonTemplate;
}
