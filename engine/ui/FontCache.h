#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/platform/FontRegistry.h"
#include "engine/platform/MappedFile.h"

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
    // The face's file, mapped once: every size opens from these bytes instead of reading the
    // file again through many small seeks and reads. Empty when it cannot be read.
    const MappedFile& FileOf(FontFace face);

    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    // Declared before the fonts, which read from them until they are closed.
    std::map<FontFace, MappedFile> files_;
    std::map<std::pair<FontFace, int>, std::unique_ptr<_TTF_Font, Closer>> fonts_;
};

}  // namespace engine
