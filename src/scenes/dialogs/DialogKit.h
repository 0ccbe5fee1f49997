#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/FontRegistry.h"
#include "ui/Palette.h"
#include "ui/ViewKit.h"

namespace engine {
class Button;
class Image;
class Label;
class Node;
}  // namespace engine

class Dialog;

// Building blocks of the dialog templates, in the game's look: a cream card on the dimmed
// screen, an accent ribbon with the title, rounded buttons. Texts are Arabic, shaped here.
namespace DialogKit {

// The dialogs' names for the game's colours.
inline const engine::Color& Card = Palette::Cream;
inline const engine::Color& Ink = Palette::Ink;
inline const engine::Color& Teal = Palette::BackgroundBottom;
inline const engine::Color& Accent = Palette::Accent;
inline const engine::Color& Ruby = Palette::Ruby;
inline const engine::Color& Green = Palette::Answer;
// Deeper shades of the ruby and the green for plates that carry light text at 4.5:1 or more.
inline const engine::Color& DeepRuby = Palette::RubyDeep;
inline const engine::Color& DeepGreen = Palette::AnswerPlate;
// Secondary text on the cream card (4.8:1 there).
inline const engine::Color Muted = engine::Color::FromHex("#5b6b66");

// Sorting order of dialog canvases, above the screens and the dimmer.
inline constexpr int kDialogSortingOrder = 100;
inline constexpr int kOverlaySortingOrder = 90;

struct Frame {
    engine::Node* root = nullptr;   // carries the canvas, the dialog and its animator
    engine::Node* panel = nullptr;  // the card, animated
};

// A dialog of class D under parent: canvas, a click-catching backdrop, the card of the given
// size with its title ribbon, the standard animator, and a close button unless told not to.
template <class D>
Frame Make(engine::Node& parent, const std::string& name, engine::Vec2 cardSize,
           const std::string& title, bool closeButton = true);

// Places n at center (card units, origin at the card's centre) with the given size.
engine::Node& Place(engine::Node& n, engine::Vec2 center, engine::Vec2 size);
using ViewKit::Fill;
using ViewKit::Shaped;
using ViewKit::Stretch;
engine::Label& Text(engine::Node& parent, const std::string& name, const std::string& text,
                    engine::Vec2 center, engine::Vec2 size, int fontSize, engine::Color color,
                    engine::FontFace face = engine::FontFace::ArabicUi);
// A rounded button with a label; onClick runs on every click.
engine::Button& MakeButton(engine::Node& parent, const std::string& name, const std::string& text,
                           engine::Vec2 center, engine::Vec2 size, engine::Color fill,
                           engine::Color textColor, std::function<void()> onClick);

// The cream card with its drop shadow, centred in holder; the card is returned.
engine::Node& CardPlate(engine::Node& holder, engine::Vec2 cardSize);
// The accent title ribbon across the top edge of a card of cardSize; returns the title label.
engine::Label& TitleRibbon(engine::Node& holder, engine::Vec2 cardSize, const std::string& title);
// The red cross in the top-right corner of a card of cardSize.
void CloseCross(engine::Node& holder, engine::Vec2 cardSize, std::function<void()> onClick);
// Internal: the parts of Make that do not depend on D.
Frame Decorate(Dialog& dialog, engine::Node& root, engine::Vec2 cardSize, const std::string& title,
               bool closeButton);

}  // namespace DialogKit

#include "engine/core/Node.h"

template <class D>
DialogKit::Frame DialogKit::Make(engine::Node& parent, const std::string& name,
                                 engine::Vec2 cardSize, const std::string& title,
                                 bool closeButton) {
    engine::Node& root = parent.AddChild(name);
    D& dialog = root.AddComponent<D>();
    return Decorate(dialog, root, cardSize, title, closeButton);
}
