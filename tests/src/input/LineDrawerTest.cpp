/*
 * Drives a LineDrawer through swipes on a five-letter wheel, one pointer event a frame, and checks
 * the slots it selects, the line it draws and the words it hands on. The fixture wires the drawer
 * to the rig's preview and to a recorder that puts the released words into checked. Pointer
 * positions are canvas points while letterPositions holds world points, so slots go through
 * World() on their way in. The last two tests lay panels over the wheel and follow how these
 * switch the drawer's node off and on.
 */
#include <algorithm>
#include <array>
#include <string>

#include "InputRig.h"
#include "engine/anim/PathSmoothing.h"
#include "engine/render/LineRenderer.h"
#include "input/BGonenableDisable.h"
#include "input/CheckChildCount.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"
#include "input/WheelCovers.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCentre{360, 318};
// About 824 canvas units from kCentre, against a wheel radius of 135, so no slot is within reach.
constexpr Vec2 kAway{100, 1100};

class LineDrawerTest : public InputRig {
  protected:
    // The base SetUp has to run first, since root and preview are used right after it.
    void SetUp() override {
        InputRig::SetUp();
        engine::Node& n = root->AddChild("LineDrawer");
        line = &n.AddComponent<engine::LineRenderer>();
        drawer = &n.AddComponent<LineDrawer>();
        drawer->textPreview = preview;
        recorder.into = &checked;
        drawer->answerCheck = &recorder;
        // Five slots round kCentre; the letter of slot s is 'A' + s.
        for (const Vec3& p : Pan::SlotLocalPositions(5))
            drawer->letterPositions.push_back(World(Slot(p)));
        preview->word = U"ABCDE";
    }
    // Adds a slot's offset to the wheel centre: slot 0 of five has the offset (0, 135) and so lies
    // at (360, 453).
    static Vec2 Slot(Vec3 local) { return {kCentre.x + local.x, kCentre.y + local.y}; }
    static Vec2 Slot(int s) { return Slot(Pan::SlotLocalPositions(5)[s]); }

    engine::LineRenderer* line = nullptr;
    LineDrawer* drawer = nullptr;
    RecordedChecks recorder;
    std::vector<std::u32string> checked;
};

TEST_F(LineDrawerTest, BackStepUndoesOnlyTheLastLetterAndNoLetterIsUsedTwice) {
    struct Step {
        Ptr kind;
        Vec2 at;
        std::vector<int> selected;
        const char* what;
    };
    // The nearest slot is 1, about 93 canvas units away. It is still free when the finger gets
    // here, so without a limit on reach the selection would grow to {0, 3, 4, 1}.
    const Vec2 between = (Slot(0) + Slot(2)) * 0.5f;  // far from every slot
    // The steps build on each other, because the selection carries over from one row to the next.
    // Moving onto the last letter but one drops the last letter, while any other letter already in
    // the selection is ignored.
    const Step steps[] = {
        {Ptr::Down, Slot(0), {0}, "press on a letter"},
        {Ptr::Move, kAway, {0}, "a single letter stays when the finger leaves"},
        {Ptr::Move, Slot(1), {0, 1}, "next letter"},
        {Ptr::Move, Slot(2), {0, 1, 2}, "next letter"},
        {Ptr::Move, Slot(1), {0, 1}, "back onto the previous letter"},
        {Ptr::Move, Slot(0), {0}, "back again"},
        {Ptr::Move, Slot(0), {0}, "resting on the only letter"},
        {Ptr::Move, Slot(3), {0, 3}, "a jump to any free letter"},
        {Ptr::Move, Slot(4), {0, 3, 4}, ""},
        {Ptr::Move, Slot(0), {0, 3, 4}, "an earlier letter is neither reused nor undone"},
        {Ptr::Move, between, {0, 3, 4}, "between letters nothing changes"},
        {Ptr::Move, Slot(3), {0, 3}, "back-step after the detour"},
    };
    for (const auto& s : steps) {
        FrameWith(s.kind, s.at);
        EXPECT_EQ(drawer->currentIndexes, s.selected) << s.what;
        EXPECT_TRUE(drawer->isDragging);
        // Nothing is handed over for checking while the finger is down, not even when letters are
        // undone.
        EXPECT_TRUE(checked.empty());
    }
    // Slots {0, 3} read A and D; the undone B, C and E have left no trace in the preview.
    EXPECT_EQ(preview->GetText(), U"AD");
    EXPECT_TRUE(preview->visible());

    // The release clears selection and line in the same frame, yet the recorder still gets AD, so
    // the word must be taken before the swipe's state is lost.
    FrameWith(Ptr::Up, Slot(3));
    EXPECT_FALSE(drawer->isDragging);
    EXPECT_TRUE(drawer->currentIndexes.empty());
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(checked, std::vector<std::u32string>{U"AD"});
}

