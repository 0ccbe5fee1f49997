#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

void FontCache::Closer::operator()(_TTF_Font* font) const {
    // The shared cache is destroyed at process exit, when SDL_ttf may already have shut down, and
    // a font must not be closed after that.
    if (font && TTF_WasInit()) TTF_CloseFont(font);
}

FontCache& FontCache::Shared() {
    static FontCache cache;
    return cache;
}

const MappedFile& FontCache::FileOf(FontFace face) {
    if (auto it = files_.find(face); it != files_.end()) return it->second;
    return files_.try_emplace(face, FontRegistry::PathOf(face)).first->second;
}

TTF_Font* FontCache::Get(FontFace face, int size) {
    if (size < 1) size = 1;
    const auto key = std::make_pair(face, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf failed to start: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = nullptr;
    const std::string& path = FontRegistry::PathOf(face);
    if (!path.empty()) {
        const MappedFile& file = FileOf(face);
        SDL_RWops* bytes =
            file.empty() ? nullptr : SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        font = bytes ? TTF_OpenFontRW(bytes, 1, size) : TTF_OpenFont(path.c_str(), size);
        if (!font) Log::Error("Text: cannot open " + path + ": " + TTF_GetError());
        // Unhinted outlines: at the game's sizes they look the same, and running each size's
        // hinting program for every glyph was a large part of building the first screen.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        // Arabic runs are handed over in reading order so the font's cursive joins and mark
        // anchors apply as designed (see TextLayout::Render).
        if (font && face != FontFace::Latin) {
            TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
            TTF_SetFontScriptName(font, "Arab");
        }
    }
    fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(font));
    return font;
}

bool FontCache::Provides(FontFace face, int size, char32_t cp) {
    TTF_Font* font = Get(face, size);
    return font && TTF_GlyphIsProvided32(font, cp);
}

}  // namespace engine
