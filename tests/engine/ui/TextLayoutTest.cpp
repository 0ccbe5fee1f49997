#include "engine/ui/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/ShapedLines.h"

namespace engine {
namespace {

constexpr int kSize = 40;

// Puts a space between words but none at the end, so ten words of n characters make 10 * (n + 1) -
// 1.
std::u32string Repeat(const std::u32string& word, int count) {
    std::u32string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += U' ';
        out += word;
    }
    return out;
}

TEST(TextLayout, WrapsALongShapedTextAtWordBoundaries) {
    const std::u32string word = Utf8::Decode(ArabicShaper::shape("مكتبة", true, false));
    const float wordWidth = TextLayout::PreferredWidth(word, FontFace::ArabicBold, kSize);
    // The space is measured between two letters, as the difference it makes to their width.
    const float spaceWidth = TextLayout::PreferredWidth(U"x x", FontFace::ArabicBold, kSize) -
                             TextLayout::PreferredWidth(U"xx", FontFace::ArabicBold, kSize);
    ASSERT_GT(wordWidth, 0);
    ASSERT_GT(spaceWidth, 0);

    // Three words and their two spaces fit; a fourth does not.
    const float width = 3 * wordWidth + 2 * spaceWidth + 1;
    const std::u32string text = Repeat(word, 10);
    TextLayout layout;
    layout.Build(text, FontFace::ArabicBold, kSize, width, true);

    const int stride = static_cast<int>(word.size()) + 1;
    // Ten words at three a line give 3 + 3 + 3 + 1.
    ASSERT_EQ(layout.lines().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // The stride is a word and its space, so line k starts at word 3k: the space at a break is
        // passed over and does not open the next line.
        EXPECT_EQ(layout.lines()[k].firstChar, 3 * stride * k) << "line " << k;
        EXPECT_LE(layout.lines()[k].width, width) << "line " << k;
    }
    EXPECT_EQ(layout.lines()[3].charCount, static_cast<int>(word.size()));

    // Unwrapped, the same text is one line as wide as its preferred width.
    layout.Build(text, FontFace::ArabicBold, kSize, width, false);
    EXPECT_EQ(layout.lines().size(), 1u);
    EXPECT_FLOAT_EQ(layout.width(), TextLayout::PreferredWidth(text, FontFace::ArabicBold, kSize));
}

TEST(TextLayout, BreaksAtNewlinesAndInsideWordsTooLongForALine) {
    TextLayout layout;
    // Width 0 sets no limit, even with wrapping on, so only the newlines break here.
    layout.Build(U"ab\n\ncd\n", FontFace::Latin, kSize, 0, true);
    ASSERT_EQ(layout.lines().size(), 4u);
    EXPECT_EQ(layout.lines()[0].firstChar, 0);
    EXPECT_EQ(layout.lines()[1].firstChar, 3);
    EXPECT_EQ(layout.lines()[2].firstChar, 4);
    // Index 7 is the end of the text: the last newline opens one more line, which is empty.
    EXPECT_EQ(layout.lines()[3].firstChar, 7);
    EXPECT_EQ(layout.lines()[3].charCount, 0);

    const float letter = TextLayout::PreferredWidth(U"m", FontFace::Latin, kSize);
    // Room for two letters and a little more, so five letters fall into lines of 2, 2 and 1.
    layout.Build(U"mmmmm", FontFace::Latin, kSize, 2 * letter + 1, true);
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_EQ(layout.lines()[1].firstChar, 2);
    EXPECT_EQ(layout.lines()[2].firstChar, 4);

    layout.Build(U"", FontFace::Latin, kSize, 100, true);
    EXPECT_EQ(layout.lines().size(), 1u);
}

TEST(TextLayout, PicksTheFontPerGlyph) {
    TextLayout layout;
    layout.Build(Utf8::Decode(ArabicShaper::shape("عام 2024", true, false)), FontFace::ArabicBold,
                 kSize, 0, false);
    // Display order: "2024 " then the shaped word.
    EXPECT_EQ(layout.faceAt(0), FontFace::Latin);
    EXPECT_EQ(layout.faceAt(3), FontFace::Latin);
    EXPECT_EQ(layout.faceAt(4), FontFace::ArabicBold) << "the space before the word";
    EXPECT_EQ(layout.faceAt(5), FontFace::ArabicBold);
    EXPECT_EQ(layout.faceAt(7), FontFace::ArabicBold);
}

TEST(TextLayout, RendersVisibleGlyphsWithoutAWindow) {
    TextLayout layout;
    layout.Build(Utf8::Decode(ArabicShaper::shape("كتاب", true, false)), FontFace::ArabicBold,
                 kSize, 0, false);
    // The caller owns the surface that Render returns, hence the deleter.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(layout.Render(HAlign::Center),
                                                                 SDL_FreeSurface);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, static_cast<int>(std::ceil(layout.width())));
    // The top byte is alpha. More than 50 solid pixels show that there is ink, and less than half
    // of the area shows that the background stays clear.
    int opaque = 0;
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if ((pixels[y * surface->pitch / 4 + x] >> 24) > 128) ++opaque;
    EXPECT_GT(opaque, 50);
    EXPECT_LT(opaque, surface->w * surface->h / 2);
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Rendered(const TextLayout& layout) {
    return {layout.Render(HAlign::Left), SDL_FreeSurface};
}

