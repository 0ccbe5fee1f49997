/*
 * Builds the shared pieces of the menu screens from DialogKit parts: a canvas with its background,
 * a panel with a card, and two kinds of button. Each function adds its nodes under the one it is
 * given and returns the piece that callers go on to fill or wire. Nothing is stored here, so the
 * node tree holds all the state.
 */
#include "scenes/MenuLook.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GridTemplates.h"
#include "scenes/dialogs/DialogKit.h"

using namespace DialogKit;
using engine::Node;
using engine::Vec2;

namespace MenuLook {

Node& BuildCanvas(Node& root) {
    root.AddComponent<engine::Canvas>();
    Node& background = root.AddChild("Background");
    Stretch(background);
    Fill(background, "@gradient:#1f6b63", Palette::BackgroundTop);
    return root;
}

// The panel is left active, so a caller that wants it closed at first has to deactivate the card's
// parent.
Node& BuildPanel(Node& canvas, const std::string& name, const std::string& title, Vec2 cardSize) {
    Node& panel = canvas.AddChild(name);
    Stretch(panel);
    Node& dim = panel.AddChild("Backdrop");
    Stretch(dim);
    Fill(dim, "", {0, 0, 0, 0.55f}, true);
    Node& card = CardPlate(panel, cardSize);
    TitleRibbon(card, cardSize, title);
    // The cross captures a plain pointer to the panel; it sits inside that panel, so the two share
    // a lifetime.
    Node* self = &panel;
    CloseCross(card, cardSize, [self] { self->SetActive(false); });
    return card;
}

engine::Button& BigButton(Node& parent, const std::string& name, const std::string& text,
                          const std::string& glyph, Vec2 center, engine::Color fill,
                          engine::Color textColor, std::function<void()> onClick) {
    constexpr Vec2 kSize{480, 112};
    // The built-in caption stays empty because the label is added separately, shifted 30 units
    // left to make room for the glyph disc.
    engine::Button& b = MakeButton(parent, name, "", center, kSize, fill, textColor, onClick);
    Text(b.node(), "Label", text, {-30, 0}, {360, 100}, 44, textColor,
         engine::FontFace::ArabicBold);
    if (!glyph.empty()) {
        Node& disc = Place(b.node().AddChild("Glyph"), {kSize.x / 2 - 62, 0}, {80, 80});
        // A shade off the button, away from the glyph's colour, so the glyph keeps its contrast.
        const bool darkGlyph = textColor.r + textColor.g + textColor.b < 1.5f;
        Fill(disc, "@circle",
             darkGlyph ? engine::Color(1, 1, 1, 0.22f) : engine::Color(0, 0, 0, 0.2f));
        // Up to three glyphs fit the disc (bytes: one glyph of the symbol range is 3).
        const int size = glyph.size() <= 3 ? 40 : glyph.size() <= 6 ? 28 : 20;
        Text(disc, "Text", glyph, {0, 2}, {80, 80}, size, textColor, engine::FontFace::Latin);
    }
    return b;
}

engine::Button& RoundButton(Node& parent, const std::string& name, const std::string& glyph,
                            Vec2 center, std::function<void()> onClick) {
    constexpr float kSize = 84;
    engine::Button& b = MakeButton(parent, name, "", center, {kSize, kSize}, {1, 1, 1, 0.14f},
                                   Palette::Cream, std::move(onClick));
    // The 78-unit face on the 84-unit button leaves a 3-unit rim of the translucent plate showing
    // all round.
    Node& face = Place(b.node().AddChild("Face"), {0, 0}, {kSize - 6, kSize - 6});
    Fill(face, "@circle", engine::Color::FromHex("#17504d"));
    Text(b.node(), "Glyph", glyph, {0, 2}, {kSize, kSize}, 36, Palette::Cream,
         engine::FontFace::Latin);
    return b;
}

}  // namespace MenuLook
