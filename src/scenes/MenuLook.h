#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

// The look the menu screens share with the game screen: the background, a title, panels that
// slide over the screen, big rounded buttons. Positions are canvas units from the centre.
namespace MenuLook {

// The canvas root with the background gradient.
engine::Node& BuildCanvas(engine::Node& root);
// A full-screen panel: dimmed backdrop and a card of the given size with a title ribbon and
// a close button that hides the panel. The card is returned; the panel is its parent.
engine::Node& BuildPanel(engine::Node& canvas, const std::string& name, const std::string& title,
                         engine::Vec2 cardSize);
// A wide button with an Arabic caption and a glyph on its right.
engine::Button& BigButton(engine::Node& parent, const std::string& name, const std::string& text,
                          const std::string& glyph, engine::Vec2 center, engine::Color fill,
                          engine::Color textColor, std::function<void()> onClick);
// A round button with a glyph (back, settings).
engine::Button& RoundButton(engine::Node& parent, const std::string& name, const std::string& glyph,
                            engine::Vec2 center, std::function<void()> onClick);

}  // namespace MenuLook