// The rows a surface has ink on, first and last, and its coverage summed.
struct Ink {
    int top = -1, bottom = -1;
    long coverage = 0;
};

Ink InkOf(const SDL_Surface& surface) {
    Ink ink;
    const auto* pixels = static_cast<const Uint32*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 alpha = pixels[y * surface.pitch / 4 + x] >> 24;
            ink.coverage += alpha;
            if (!alpha) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    return ink;
}

// Two lines of a paragraph, the one with the lowest marks over the one with the highest: at the
// default spacing no row holds ink of both, and the block holds every pixel of each line.
TEST(TextLayout, ParagraphLinesNeitherTouchNorClip) {
    struct Case {
        const char* name;
        const char* deep;
        const char* tall;
        bool vowelled;
    };
    const Case cases[] = {
        {"plain", "في قيم حجج", "أطلق لأ إنسان", false},
        {"vowelled", "جِيٍّ ضِّيٍّ فِي", "أُلْقِيَ تَأَنََّى لَأُمِّ", true},
    };
    for (const Case& c : cases)
        for (FontFace face : {FontFace::ArabicUi, FontFace::ArabicBold})
            for (int size : {22, 30, 44}) {
                SCOPED_TRACE(std::string(c.name) + " face " + std::to_string(int(face)) + " size " +
                             std::to_string(size));
                const std::u32string deep = Utf8::Decode(ArabicShaper::shape(c.deep, true, false));
                const std::u32string tall = Utf8::Decode(ArabicShaper::shape(c.tall, true, false));
                TextLayout block, first, second;
                block.Build(deep + U"\n" + tall, face, size, 0, false);
                first.Build(deep, face, size, 0, false);
                second.Build(tall, face, size, 0, false);
                const Surface surface = Rendered(block);
                const Ink above = InkOf(*Rendered(first)), below = InkOf(*Rendered(second));
                ASSERT_NE(surface, nullptr);
                EXPECT_EQ(surface->h, static_cast<int>(std::ceil(block.height())));
                EXPECT_LT(above.bottom, block.linePitch() + below.top) << "the lines touch";
                EXPECT_EQ(InkOf(*surface).coverage, above.coverage + below.coverage)
                    << "ink lost to clipping or overlap";
                // The vowelled Naskh needs all of its line skip; everything else, less.
                if (c.vowelled && face == FontFace::ArabicBold)
                    EXPECT_EQ(block.linePitch(), first.height());
                else
                    EXPECT_LT(block.linePitch(), first.height()) << "as loose as the line skip";
            }
}

