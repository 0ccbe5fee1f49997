/*
 * Tests three small text components on real labels: one turns round the laid-out lines of a label
 * and the dash-separated pieces in them, one shapes Arabic text at start, and one copies a value
 * into its label on each update. Each component sits on the same node as its Label and is called
 * directly, with no frame loop. The wrapping tests measure text to size the rectangle, so the line
 * breaks are known beforehand.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "ui/FixThisText.h"
#include "ui/TextOverflowCheck.h"
#include "ui/setmytext.h"

namespace {

using engine::FontFace;
using engine::Label;
using engine::Node;

constexpr int kSize = 40;

// A label whose rectangle is exactly as wide as the given text, so wrapping is predictable.
Label& MakeLabel(Node& node, const std::string& text, const std::u32string& widest) {
    auto& rect = engine::EnsureRectTransform(node);
    // The extra unit keeps the widest text itself from wrapping through rounding.
    const float width = engine::TextLayout::PreferredWidth(widest, FontFace::Latin, kSize) + 1;
    rect.SetSizeDelta({width, 400});
    auto& label = node.AddComponent<Label>();
    label.SetFont(FontFace::Latin);
    label.SetFontSize(kSize);
    label.SetText(text);
    return label;
}

TEST(TextOverflowCheck, ReversesLinesAndTheirDashPieces) {
    // Lines come out last to first, and so do the pieces between dashes within a line, each ending
    // in a newline: "a-b" over "c" gives c, b, a. Two dashes in a row leave an empty piece, and a
    // bar vanishes without splitting.
    struct Case {
        const char* text;
        const char32_t* widest;
        int lines;
        const char* expected;
    } cases[] = {
        // Lays out as "a-b" and "c".
        {"a-bc", U"a-b", 2, "c\nb\na\n"},
        {"abc", U"abc", 1, "abc\n"},
        {"a--b", U"a--b", 1, "b\n\na\n"},
        {"a|b-c|", U"a|b-c|", 1, "c\nab\n"},
        // The second line starts at the dash: an empty piece, then "de".
        {"ab|c-de", U"ab|c", 2, "de\n\nabc\n"},
    };
    for (const Case& c : cases) {
        Node node("text");
        Label& label = MakeLabel(node, c.text, c.widest);
        auto& check = node.AddComponent<TextOverflowCheck>();
        ASSERT_EQ(label.lineCount(), c.lines) << c.text;
        check.test();
        EXPECT_EQ(check.mytext, &label);
        EXPECT_EQ(check.loopcount, c.lines) << c.text;
        EXPECT_EQ(label.text(), c.expected) << c.text;
    }
}

TEST(TextOverflowCheck, PutsAWrappedShapedSentenceBackInReadingOrder) {
    // Shaped, the sentence reads right to left, so its first words sit at the end of the text.
    const std::string shaped = engine::ArabicShaper::shape("كتب قلم باب", true, false);
    const std::string first = engine::ArabicShaper::shape("كتب", true, false);
    const std::string rest = engine::ArabicShaper::shape("قلم باب", true, false);
    Node node("text");
    auto& rect = engine::EnsureRectTransform(node);
    auto& label = node.AddComponent<Label>();
    label.SetFont(FontFace::ArabicBold);
    label.SetFontSize(kSize);
    label.SetText(shaped);
    // Five units short of the full width, so the sentence no longer fits on one line.
    rect.SetSizeDelta({label.preferredWidth() - 5, 400});
    ASSERT_EQ(label.lineCount(), 2);
    node.AddComponent<TextOverflowCheck>().test();
    // The space before the last newline is the one at which the text wrapped. It stays with the
    // line that was laid out first.
    EXPECT_EQ(label.text(), first + "\n" + rest + " \n");
}

TEST(FixThisText, ShapesTheLabelOnceAtStart) {
    Node node("title");
    engine::EnsureRectTransform(node);
    auto& label = node.AddComponent<Label>();
    label.SetText("مرحبا");
    auto& fix = node.AddComponent<FixThisText>();
    fix.Start();
    const std::string shaped = engine::ArabicShaper::shape("مرحبا", true, false);
    EXPECT_EQ(fix.TestString, shaped);
    EXPECT_EQ(label.text(), shaped);
    // Starting again must give the same text, not one shaped twice.
    fix.Start();
    EXPECT_EQ(label.text(), shaped);
}

TEST(setmytext, ShowsTheCustomValueEveryFrame) {
    Node node("custom");
    engine::EnsureRectTransform(node);
    auto& label = node.AddComponent<Label>();
    label.SetText("layout text");
    auto& custom = node.AddComponent<setmytext>();
    std::string stored;
    custom.source = [&stored] { return stored; };
    // stored is still empty, and the label must follow it instead of keeping its layout text.
    custom.Update();
    EXPECT_EQ(label.text(), "");
    stored = "hello";
    custom.Update();
    EXPECT_EQ(label.text(), "hello");
}

}  // namespace
