#include "scenes/dialogs/DialogKit.h"

#include <utility>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapedLines.h"
#include "engine/ui/TextLayout.h"
#include "scenes/dialogs/RibbonHider.h"
#include "ui/Dialog.h"
#include "ui/DialogAnimation.h"

namespace DialogKit {

// Anchors and pivot are all at the middle, so center is an offset from the parent's centre and the
// size does not stretch with the parent.
engine::Node& Place(engine::Node& n, engine::Vec2 center, engine::Vec2 size) {
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSize(size);
    rt.SetAnchoredPosition(center);
    return n;
}

engine::Label& Text(engine::Node& parent, const std::string& name, const std::string& text,
                    engine::Vec2 center, engine::Vec2 size, int fontSize, engine::Color color,
                    engine::FontFace face) {
    engine::Node& n = Place(parent.AddChild(name), center, size);
    auto& label = n.AddComponent<engine::Label>();
    label.SetFont(face);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    label.SetAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    // Wider texts go on more lines, each in reading order, in a smaller font (down to 3/4)
    // when the lines would not fit the label's height. A single line only needs its letters'
    // height: the font's line skip is room above and below, and counting it made one-line
    // captions a quarter smaller than asked.
    label.SetText(engine::ShapedLines::Shape(text, face, fontSize, size.x));
    const auto tooTall = [&label, size] {
        return label.lineCount() > 1 ? label.preferredHeight() > size.y
                                     : static_cast<float>(label.fontSize()) > size.y;
    };
    for (int f = fontSize - 2; f >= fontSize * 3 / 4 && tooTall(); f -= 2) {
        label.SetFontSize(f);
        label.SetText(engine::ShapedLines::Shape(text, face, f, size.x));
    }
    return label;
}

engine::Button& MakeButton(engine::Node& parent, const std::string& name, const std::string& text,
                           engine::Vec2 center, engine::Vec2 size, engine::Color fill,
                           engine::Color textColor, std::function<void()> onClick) {
    engine::Node& n = Place(parent.AddChild(name), center, size);
    Fill(n, "@rounded:" + std::to_string(static_cast<int>(size.y / 2)), fill, true);
    auto& button = n.AddComponent<engine::Button>();
    if (!text.empty()) {
        // Clear of the rounded ends; a caption too long for one line is drawn smaller first
        // (down to 3/4) and only then goes on two.
        const engine::Vec2 room{size.x - size.y * 0.5f, size.y};
        const int full = static_cast<int>(size.y * 0.42f);
        int font = full;
        const std::u32string shaped =
            engine::Utf8::Decode(engine::ArabicShaper::shape(text, true, false));
        while (font > full * 3 / 4 && engine::TextLayout::PreferredWidth(
                                          shaped, engine::FontFace::ArabicUi, font) > room.x)
            --font;
        Text(n, "Label", text, {0, 0}, room, font, textColor);
    }
    if (onClick) button.onClick.AddForever(std::move(onClick));
    return button;
}

engine::Node& CardPlate(engine::Node& holder, engine::Vec2 cardSize) {
    // Only its lower edge shows below the card: it is no taller than that edge and its corners,
    // so the card's whole area is not blended twice on every frame the card moves.
    constexpr float kDrop = 8, kBand = 2 * 36 + kDrop;
    engine::Node& shadow = Place(holder.AddChild("Shadow"),
                                 {0, -cardSize.y / 2 - kDrop + kBand / 2}, {cardSize.x, kBand});
    Fill(shadow, "@rounded:36", {0, 0, 0, 0.25f});
    engine::Node& card = Place(holder.AddChild("Card"), {0, 0}, cardSize);
    Fill(card, "@rounded:36", Card, true);
    return card;
}

// Centred on the card's top edge, so half of its 92 units stand above the card. A card 600 wide
// gets a ribbon of 432 and a text box of 420.
engine::Label& TitleRibbon(engine::Node& holder, engine::Vec2 cardSize, const std::string& title) {
    engine::Node& ribbon =
        Place(holder.AddChild("Ribbon"), {0, cardSize.y / 2}, {cardSize.x * 0.72f, 92});
    Fill(ribbon, "@rounded:46", Accent);
    return Text(ribbon, "Title", title, {0, 4}, {cardSize.x * 0.7f, 80}, 40, Ink,
                engine::FontFace::ArabicBold);
}

void CloseCross(engine::Node& holder, engine::Vec2 cardSize, std::function<void()> onClick) {
    // For a 600 by 440 card this is {282, 202}; the button's half width of 34 takes it 16 past the
    // card's edges.
    const engine::Vec2 corner{cardSize.x / 2 - 18, cardSize.y / 2 - 18};
    MakeButton(holder, "Close", "", corner, {68, 68}, DeepRuby, engine::Color::White(),
               std::move(onClick));
    // The button is found again by its name, so the holder must not have another child called
    // Close.
    Text(*holder.Find("Close"), "X", "×", {0, 3}, {68, 68}, 40, engine::Color::White(),
         engine::FontFace::Latin);
}

Frame Decorate(Dialog& dialog, engine::Node& root, engine::Vec2 cardSize, const std::string& title,
               bool closeButton) {
    root.AddComponent<engine::Canvas>().SetSortingOrder(kDialogSortingOrder);
    // Catches the clicks meant for what lies under the dialog.
    engine::Node& backdrop = root.AddChild("Backdrop");
    Stretch(backdrop);
    Fill(backdrop, "", engine::Color::Clear(), true);

    engine::Node& panel = Place(root.AddChild("Panel"), {0, 0}, cardSize);
    CardPlate(panel, cardSize);
    engine::Label& titleLabel = TitleRibbon(panel, cardSize, title);
    dialog.title = &titleLabel.node();
    auto& hider = panel.AddComponent<RibbonHider>();
    hider.ribbon = titleLabel.node().parent();
    hider.title = &titleLabel;
    if (closeButton) {
        Dialog* d = &dialog;
        CloseCross(panel, cardSize, [d] {
            d->PlayButton();
            d->Close();
        });
    }
    DialogAnimation::Attach(dialog, panel);
    return {&root, &panel};
}

}  // namespace DialogKit