// A single line is as tall as the font's line skip at any spacing; 0 asks for the line skip
// between lines too.
TEST(TextLayout, ALineIsAsTallAsItsFontsLineSkip) {
    const int skip = TTF_FontLineSkip(FontCache::Shared().Get(FontFace::ArabicUi, kSize));
    const int skipAtTwice =
        TTF_FontLineSkip(FontCache::Shared().Get(FontFace::ArabicUi, 2 * kSize));
    ASSERT_GT(skip, 0);
    for (float spacing : {TextLayout::kLineSpacing, 1.0f, 0.0f}) {
        TextLayout layout;
        layout.Build(U"ab", FontFace::ArabicUi, kSize, 0, false, spacing);
        EXPECT_EQ(layout.height(), skip) << spacing;
        layout.Build(U"a\nb\nc", FontFace::ArabicUi, kSize, 0, false, spacing);
        const float pitch = spacing > 0 ? std::round(spacing * kSize) : skip;
        EXPECT_EQ(layout.linePitch(), pitch) << spacing;
        EXPECT_EQ(layout.height(), skip + 2 * pitch) << spacing;
        EXPECT_EQ(layout.AtSize(2 * kSize).linePitch(),
                  spacing > 0 ? std::round(spacing * 2 * kSize) : skipAtTwice)
            << "drawn at twice the size";
    }
}

TEST(ShapedLines, BreaksInReadingOrderAndShapesEachLine) {
    const std::string first = "كلمة أولى طويلة", second = "وكلمة ثانية";
    const float firstWidth = TextLayout::PreferredWidth(
        Utf8::Decode(ArabicShaper::shape(first, true, false)), FontFace::ArabicUi, kSize);
    // Too narrow for both halves on one line: the first words come first, on the top line.
    const std::string text =
        ShapedLines::Shape(first + " " + second, FontFace::ArabicUi, kSize, firstWidth + 4);
    EXPECT_EQ(text, ArabicShaper::shape(first, true, false) + "\n" +
                        ArabicShaper::shape(second, true, false));
    // Wide enough, or no width: one line, as the shaper gives it; a break in the text stays.
    EXPECT_EQ(ShapedLines::Shape(first, FontFace::ArabicUi, kSize, 2000),
              ArabicShaper::shape(first, true, false));
    EXPECT_EQ(
        ShapedLines::Shape(first + "\n" + second, FontFace::ArabicUi, kSize, 0),
        ArabicShaper::shape(first, true, false) + "\n" + ArabicShaper::shape(second, true, false));
}

// Blank stretches between inked columns of a rendered line, left to right: {start, width}.
std::vector<std::pair<int, int>> BlankColumns(const SDL_Surface& surface, int* trailing) {
    std::vector<std::pair<int, int>> gaps;
    const auto* pixels = static_cast<const Uint32*>(surface.pixels);
    int blank = 0;
    for (int x = 0; x < surface.w; ++x) {
        bool ink = false;
        for (int y = 0; y < surface.h && !ink; ++y)
            ink = (pixels[y * surface.pitch / 4 + x] >> 24) > 60;
        if (!ink) {
            ++blank;
            continue;
        }
        if (blank > 1 && x > blank) gaps.push_back({x - blank, blank});
        blank = 0;
    }
    *trailing = blank;
    return gaps;
}

// A number among Arabic words: the words' run is as wide as the font draws it, so the space
// before the number is a space, not the rounding of every glyph's advance added up.
TEST(TextLayout, ANumberAmongArabicWordsKeepsSingleSpacesOnBothSides) {
    const std::string text = "تحتاج إلى 2000 ياقوتة لإزالة الإعلانات";
    for (int size : {18, 22, 30}) {
        SCOPED_TRACE("size " + std::to_string(size));
        TextLayout layout;
        layout.Build(Utf8::Decode(ArabicShaper::shape(text, true, false)), FontFace::ArabicUi, size,
                     0, false);
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(layout.Render(HAlign::Left),
                                                                     SDL_FreeSurface);
        ASSERT_NE(surface, nullptr);
        int trailing = 0;
        auto gaps = BlankColumns(*surface, &trailing);
        EXPECT_LE(trailing, 2) << "the line is wider than what it draws";
        // The five spaces are the widest gaps; in display order the third comes before 2000.
        ASSERT_GE(gaps.size(), 5u);
        std::sort(gaps.begin(), gaps.end(), [](auto a, auto b) { return a.second > b.second; });
        gaps.resize(5);
        std::sort(gaps.begin(), gaps.end());
        const int before = gaps[2].second;
        int others = 0;
        for (int k : {0, 1, 3, 4}) others = std::max(others, gaps[k].second);
        EXPECT_LE(before, others + 2) << "before the number " << before << " px, others " << others;
    }
}

}  // namespace
}  // namespace engine
