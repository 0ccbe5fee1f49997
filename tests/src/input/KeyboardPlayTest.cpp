#include <string>

#include "InputRig.h"
#include "engine/platform/Utf8.h"
#include "engine/render/LineRenderer.h"
#include "input/KeyboardPlay.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"

namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCentre{360, 318};

// Five slots holding أ ب ا ب ى, so a letter can stand twice and be written two ways.
class KeyboardPlayTest : public InputRig {
  protected:
    void SetUp() override {
        InputRig::SetUp();
        engine::Node& n = root->AddChild("LineDrawer");
        line = &n.AddComponent<engine::LineRenderer>();
        drawer = &n.AddComponent<LineDrawer>();
        drawer->textPreview = preview;
        drawer->clickAddsLetter = true;
        recorder.into = &checked;
        drawer->answerCheck = &recorder;
        for (const Vec3& p : Pan::SlotLocalPositions(5))
            drawer->letterPositions.push_back(World({kCentre.x + p.x, kCentre.y + p.y}));
        preview->word =
            U"أباب"
            U"ى";
        keys = &n.AddComponent<KeyboardPlay>();
        keys->lineDrawer = drawer;
    }
    void Type(const std::string& utf8) {
        engine::Input::Main().InjectText(utf8);
        FrameWith(Ptr::None);
    }
    void Press(Key key) {
        engine::Input::Main().InjectKey(key);
        FrameWith(Ptr::None);
    }
    static Vec2 Slot(int s) {
        const Vec3 p = Pan::SlotLocalPositions(5)[s];
        return {kCentre.x + p.x, kCentre.y + p.y};
    }

    engine::LineRenderer* line = nullptr;
    LineDrawer* drawer = nullptr;
    RecordedChecks recorder;
    KeyboardPlay* keys = nullptr;
    std::vector<std::u32string> checked;
};

TEST_F(KeyboardPlayTest, TypedLettersTakeTheNextFreeSlotHoldingThem) {
    struct Case {
        const char* typed;
        std::vector<int> slots;
    };
    for (const Case& c : {
             Case{"ب", {1}}, Case{"بب", {1, 3}}, Case{"ببب", {1, 3}},  // no third ب: the word stays
             Case{"اأ", {2, 0}},                                       // exact forms first
             Case{"أأ", {0, 2}},  // then the same letter written another way
             Case{"ي", {4}},      // ى typed as ي
             Case{"xب", {1}},     // a letter the wheel lacks selects nothing
         }) {
        for (const char32_t ch : engine::Utf8::Decode(c.typed))
            Type(engine::Utf8::Encode(std::u32string(1, ch)));
        EXPECT_EQ(drawer->currentIndexes, c.slots) << c.typed;
        drawer->CancelTyped();
    }
}

TEST_F(KeyboardPlayTest, DigitsBackspaceAndEnterPlayAWordAsASwipeWould) {
    Press(Key::Digit2);
    EXPECT_TRUE(preview->visible());
    EXPECT_EQ(line->positionCount(), 0) << "one letter: no line yet";
    Press(Key::Digit1);
    Press(Key::Digit1);  // a slot is used once
    Press(Key::Digit9);  // no such slot
    EXPECT_EQ(drawer->currentIndexes, (std::vector<int>{1, 0}));
    EXPECT_GT(line->positionCount(), 0) << "the line joins the letters";
    EXPECT_EQ(preview->GetText(), U"بأ");
    EXPECT_TRUE(keys->keyboardInUse());

    Press(Key::Backspace);
    EXPECT_EQ(drawer->currentIndexes, (std::vector<int>{1}));
    Press(Key::Digit3);
    EXPECT_TRUE(checked.empty()) << "nothing is checked before Enter";
    Press(Key::Enter);
    EXPECT_EQ(checked, std::vector<std::u32string>{U"با"});
    EXPECT_TRUE(drawer->currentIndexes.empty());
    EXPECT_EQ(line->positionCount(), 0);

    // Enter without a word checks nothing; Backspace on the last letter hides the preview.
    Press(Key::Enter);
    EXPECT_EQ(checked.size(), 1u);
    Press(Key::Digit4);
    Press(Key::Backspace);
    EXPECT_FALSE(preview->content->activeSelf());
    EXPECT_FALSE(drawer->typing());

    // The pointer puts the numbers away.
    FrameWith(Ptr::Down, {100, 1100});
    FrameWith(Ptr::Up, {100, 1100});
    EXPECT_FALSE(keys->keyboardInUse());
}

