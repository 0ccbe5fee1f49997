#pragma once

#include <string>
#include <string_view>

#include "engine/platform/FontRegistry.h"

namespace engine {

// Arabic text for a label of a given width, in display order. A shaped string runs right to
// left, so wrapping it as laid out would put its first words on the last line: the words are
// broken into lines in reading order first, each line shaped on its own, and the lines joined
// by '\n' (a line break in the text stays one).
class ShapedLines {
  public:
    static std::string Shape(std::string_view text, FontFace face, int size, float width);
};

}  // namespace engine
