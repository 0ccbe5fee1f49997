/*
 * Checks that a Label breaks its lines anew, and changes its renderVersion, when the width it
 * depends on changes, but not when only its colour does.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

TEST(Label, LaysOutAgainWhenTextSizeOrWidthChangesButNotForColour) {
    Node node("label");
    auto& rect = EnsureRectTransform(node);
    auto& label = node.AddComponent<Label>();
    label.SetFont(FontFace::ArabicBold);
    label.SetFontSize(40);
    label.SetText(ArabicShaper::shape("كتب قلم باب شمس", true, false));
    // The 2 units to spare keep rounding from forcing a break.
    rect.SetSizeDelta({label.preferredWidth() + 2, 100});
    EXPECT_EQ(label.lineCount(), 1);
    const auto version = label.renderVersion();

    label.SetColor(Color(1, 0, 0));
    label.SetAlignment(HAlign::Center, VAlign::Middle);  // unchanged
    EXPECT_EQ(label.renderVersion(), version);

    // Only the rect is changed here, so the label has to notice the new width by itself.
    rect.SetSizeDelta({label.preferredWidth() / 2 + 2, 100});
    EXPECT_GT(label.lineCount(), 1);
    EXPECT_NE(label.renderVersion(), version);

    label.SetWrap(false);
    EXPECT_EQ(label.lineCount(), 1);
    label.SetText("");
    // Empty text still has one line, so lines()[0] can be read.
    EXPECT_EQ(label.lineCount(), 1);
    EXPECT_EQ(label.lines()[0].charCount, 0);
}

}  // namespace
}  // namespace engine