TEST_F(LineDrawerTest, ATapAwayFromTheLettersChecksAnEmptyWord) {
    // A word from an earlier swipe is cleared by the press.
    FrameWith(Ptr::Down, Slot(2));
    FrameWith(Ptr::Up, Slot(2));
    ASSERT_EQ(checked, std::vector<std::u32string>{U"C"});

    FrameWith(Ptr::Down, kAway);
    EXPECT_FALSE(preview->visible());
    FrameWith(Ptr::Up, kAway);
    EXPECT_EQ(checked.back(), U"");
    // The count shows that the empty release was a check of its own, after the one for C.
    EXPECT_EQ(checked.size(), 2u);
    EXPECT_EQ(preview->colorName(), "default");
}

TEST_F(LineDrawerTest, TheNearestSlotWinsAndATieGoesToTheLowerSlot) {
    struct Case {
        std::vector<Vec3> letters;
        Vec3 point;
        int nearest;
    };
    // An empty list gives -1. In the third case the distances are 1.1, 0.9 and 1.1, so slot 1
    // wins; in the fourth, slots 1 and 2 are both 0.1 away and the lower one is kept.
    const Case cases[] = {
        {{}, {0, 0, 90}, -1},
        {{{1, 0, 90}, {-1, 0, 90}}, {0, 0, 90}, 0},
        {{{-1, 0, 90}, {1, 0, 90}, {-1, 0, 90}}, {0.1f, 0, 90}, 1},
        {{{0, 0, 90}, {0.5f, 0, 90}, {0.5f, 0, 90}}, {0.6f, 0, 90}, 1},
        {{{0, 0, 0}, {0, 0, 90}}, {0, 0, 90}, 1},  // depth counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineDrawer::GetNearestPosition(c.point, c.letters), c.nearest);

    // Through the pointer: two slots on the same spot, the press selects the lower one.
    drawer->letterPositions = {World({200, 300}), World({400, 300}), World({400, 300})};
    FrameWith(Ptr::Down, {400, 300});
    EXPECT_EQ(drawer->currentIndexes, std::vector<int>{1});
}

TEST_F(LineDrawerTest, TheSmoothedLineRunsToTheFingerUntilItIsNearTheLastLetter) {
    // Checks the control points first, then the drawn line, which must be exactly what SmoothPath
    // makes of them: two control points give (2 + 2) * 8 = 32 positions, three give 40. A failed
    // ASSERT leaves just this lambda, and the test goes on with its next step.
    auto expectLine = [&](const std::vector<Vec3>& control) {
        ASSERT_EQ(drawer->points.size(), control.size());
        for (std::size_t i = 0; i < control.size(); ++i) {
            EXPECT_NEAR(drawer->points[i].x, control[i].x, 1e-5);
            EXPECT_NEAR(drawer->points[i].y, control[i].y, 1e-5);
        }
        const auto smooth = engine::SmoothPath(drawer->points, 8);
        EXPECT_EQ(smooth.size(), (control.size() + 2) * 8);
        ASSERT_EQ(line->positions().size(), smooth.size());
        EXPECT_EQ(line->positions(), smooth);
        EXPECT_NEAR(line->positions().back().x, control.back().x, 1e-4);
        EXPECT_NEAR(line->positions().back().y, control.back().y, 1e-4);
    };

    // One letter: the line reaches the finger wherever it is, even on the letter.
    FrameWith(Ptr::Down, Slot(0));
    // With one letter the finger is the second control point even at distance zero, so both points
    // coincide here.
    expectLine({World(Slot(0)), World(Slot(0))});
    FrameWith(Ptr::Move, kAway);
    expectLine({World(Slot(0)), World(kAway)});

    // Two letters: close to the last letter the line ends on it, farther out at the finger.
    FrameWith(Ptr::Move, Slot(1));
    // 128 canvas units make one world unit, so 70 is about 0.55 and 80 is 0.625; the switch from
    // letter to finger lies between them. Both points stay about 130 canvas units from slot 0, too
    // far to trigger a back-step.
    const Vec2 near = Slot(1) + Vec2{0, 70};  // 0.55 world units off
    FrameWith(Ptr::Move, near);
    expectLine({World(Slot(0)), World(Slot(1))});
    const Vec2 far = Slot(1) + Vec2{0, 80};  // 0.625 world units off
    FrameWith(Ptr::Move, far);
    expectLine({World(Slot(0)), World(Slot(1)), World(far)});
    // The finger is put at the depth of the letters. Depth counts in the nearest-slot distance, so
    // another z would distort it.
    EXPECT_FLOAT_EQ(drawer->mousePoint.z, 90);

    FrameWith(Ptr::Up, far);
    EXPECT_EQ(line->positionCount(), 0);
    // Idle frames after the release must not draw the line again.
    Frames(3);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineDrawerTest, AnOpenDialogFreezesTheSwipe) {
    bool dialog = false;
    // The callback reads dialog by reference, so flipping the flag takes effect without wiring the
    // drawer again.
    drawer->IsDialogShowing = [&] { return dialog; };
    FrameWith(Ptr::Down, Slot(0));
    FrameWith(Ptr::Move, Slot(1));
    dialog = true;
    FrameWith(Ptr::Move, Slot(2));
    FrameWith(Ptr::Up, Slot(2));
    EXPECT_EQ(drawer->currentIndexes, (std::vector<int>{0, 1}));
    EXPECT_TRUE(checked.empty());
    EXPECT_TRUE(drawer->isDragging);

    // The release went by unseen: once the dialog is gone the swipe is dropped, unchecked,
    // with its line and preview.
    dialog = false;
    FrameWith(Ptr::None);
    EXPECT_TRUE(drawer->currentIndexes.empty());
    EXPECT_FALSE(drawer->isDragging);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(preview->content->activeSelf());
    EXPECT_TRUE(checked.empty());

    // The next swipe starts afresh.
    FrameWith(Ptr::Down, Slot(4));
    FrameWith(Ptr::Up, Slot(4));
    EXPECT_EQ(checked, std::vector<std::u32string>{U"E"});
}

TEST_F(LineDrawerTest, CoveringPanelsSwitchTheHandlerOff) {
    engine::Node& panel = root->AddChild("Panel");
    // Switched off before the component is added, so its target is set by the time the panel is
    // first shown.
    panel.SetActive(false);
    panel.AddComponent<BGonenableDisable>().lineDrawerobj = &drawer->node();
    engine::Node& list = root->AddChild("List");
    list.SetActive(false);
    engine::Node& entries = list.AddChild("Entries");
    engine::Node& empty = list.AddChild("EmptyText");
    auto& check = list.AddComponent<CheckChildCount>();
    check.Parent = &entries;
    check.ShowEmptyText = &empty;
    check.LineDrawer = &drawer->node();

    // Shown mid-swipe: the swipe is dropped, and nothing reaches the handler while it is up.
    FrameWith(Ptr::Down, Slot(0));
    FrameWith(Ptr::Move, Slot(1));
    ASSERT_GT(line->positionCount(), 0);
    panel.SetActive(true);
    // No frame has run since the panel came up: the line is cleared by the switch-off itself.
    EXPECT_EQ(line->positionCount(), 0);
    FrameWith(Ptr::Up, Slot(1));
    FrameWith(Ptr::Down, Slot(2));
    FrameWith(Ptr::Up, Slot(2));
    EXPECT_TRUE(checked.empty());
    EXPECT_TRUE(drawer->currentIndexes.empty());
    EXPECT_FALSE(drawer->isDragging);
    panel.SetActive(false);
    EXPECT_TRUE(drawer->node().activeSelf());

    struct Case {
        int entries;
        bool emptyShown;
    };
    // The inner loop just adds entries, so the cases must come in rising order of their count,
    // here 0 and then 2.
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        while (static_cast<int>(entries.childCount()) < c.entries) entries.AddChild("Entry");
        list.SetActive(true);
        EXPECT_FALSE(drawer->node().activeSelf());
        EXPECT_EQ(empty.activeSelf(), c.emptyShown) << c.entries;
        list.SetActive(false);
        EXPECT_TRUE(drawer->node().activeSelf());
    }
    FrameWith(Ptr::Down, Slot(3));
    FrameWith(Ptr::Up, Slot(3));
    // D is the sole entry, so neither the dropped swipe nor the press under the panel was checked
    // late.
    EXPECT_EQ(checked, std::vector<std::u32string>{U"D"});
}

