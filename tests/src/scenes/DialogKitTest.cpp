#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "scenes/dialogs/DialogKit.h"

// A caption keeps the size asked while its box holds it: one line needs the letters' height,
// not the font's line skip; lines that do not fit the box's height draw smaller.
TEST(DialogKit, TextShrinksOnlyWhenItsLinesDoNotFit) {
    const std::string longText = "رصيدك لا يكفي، تحتاج إلى 2000 ياقوتة لإزالة الإعلانات";
    // Two lines a paragraph apart, not two line skips.
    engine::TextLayout twoLines;
    twoLines.Build(U"a\nb", engine::FontFace::ArabicUi, 26, 0, false);
    const struct {
        const char* name;
        std::string text;
        engine::Vec2 box;
        int size;
        bool smaller;
    } cases[] = {
        {"one line, box of the letters' height", "7 أحرف", {104, 28}, 22, false},
        {"one line, box lower than the letters", "7 أحرف", {104, 18}, 22, true},
        {"two lines in room for one", longText, {300, 44}, 26, true},
        {"two lines with room for both", longText, {300, 160}, 26, false},
        {"two lines in a box just their height", longText, {300, twoLines.height()}, 26, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node root("Root");
        engine::Label& label =
            DialogKit::Text(root, "Caption", c.text, {0, 0}, c.box, c.size, DialogKit::Ink);
        EXPECT_EQ(label.fontSize() < c.size, c.smaller) << label.fontSize();
        if (!c.smaller && label.lineCount() > 1) {
            EXPECT_LE(label.preferredHeight(), c.box.y);
        }
    }
}
