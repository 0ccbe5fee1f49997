#pragma once

#include <string>

namespace engine {

// The few typefaces the game draws with.
enum class FontFace {
    ArabicBold,  // Noto Naskh Arabic Bold: letters and words
    ArabicUi,    // Noto Sans Arabic: interface labels
    Latin,       // DejaVu Sans: Latin letters and digits
};

// Where each face's file lives: the assets folder first ("fonts/<file>"), then the system
// font folders. The one place that knows font file names.
class FontRegistry {
  public:
    // Empty when the file is nowhere to be found (logged once per face).
    static const std::string& PathOf(FontFace face);
    static const char* FileName(FontFace face);
};

}  // namespace engine
