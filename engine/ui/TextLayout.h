#pragma once

#include <string>
#include <vector>

#include "engine/platform/FontRegistry.h"

struct SDL_Surface;

namespace engine {

enum class HAlign { Left, Center, Right };
// Ink: the inked glyphs' middle on the rectangle's, whatever the line's ascent and descent
// (a lone letter, which would otherwise sit as high or low as it stands on its baseline).
enum class VAlign { Top, Middle, Bottom, Ink };

// One laid-out line: where it starts in the text (in characters) and how wide it is.
struct TextLine {
    int firstChar = 0;
    int charCount = 0;
    float width = 0;
};

// Lays text out in lines of a given width, picking the font per glyph: the Arabic face for
// Arabic letters, DejaVu for Latin letters and digits, spaces and punctuation following their
// neighbour. Breaks at spaces (a space ends its line), at '\n', and inside a word too long for
// a line. Draws nothing itself; Render rasterises the result.
class TextLayout {
  public:
    // From one line's top to the next, in font sizes. The Arabic faces' line skip (about 2 for
    // the interface face) is room for marks stacked higher than any text of the game has, and
    // spread paragraphs thin. Plain lines keep clear of each other at 1.55, from the tallest
    // hamza to the lowest yeh; a text carrying vowel marks needs room for a damma over a hamza
    // above a kasra under the line before.
    static constexpr float kLineSpacing = 1.55f;
    static constexpr float kMarkedLineSpacing = 1.85f;

    // maxWidth <= 0 or wrap false: only '\n' breaks lines. lineSpacing in font sizes, at least
    // kMarkedLineSpacing for a text with marks and never more than the font's line skip (what
    // 0 asks for); a single line is as tall either way.
    void Build(std::u32string text, FontFace face, int size, float maxWidth, bool wrap,
               float lineSpacing = kLineSpacing);

    const std::u32string& text() const { return text_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    float width() const;  // widest line
    // The first line's full line skip, then one pitch per further line.
    float height() const;
    // From one line's top to the next.
    float linePitch() const { return linePitch_; }
    // The face drawing text_[i].
    FontFace faceAt(size_t i) const { return faces_[i]; }

    // Width of text laid out without wrapping.
    static float PreferredWidth(const std::u32string& text, FontFace face, int size);

    // White glyphs on a transparent ARGB surface of width() x height(), lines aligned within
    // it; the caller owns the surface (SDL_FreeSurface). Null for empty text.
    SDL_Surface* Render(HAlign align) const;
    // The same lines measured again at another font size: what Render draws at the output's
    // pixel size, so that text is never a scaled copy. Lines break where they broke here.
    TextLayout AtSize(int size) const;
    int size() const { return size_; }

  private:
    void MeasureLines();
    void SetLineMetrics();
    // Scales each run's glyph advances to the width the font draws the run at.
    void FitAdvancesToRuns();

    std::u32string text_;
    std::vector<FontFace> faces_;
    std::vector<float> advances_;
    std::vector<TextLine> lines_;
    FontFace face_ = FontFace::ArabicUi;
    int size_ = 0;
    float lineSpacing_ = kLineSpacing;
    float lineSkip_ = 0;
    float linePitch_ = 0;
};

}  // namespace engine
