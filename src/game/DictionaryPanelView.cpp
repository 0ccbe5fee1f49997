/*
 * Builds the dictionary panel as a node tree and leaves it closed. The panel node itself stays
 * active; opening and closing switch only its first child, Content, which holds the backdrop and
 * the card. Other code finds nodes by depth-first position, so the order of the AddChild calls is
 * part of the contract, and the numbers beside them give each position. The scroll bar and the
 * card fitter are wired last, once the nodes they point to exist.
 */
#include "game/DictionaryPanelView.h"

#include <string>
#include "game/DictionaryCardFit.h"
#include "game/ExistingDBScript.h"
#include "game/PanelScrollbar.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "input/BGonenableDisable.h"
#include "ui/EscapReceiveMsg.h"
#include "ui/SpeakButton.h"
#include "ui/ViewKit.h"

namespace {

using engine::Color;
using engine::Vec2;
using ViewKit::Fill;
using ViewKit::Stretch;

// The card at its tallest; a shorter text gets a shorter card, down to the header and about
// three lines.
constexpr Vec2 kCardSize{640, 820};
constexpr float kHeaderHeight = 120;
// The viewport starts 160 below the card's top and is 600 high at most, which leaves 60 free at
// the bottom of the 820 card.
constexpr float kViewportTop = kHeaderHeight + 40;
constexpr Vec2 kViewportSize{540, 600};
constexpr float kMinViewportHeight = 160;

// A rectangle anchored at a point of its parent (anchor = pivot), offset from it.
engine::RectTransform& Place(engine::Node& node, Vec2 anchor, Vec2 size, Vec2 offset) {
    auto& rt = engine::EnsureRectTransform(node);
    rt.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, offsets run from the matching corner: {1, 1} with {-22, -22}
    // puts a node 22 inside the top right one.
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return rt;
}

engine::Label& Text(engine::Node& node, engine::FontFace face, int size, Color color,
                    engine::HAlign h, engine::VAlign v) {
    auto& label = node.AddComponent<engine::Label>();
    label.SetFont(face);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(h, v);
    // Labels take no taps, so a tap on a button's mark goes to the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// The speaker beside the title: a cone and two waves on a disc. Added after the positions that
// the dictionary buttons count, so it moves none of them.
void Speaker(engine::Node& card, Color ink) {
    const Color paper = Color::FromHex("#f6efe0");
    engine::Node& speaker = card.AddChild(DictionaryPanelView::kSpeakerName);
    Place(speaker, {1, 1}, {76, 76}, {-22, -22});
    Fill(speaker, "@circle", ink, true);
    speaker.AddComponent<engine::Button>();
    speaker.AddComponent<SpeakButton>();
    engine::Node& body = speaker.AddChild("Body");
    Place(body, {0.5f, 0.5f}, {10, 18}, {-17, 0});
    Fill(body, "@rounded:2", paper);
    engine::Node& cone = speaker.AddChild("Cone");
    Place(cone, {0.5f, 0.5f}, {30, 40}, {-6, 2});
    Text(cone, engine::FontFace::Latin, 30, paper, engine::HAlign::Center, engine::VAlign::Middle)
        .SetText("◀");
    engine::Node& waves = speaker.AddChild("Waves");
    Place(waves, {0.5f, 0.5f}, {30, 40}, {16, 2});
    Text(waves, engine::FontFace::Latin, 26, paper, engine::HAlign::Center, engine::VAlign::Middle)
        .SetText("))");
}

}  // namespace

engine::Node& DictionaryPanelView::Build(engine::Node& canvas, engine::Node* lineDrawer) {
    const Color ink = Color::FromHex("#0e3b3c");
    engine::Node& panel = canvas.AddChild(ExistingDBScript::kPanelName);  // 0
    Stretch(panel);

    engine::Node& content = panel.AddChild("Content");  // 1
    Stretch(content);
    // The back key closes the panel; the game screen leaves its pause dialog for the next press.
    content.AddComponent<EscapReceiveMsg>();
    // Nothing under the open panel takes a swipe.
    content.AddComponent<BGonenableDisable>().lineDrawerobj = lineDrawer;
    engine::Node& dim = content.AddChild("Backdrop");  // 2
    Stretch(dim);
    Fill(dim, "", Color::FromHex("#000000").WithAlpha(0.6f), true);
    // The captured panel is an ancestor of this button, so the reference holds as long as the
    // button exists.
    dim.AddComponent<engine::Button>().onClick.AddForever([&panel] { Close(panel); });

    engine::Node& card = content.AddChild("Card");  // 3
    // Anchored by its centre, the card shrinks evenly from both ends: from 820 to 380, each edge
    // moves in by 220.
    Place(card, {0.5f, 0.5f}, kCardSize, {0, 20});
    Fill(card, "@rounded:32", Color::FromHex("#f6efe0"), true);
    engine::Node& header = card.AddChild("Header");  // 4
    Place(header, {0.5f, 1}, {kCardSize.x, kHeaderHeight}, {0, 0});
    Fill(header, "@rounded:32", Color::FromHex("#f4b942"), true);

    engine::Node& close = card.AddChild("CloseButton");  // 5
    Place(close, {0, 1}, {76, 76}, {22, -22});
    Fill(close, "@circle", ink, true);
    close.AddComponent<engine::Button>().onClick.AddForever([&panel] { Close(panel); });
    engine::Node& closeMark = close.AddChild("CloseLabel");  // 6
    Stretch(closeMark);
    Text(closeMark, engine::FontFace::Latin, 44, Color::FromHex("#f6efe0"), engine::HAlign::Center,
         engine::VAlign::Middle)
        .SetText("×");

    engine::Node& viewport = card.AddChild("Viewport");  // 7
    // Shifted 10 left, the text spans 40 to 580 across the card, clear of the scroll bar at 604 to
    // 614.
    Place(viewport, {0.5f, 1}, kViewportSize, {-10, -kViewportTop});
    viewport.AddComponent<engine::RectMask>();
    engine::Node& body = viewport.AddChild("Body");  // 8
    // Hung from the viewport's top edge, so the first line stays at the top when the viewport's
    // height changes.
    Place(body, {0.5f, 1}, kViewportSize, {0, 0});
    Text(body, engine::FontFace::ArabicUi, 32, ink, engine::HAlign::Right, engine::VAlign::Top)
        .SetWrap(true);

    engine::Node& titleBar = card.AddChild("TitleBar");  // 9
    // The title gets 440 of the 640 width. The 100 left on each side holds a round button, which
    // needs 22 + 76 = 98.
    Place(titleBar, {0.5f, 1}, {kCardSize.x - 200, kHeaderHeight}, {0, 0});
    engine::Node& title = titleBar.AddChild("Title");  // 10
    Stretch(title);
    Text(title, engine::FontFace::ArabicBold, 52, ink, engine::HAlign::Center,
         engine::VAlign::Middle)
        .SetWrap(false);

    engine::Node& bar = card.AddChild("Scrollbar");  // 11
    // Same top and full height as the viewport; DictionaryCardFit later resizes the two together.
    Place(bar, {1, 1}, {10, kViewportSize.y}, {-26, -kViewportTop});
    Fill(bar, "", Color::FromHex("#0e3b3c").WithAlpha(0.12f));
    engine::Node& handle = bar.AddChild("Handle");  // 12
    Place(handle, {0.5f, 1}, {10, kViewportSize.y}, {0, 0});
    Fill(handle, "@rounded:5", Color::FromHex("#1f6b63"));
    auto& scroll = bar.AddComponent<PanelScrollbar>();
    scroll.contentNode = &body;
    scroll.handle = &handle;
    // Matches the size the body label was given above; change both together.
    scroll.designFontSize = 32;
    scroll.minFontSize = 18;

    auto& fit = card.AddComponent<DictionaryCardFit>();
    fit.viewport = &viewport;
    fit.track = &bar;
    fit.body = body.GetComponent<engine::Label>();
    // 820 - 600 = 220, so the shortest card is 160 + 220 = 380 high.
    fit.frameHeight = kCardSize.y - kViewportSize.y;
    fit.minViewportHeight = kMinViewportHeight;
    fit.maxViewportHeight = kViewportSize.y;

    // Must stay the last child added to the card: earlier, it would shift the positions counted
    // for the body and title.
    Speaker(card, ink);

    content.SetActive(false);
    return panel;
}

void DictionaryPanelView::Close(engine::Node& panel) {
    // Child 0 is Content. The panel stays active, and a panel without children is left alone.
    if (panel.childCount() > 0) panel.child(0).SetActive(false);
}
