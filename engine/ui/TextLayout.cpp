#include "engine/ui/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/FontCache.h"

namespace engine {
namespace {

// The last two ranges hold the presentation forms, which shaped text consists of; without them a
// shaped word would count as neutral.
bool IsArabic(char32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
           (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

// Letters and digits outside Arabic; everything else (spaces, punctuation) is neutral.
bool IsLatinWord(char32_t cp) {
    return (cp >= U'0' && cp <= U'9') || (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z') ||
           (cp >= 0x00C0 && cp <= 0x024F) || (cp >= 0x0370 && cp <= 0x052F);
}

bool IsMark(char32_t cp) {
    return ArabicShaper::IsTashkeel(cp) || (cp >= 0x0300 && cp <= 0x036F);
}

// The run is in display order with each mark after its letter; the Arabic fonts draw right to
// left, so hand them the letters reversed, each still followed by its marks.
std::u32string ReadingOrder(const std::u32string& run) {
    std::u32string out;
    out.reserve(run.size());
    size_t end = run.size();
    // Takes one letter with its marks per pass, from the back. For A, mark, B the first pass
    // appends B, the second steps back over the mark and appends A with it, giving B, A, mark.
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && IsMark(run[start])) --start;
        out.append(run, start, end - start);
        end = start;
    }
    return out;
}

FontFace ArabicFace(FontFace face) {
    return face == FontFace::Latin ? FontFace::ArabicUi : face;
}

// Neutral characters stay with the previous face if it has the glyph, so a space does not split a
// run. Failing that they try Latin, and last the Arabic face, whether or not it has the glyph.
FontFace PickFace(char32_t cp, FontFace primary, FontFace previous, int size) {
    FontCache& fonts = FontCache::Shared();
    if (IsArabic(cp)) return ArabicFace(primary);
    if (IsLatinWord(cp)) return FontFace::Latin;
    if (fonts.Provides(previous, size, cp)) return previous;
    return fonts.Provides(FontFace::Latin, size, cp) ? FontFace::Latin : ArabicFace(primary);
}

float Advance(FontFace face, int size, char32_t cp) {
    if (cp == U'\n') return 0;
    TTF_Font* font = FontCache::Shared().Get(face, size);
    int minx, maxx, miny, maxy, advance = 0;
    // A missing font or failed glyph lookup counts as zero width, so layout goes on without it.
    if (!font || TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

// What a run of one face takes on the line as the font draws it: the shaper's advances, in
// fractions of a pixel, rather than the sum of each glyph's advance rounded on its own (a
// long Arabic run came out several pixels wider than drawn, a gap before what followed).
float RunWidth(FontFace face, int size, std::u32string run, float advances) {
    std::erase(run, U'\n');
    TTF_Font* font = FontCache::Shared().Get(face, size);
    if (run.empty() || !font) return advances;
    if (face != FontFace::Latin) run = ReadingOrder(run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, Utf8::Encode(run).c_str(), &w, &h) != 0) return advances;
    return static_cast<float>(w) + 0.5f;  // the whole pixels of the width, rounded down
}

}  // namespace

void TextLayout::FitAdvancesToRuns() {
    const size_t n = text_.size();
    for (size_t k = 0; k < n;) {
        size_t end = k;
        float sum = 0;
        while (end < n && faces_[end] == faces_[k] && text_[end] != U'\n') sum += advances_[end++];
        if (end == k) {
            ++k;  // a line break
            continue;
        }
        const float drawn = RunWidth(faces_[k], size_, text_.substr(k, end - k), sum);
        if (sum > 0 && drawn > 0)
            for (size_t i = k; i < end; ++i) advances_[i] *= drawn / sum;
        k = end;
    }
}

void TextLayout::SetLineMetrics() {
    TTF_Font* primary = FontCache::Shared().Get(ArabicFace(face_), size_);
    lineSkip_ = primary ? static_cast<float>(TTF_FontLineSkip(primary)) : size_ * 1.2f;
    float spacing = lineSpacing_;
    if (spacing > 0 && std::any_of(text_.begin(), text_.end(), IsMark))
        spacing = std::max(spacing, kMarkedLineSpacing);
    // Whole pixels, so that every line of a paragraph is drawn alike.
    linePitch_ = spacing > 0 ? std::min(lineSkip_, std::round(spacing * size_)) : lineSkip_;
}

float TextLayout::height() const {
    return lines_.empty() ? 0 : lineSkip_ + linePitch_ * static_cast<float>(lines_.size() - 1);
}

void TextLayout::Build(std::u32string text, FontFace face, int size, float maxWidth, bool wrap,
                       float lineSpacing) {
    text_ = std::move(text);
    face_ = face;
    size_ = std::max(1, size);
    lineSpacing_ = lineSpacing;
    faces_.resize(text_.size());
    advances_.resize(text_.size());
    lines_.clear();
    SetLineMetrics();

    FontFace previous = ArabicFace(face);
    for (size_t i = 0; i < text_.size(); ++i) {
        faces_[i] = PickFace(text_[i], face, previous, size_);
        advances_[i] = Advance(faces_[i], size_, text_[i]);
        previous = faces_[i];
    }
    // A space between digits (or Latin) and an Arabic word is part of the Arabic text's
    // spacing: in the Latin face it is half as wide again as the words' own spaces.
    for (size_t i = text_.size(); i-- > 0;)
        if (text_[i] == U' ' && faces_[i] == FontFace::Latin && i + 1 < text_.size() &&
            faces_[i + 1] != FontFace::Latin && (IsArabic(text_[i + 1]) || text_[i + 1] == U' ')) {
            faces_[i] = faces_[i + 1];
            advances_[i] = Advance(faces_[i], size_, text_[i]);
        }
    FitAdvancesToRuns();

    const bool wrapping = wrap && maxWidth > 0;
    const int n = static_cast<int>(text_.size());
    int start = 0;
    int lastBreak = -1;  // first character after the last space of the current line
    float width = 0;
    auto endLine = [&](int end) {
        lines_.push_back({start, end - start, 0});
        start = end;
        lastBreak = -1;
    };
    for (int i = 0; i < n; ++i) {
        const char32_t cp = text_[i];
        if (cp == U'\n') {
            endLine(i + 1);
            width = 0;
            continue;
        }
        width += advances_[i];
        if (cp == U' ') {
            lastBreak = i + 1;
            continue;  // spaces hang past the edge
        }
        if (wrapping && width > maxWidth && i > start) {
            const int end = lastBreak > start ? lastBreak : i;
            endLine(end);
            width = 0;
            for (int k = end; k <= i; ++k) width += advances_[k];
        }
    }
    lines_.push_back({start, n - start, 0});

    MeasureLines();
}

void TextLayout::MeasureLines() {
    for (TextLine& line : lines_) {
        // Trailing spaces and the newline stay in the line's range but not in its width, otherwise
        // centred and right-aligned lines would sit too far left.
        int end = line.firstChar + line.charCount;
        while (end > line.firstChar && (text_[end - 1] == U' ' || text_[end - 1] == U'\n')) --end;
        line.width = 0;
        for (int k = line.firstChar; k < end; ++k) line.width += advances_[k];
    }
}

TextLayout TextLayout::AtSize(int size) const {
    TextLayout out = *this;
    out.size_ = std::max(1, size);
    out.SetLineMetrics();
    for (size_t i = 0; i < text_.size(); ++i)
        out.advances_[i] = Advance(faces_[i], out.size_, text_[i]);
    out.FitAdvancesToRuns();
    out.MeasureLines();
    return out;
}

float TextLayout::width() const {
    float w = 0;
    for (const TextLine& line : lines_) w = std::max(w, line.width);
    return w;
}

float TextLayout::PreferredWidth(const std::u32string& text, FontFace face, int size) {
    TextLayout layout;
    layout.Build(text, face, size, 0, false);
    return layout.width();
}

SDL_Surface* TextLayout::Render(HAlign align) const {
    const int w = static_cast<int>(std::ceil(width()));
    const int h = static_cast<int>(std::ceil(height()));
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Transparent white, so blended glyph edges keep their colour.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    TTF_Font* primary = FontCache::Shared().Get(ArabicFace(face_), size_);
    const int baseline = primary ? TTF_FontAscent(primary) : size_;
    const SDL_Color white{255, 255, 255, 255};

    for (size_t li = 0; li < lines_.size(); ++li) {
        const TextLine& line = lines_[li];
        float pen = 0;
        if (align == HAlign::Center) pen = (w - line.width) / 2;
        if (align == HAlign::Right) pen = w - line.width;
        const int top = static_cast<int>(std::lround(linePitch_ * li));
        const int end = line.firstChar + line.charCount;
        int k = line.firstChar;
        while (k < end) {
            const FontFace face = faces_[k];
            int runEnd = k;
            float runWidth = 0;
            bool visible = false;
            while (runEnd < end && faces_[runEnd] == face) {
                visible = visible || (text_[runEnd] != U' ' && text_[runEnd] != U'\n');
                runWidth += advances_[runEnd++];
            }
            TTF_Font* font = FontCache::Shared().Get(face, size_);
            if (visible && font) {
                std::u32string run = text_.substr(k, runEnd - k);
                std::erase(run, U'\n');
                if (face != FontFace::Latin) run = ReadingOrder(run);
                SDL_Surface* glyphs =
                    TTF_RenderUTF8_Blended(font, Utf8::Encode(run).c_str(), white);
                if (glyphs) {
                    SDL_Rect dst{static_cast<int>(std::lround(pen)),
                                 top + baseline - TTF_FontAscent(font), glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, surface, &dst);
                    SDL_FreeSurface(glyphs);
                }
            }
            pen += runWidth;
            k = runEnd;
        }
    }
    return surface;
}

}  // namespace engine