TEST_F(KeyboardPlayTest, ClicksAddLettersAndASwipeReplacesTheTypedWord) {
    auto click = [this](int s) {
        FrameWith(Ptr::Down, Slot(s));
        FrameWith(Ptr::Up, Slot(s));
    };
    click(3);
    Press(Key::Digit1);
    click(2);
    click(2);  // already in the word
    EXPECT_EQ(drawer->currentIndexes, (std::vector<int>{3, 0, 2}));
    EXPECT_TRUE(checked.empty());
    EXPECT_EQ(preview->GetText(), U"بأا");

    // A swipe over two letters is checked on release, on its own.
    FrameWith(Ptr::Down, Slot(4));
    FrameWith(Ptr::Move, Slot(0));
    FrameWith(Ptr::Up, Slot(0));
    EXPECT_EQ(checked, std::vector<std::u32string>{U"ىأ"});
    EXPECT_FALSE(drawer->typing());

    // A press that starts on a letter and is released away from it is a swipe, not a click.
    FrameWith(Ptr::Down, Slot(1));
    FrameWith(Ptr::Move, {100, 1100});
    FrameWith(Ptr::Up, {100, 1100});
    EXPECT_EQ(checked.back(), U"ب");
}

TEST_F(KeyboardPlayTest, AClickWithinOneFrameAddsItsLetterWithAMouseAndIsATapOnATouchScreen) {
    // Press and release queued before the same frame, as a quick click or a trackpad tap.
    auto quick = [this](Vec2 down, Vec2 up) {
        auto& in = engine::Input::Main();
        in.InjectPointerDown(engine::Canvas::ToTopLeft(down));
        in.InjectPointerUp(engine::Canvas::ToTopLeft(up));
        in.BeginFrame();
        engine::Frame::Step();
    };
    quick(Slot(3), Slot(3));
    Press(Key::Digit1);
    quick(Slot(2), Slot(2));
    quick(Slot(2), Slot(2));  // already in the word
    EXPECT_EQ(drawer->currentIndexes, (std::vector<int>{3, 0, 2}));
    EXPECT_TRUE(checked.empty()) << "a click checks nothing";
    EXPECT_EQ(preview->GetText(), U"بأا");

    // Pressed on one letter and let go on another within the frame: no click, the word goes.
    quick(Slot(1), Slot(0));
    EXPECT_EQ(checked.size(), 1u);
    EXPECT_FALSE(drawer->typing());

    quick(Slot(4), Slot(4));
    Press(Key::Enter);
    EXPECT_EQ(checked.back(), U"ى");

    // A touch screen checks a tap as a release: nothing was selected, an empty word.
    drawer->clickAddsLetter = false;
    quick(Slot(4), Slot(4));
    EXPECT_EQ(checked.back(), U"");
    EXPECT_TRUE(drawer->currentIndexes.empty());
}

TEST_F(KeyboardPlayTest, KeysPlayNothingWhileADialogIsOpenOrAFingerIsDown) {
    bool dialog = true;
    keys->IsDialogShowing = [&] { return dialog; };
    Press(Key::Digit1);
    Type("ب");
    EXPECT_TRUE(drawer->currentIndexes.empty());
    dialog = false;

    FrameWith(Ptr::Down, Slot(0));
    Press(Key::Digit2);
    EXPECT_EQ(drawer->currentIndexes, (std::vector<int>{0}));
    FrameWith(Ptr::Up, Slot(0));
    Press(Key::Enter);
    EXPECT_EQ(checked, std::vector<std::u32string>{U"أ"});
}

}  // namespace
