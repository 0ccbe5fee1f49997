#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/platform/FontRegistry.h"

namespace engine {
class Image;
class Label;
class Node;
class RectTransform;
}  // namespace engine

// Small node-building helpers the scene builders share, so a panel, a plate or a caption is
// laid out the same way wherever it is made.
namespace ViewKit {

// Arabic text joined and reordered for display, as every caption needs it.
std::string Shaped(const std::string& utf8);
// A fixed-size box centred at center, measured from the anchor point of its parent (by default
// the bottom-left corner, so canvas coordinates can be used directly).
engine::RectTransform& Place(engine::Node& n, engine::Vec2 center, engine::Vec2 size,
                             engine::Vec2 anchor = {0, 0});
// Hangs from the right end of its parent at mid-height, so it grows leftwards as it widens
// (bars that fill as Arabic reads).
engine::RectTransform& FromRight(engine::Node& n, engine::Vec2 size);
// Covers the whole parent, shrunk by inset on every side (rings, backdrops, captions).
void Stretch(engine::Node& n, float inset = 0);
// A flat or sprite image; only plates that should swallow clicks pass hit.
engine::Image& Fill(engine::Node& n, const std::string& sprite, engine::Color color,
                    bool hit = false);
// The ruby: a cut gem drawn from the game's vector art, sharp at any size.
inline constexpr const char* kRubySprite = "art/ruby.svg";
engine::Image& Gem(engine::Node& n);
// The same caption on a node already laid out (the wheel's letters and labels).
engine::Label& Caption(engine::Node& n, const std::string& text, engine::FontFace face, int size,
                       engine::Color color);
// A one-line caption filling its parent that never takes clicks from the button under it.
engine::Label& Text(engine::Node& parent, const std::string& name, const std::string& text,
                    int size, engine::FontFace face, engine::Color color);

}  // namespace ViewKit
