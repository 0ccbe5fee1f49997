#include "InputRig.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"

using engine::Utf8;

namespace {

class TextPreviewTest : public InputRig {};

TEST_F(TextPreviewTest, GetTextGivesTheSlotsInSwipeOrderWhateverTheLabelHolds) {
    preview->word = U"كتاب";
    struct Case {
        std::vector<int> slots;
        std::u32string swiped;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, U"كتاب"},
        {{3, 1}, U"بت"},
        {{2}, U"ا"},
        {{}, U""},
    };
    for (const auto& c : cases) {
        // Slots are taken in swipe order: {3, 1} picks the fourth and then the second letter. The
        // plain label holds those two the other way round, while GetText still returns them as
        // swiped.
        preview->SetIndexes(c.slots);
        EXPECT_EQ(preview->GetText(), c.swiped);
        // The plain label keeps the word reversed; the shown one is shaped for display.
        EXPECT_EQ(Utf8::Decode(preview->text->text()), TextPreview::Reverse(c.swiped));
        if (c.swiped.size() >= 2) {
            EXPECT_TRUE(engine::ArabicShaper::IsShaped(preview->ConectText->text()));
        }
        EXPECT_FLOAT_EQ(preview->backgroundRT->size().x, preview->text->preferredWidth() + 50);
        EXPECT_FLOAT_EQ(preview->backgroundRT->size().y, 76);
    }
}

TEST_F(TextPreviewTest, ShowsOnlyWithAWord) {
    preview->word = U"كتب";
    preview->SetIndexes({});
    preview->SetActive(true);
    // Asking to show the preview has no effect while no slot is chosen.
    EXPECT_FALSE(preview->visible());
    preview->SetIndexes({1});
    preview->SetActive(true);
    EXPECT_TRUE(preview->visible());
    preview->SetActive(false);
    EXPECT_FALSE(preview->visible());
}

TEST_F(TextPreviewTest, FadeOutIsLinearOverFourTenthsAndFadeInCancelsIt) {
    preview->word = U"كتب";
    preview->SetIndexes({0, 1});
    preview->SetActive(true);
    preview->SetWrongColor();
    EXPECT_EQ(preview->colorName(), "wrong");
    auto* plate = preview->backgroundRT->node().GetComponent<engine::Image>();
    EXPECT_EQ(plate->color(), preview->wrongColor);

    preview->FadeOut();
    Frames(12);  // 0.2 s
    // One frame is 1/24 of the 0.4 s fade, about 0.042, so the tolerance allows the fade to be one
    // frame off.
    EXPECT_NEAR(preview->alpha(), 0.5f, 0.05f);
    const float half = preview->alpha();
    Frames(6);  // 0.1 s more: linear, a quarter of the way
    // Measured from the value just read, a frame of offset cancels out: 6 of 24 frames take away
    // 0.25.
    EXPECT_NEAR(preview->alpha(), half - 0.25f, 1e-3);
    EXPECT_EQ(preview->colorName(), "wrong");  // a fade leaves the colour alone

    preview->FadeIn();
    EXPECT_FLOAT_EQ(preview->alpha(), 1);
    EXPECT_EQ(plate->color(), preview->defaultColor);
    // Half a second is longer than a whole fade, so a fade-out still running would have reached 0
    // by now.
    Frames(30);
    EXPECT_FLOAT_EQ(preview->alpha(), 1);

    preview->FadeOut();
    Frames(30);
    EXPECT_FLOAT_EQ(preview->alpha(), 0);
}

TEST_F(TextPreviewTest, TheWordLeavesTheGreenPlateAsItsLettersTakeOffUntilTheNextSwipe) {
    preview->word = U"كتب";
    preview->SetIndexes({0, 1, 2});
    preview->SetActive(true);
    preview->SetAnswerColor();
    ASSERT_TRUE(preview->wordShown());

    preview->LettersTakeOff();
    EXPECT_FALSE(preview->wordShown());
    EXPECT_TRUE(preview->ConectText->text().empty());
    // The plate stays as it was, green and opaque; the word is still the one swiped.
    EXPECT_TRUE(preview->visible());
    EXPECT_FLOAT_EQ(preview->alpha(), 1);
    EXPECT_EQ(preview->colorName(), "answer");
    EXPECT_EQ(preview->GetText(), U"كتب");

    // The next swipe starts as a press does, and its first letter is drawn again.
    preview->SetText("");
    preview->FadeIn();
    preview->SetIndexes({2});
    EXPECT_TRUE(preview->wordShown());
    EXPECT_EQ(preview->colorName(), "default");
    preview->SetIndexes({2, 1});
    EXPECT_TRUE(engine::ArabicShaper::IsShaped(preview->ConectText->text()));
}

}  // namespace
