#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/platform/FontRegistry.h"

struct _TTF_Font;

namespace engine {

// Open fonts by face and pixel size, kept for the life of the process. SDL_ttf needs no
// window, so text can be measured headless.
class FontCache {
  public:
    static FontCache& Shared();
    // Null when the face's file is missing or unreadable (logged).
    _TTF_Font* Get(FontFace face, int size);
    // Whether the face has a glyph for cp.
    bool Provides(FontFace face, int size, char32_t cp);

  private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    std::map<std::pair<FontFace, int>, std::unique_ptr<_TTF_Font, Closer>> fonts_;
};

}  // namespace engine
