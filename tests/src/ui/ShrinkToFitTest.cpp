/*
 * Checks that ShrinkToFit lowers a label's font size until a longer number fits the width of its
 * rect, and restores the size when a short number returns. Each test builds a Balance, whose Show
 * sets the text, runs LateUpdate by hand and returns the size that results, so no frames have to
 * be stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "ui/ShrinkToFit.h"

namespace {

using engine::FontFace;
using engine::Label;
using engine::Node;

constexpr int kSize = 36;

// A balance label as wide as four digits of its own size.
struct Balance {
    Node node{"Value"};
    Label* label = nullptr;
    ShrinkToFit* fit = nullptr;
    // Measured before the constructor body runs, which needs it for the rect. The extra 1 keeps
    // four digits from shrinking on a rounding difference.
    float width = engine::TextLayout::PreferredWidth(U"8888", FontFace::Latin, kSize) + 1;

    Balance() {
        engine::EnsureRectTransform(node).SetSizeDelta({width, 58});
        label = &node.AddComponent<Label>();
        label->SetFont(FontFace::Latin);
        label->SetFontSize(kSize);
        label->SetWrap(false);
        fit = &node.AddComponent<ShrinkToFit>();
    }
    int Show(const std::string& text) {
        label->SetText(text);
        fit->LateUpdate();
        return label->fontSize();
    }
};

TEST(ShrinkToFit, AWiderNumberDrawsSmallerInsideItsWidthAndGrowsBackWhenItFits) {
    Balance b;
    EXPECT_EQ(b.Show("2499"), kSize);
    const int five = b.Show("12345");
    EXPECT_LT(five, kSize);
    EXPECT_LE(b.label->preferredWidth(), b.width);
    const int six = b.Show("123456");
    EXPECT_LT(six, five);
    EXPECT_LE(b.label->preferredWidth(), b.width);
    EXPECT_EQ(b.Show("90"), kSize);  // spent on a hint: back to its own size
}

TEST(ShrinkToFit, NeverGoesBelowItsFloor) {
    Balance b;
    b.fit->minimumShare = 0.75f;
    // Forty digits are about ten times too wide, so the floor decides: 36 * 0.75 = 27.
    EXPECT_EQ(b.Show(std::string(40, '8')), static_cast<int>(kSize * 0.75f));
}

}  // namespace