TEST_F(LineDrawerTest, TheHandlerStaysOffUntilTheLastCoverGoes) {
    // The dictionary panel, the bonus list and an advert's guard, in every closing order.
    engine::Node& panel = root->AddChild("Panel");
    engine::Node& list = root->AddChild("List");
    engine::Node& advert = root->AddChild("Advert");
    std::array<engine::Node*, 3> covers{&panel, &list, &advert};
    for (engine::Node* n : covers) n->SetActive(false);
    panel.AddComponent<BGonenableDisable>().lineDrawerobj = &drawer->node();
    list.AddComponent<CheckChildCount>().LineDrawer = &drawer->node();
    advert.AddComponent<BGonenableDisable>().lineDrawerobj = &drawer->node();

    // next_permutation visits all six orders because it starts from the sorted one. Each round
    // ends with every cover closed, and the node may come back on just at k = 2, the third
    // closing.
    std::array<int, 3> order{0, 1, 2};
    do {
        for (engine::Node* n : covers) n->SetActive(true);
        for (std::size_t k = 0; k < order.size(); ++k) {
            covers[order[k]]->SetActive(false);
            EXPECT_EQ(drawer->node().activeSelf(), k + 1 == order.size())
                << "closing order " << order[0] << order[1] << order[2] << ", step " << k;
        }
    } while (std::next_permutation(order.begin(), order.end()));

    // A cover shown twice counts once; one destroyed while shown is gone with it.
    panel.SetActive(true);
    // The panel's last component is the BGonenableDisable added above, which already covers the
    // wheel; registering it again must not call for a second uncovering.
    WheelCovers::Cover(drawer->node(), *panel.components().back());
    advert.SetActive(true);
    advert.Destroy();
    // The destroyed advert is gone after the flush, but the panel still covers the wheel, so the
    // node stays off.
    engine::Frame::Flush();
    EXPECT_FALSE(drawer->node().activeSelf());
    panel.SetActive(false);
    EXPECT_TRUE(drawer->node().activeSelf());
    EXPECT_EQ(drawer->node().GetComponent<WheelCovers>()->count(), 0u);
}

}  // namespace
