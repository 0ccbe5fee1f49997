/*
 * Runs tweens frame by frame on a small scene and checks the values they write, the frame they end
 * on and the callbacks they make. The frame counts below rest on a step of 1/60 s, so a one second
 * tween ends on its 60th frame. Tweens live in static state outside the scene, so the fixture
 * clears them around each test, on top of what the base fixture resets. The tests go from plain
 * easing through time scale and speed to nodes and callback owners that disappear while a tween
 * still runs.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "../core/EngineFixture.h"
#include "engine/anim/Tween.h"

using namespace engine;

namespace {

// The default ease is the first quarter of a sine wave: progress p becomes sin(p * kHalfPi), which
// is 0 at the start and 1 at the end.
constexpr float kHalfPi = 1.57079632679f;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Parent stands at x = 100, so world and local positions of N differ by 100, and a move that mixed
// up the two spaces would miss its target.
class TweenTest : public EngineFixture {
  protected:
    void SetUp() override {
        // The base goes first because it creates the scene manager that LoadNow uses.
        EngineFixture::SetUp();
        Tween::Clear();
        scene = &LoadNow(0, [](Scene& s) {
            Node& parent = s.CreateRoot("Parent");
            parent.SetLocalPosition({100, 0, 0});
            parent.AddChild("N");
            s.CreateRoot("Other");
        });
        node = scene->Find("Parent/N");
    }
    void TearDown() override {
        // Running tweens are dropped while the nodes they were started on still exist; the base
        // then destroys the scene.
        Tween::Clear();
        EngineFixture::TearDown();
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(TweenTest, EachOperationEasesOutBetweenItsEndsAndLandsExactly) {
    struct Case {
        const char* name;
        std::function<Tween&(Node&)> start;
        std::function<float(Node&)> read;
        float from, to;
    };
    // Lies outside the 2 to 4 range of the value case, so a tween that never calls its setter
    // can't pass.
    float value = -1;
    // Each row starts one kind of tween lasting one second and reads back the single number it
    // changes. The rows for world and local moves differ on purpose: x = 110 in the world is local
    // x = 10 under Parent.
    const Case cases[] = {
        {"move world",
         [](Node& n) -> Tween& {
             return Tween::MoveTo(n, {110, 0, 0}, 1);
         },
         [](Node& n) { return n.position().x; }, 100, 110},
        {"move local",
         [](Node& n) -> Tween& {
             return Tween::MoveToLocal(n, {0, -4, 0}, 1);
         },
         [](Node& n) { return n.localPosition().y; }, 0, -4},
        {"scale",
         [](Node& n) -> Tween& {
             return Tween::ScaleTo(n, {3, 3, 1}, 1);
         },
         [](Node& n) { return n.localScale().x; }, 1, 3},
        {"rotate by", [](Node& n) -> Tween& { return Tween::RotateBy(n, 90, 1); },
         [](Node& n) { return n.localRotationZ(); }, 0, 90},
        {"value",
         [&](Node& n) -> Tween& {
             return Tween::Value(
                 n, 2, 4, [&](float v) { value = v; }, 1);
         },
         [&](Node&) { return value; }, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one node, so the pose left by the previous row is undone first. Local
        // zero is world x = 100, the start value of the first row.
        node->SetLocalPosition({});
        node->SetLocalScale({1, 1, 1});
        node->SetLocalRotationZ(0);
        int completions = 0;
        c.start(*node).OnComplete([&] { ++completions; });
        Frame::Steps(15);  // a quarter of the time
        // sin(22.5 degrees) is about 0.383, so the world move should be near 103.83 here, well
        // past the 102.5 of a linear one.
        EXPECT_NEAR(c.read(*node), c.from + (c.to - c.from) * std::sin(0.25f * kHalfPi), 1e-3f);
        Frame::Steps(15);
        EXPECT_NEAR(c.read(*node), c.from + (c.to - c.from) * std::sin(0.5f * kHalfPi), 1e-3f);
        // This makes 59 frames, one short of the end, so completion must not have been reported
        // yet.
        Frame::Steps(29);
        EXPECT_EQ(completions, 0);
        Frame::Step();
        // Compared exactly, without a tolerance: the last frame has to write the target itself and
        // not a rounded interpolation.
        EXPECT_EQ(c.read(*node), c.to);
        EXPECT_EQ(completions, 1);
        // Further frames must not report completion a second time.
        Frame::Steps(5);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Tween::IsTweening(*node));
    }
}

TEST_F(TweenTest, LinearSpeedAndTimeScale) {
    struct Case {
        float timeScale;
        bool ignoreScale;
        bool bySpeed;
        int framesToEnd;
    };
    // Half a second is 30 frames at normal speed and 60 at time scale 0.5. The rows that ignore
    // the scale still need 30, even at scale 0, where scaled time stands still.
    for (const Case c :
         {Case{1, false, false, 30}, Case{0.5f, false, false, 60}, Case{0, true, false, 30},
          Case{2, true, false, 30}, Case{1, false, true, 30}}) {
        Time::SetTimeScale(c.timeScale);
        node->SetLocalPosition({});
        // The speed row passes 5 seconds, which would take 300 frames; SetSpeed has to replace
        // that with 10 / 20 = 0.5 s, again 30 frames.
        Tween& t =
            Tween::MoveToLocal(*node, {10, 0, 0}, c.bySpeed ? 5.0f : 0.5f).SetEase(Ease::Linear);
        if (c.ignoreScale) t.SetIgnoreTimeScale();
        if (c.bySpeed) t.SetSpeed(20);  // 10 units at 20 per second, whatever the time
        int frames = 0;
        // The limit of 500 turns a tween that never ends into a failed expectation instead of a
        // hang.
        while (Tween::IsTweening(*node) && frames < 500) {
            Frame::Step();
            ++frames;
            if (frames == c.framesToEnd / 2) {
                EXPECT_NEAR(node->localPosition().x, 5, 1e-3f) << "linear: half way at half time";
            }
        }
        EXPECT_EQ(frames, c.framesToEnd) << "scale " << c.timeScale;
        EXPECT_EQ(node->localPosition().x, 10);
    }
}

// The counter keeps its sources apart by size: 1 for each value call, 100 for the first tween's
// completion and 1000 for the second's.
TEST_F(TweenTest, DestroyedOrStoppedNodesRunNoTweenCode) {
    Node& other = *scene->Find("Other");
    int calls = 0;
    Tween::Value(
        *node, 0, 1, [&](float) { ++calls; }, 1)
        .OnComplete([&] { calls += 100; });
    Tween::MoveTo(other, {5, 5, 0}, 0.5f).OnComplete([&] { calls += 1000; });
    Frame::Steps(3);
    EXPECT_EQ(calls, 3);
    // Destruction itself waits for the end of the frame, yet the count stays at 3 from here on, so
    // a node that is only marked for destruction gets no more tween calls. The other tween ends on
    // its 30th frame and adds 1000.
    node->Destroy();
    Frame::Steps(120);
    EXPECT_EQ(calls, 1003) << "the node's tween ended silently; the other one completed";

    Tween::ScaleTo(other, {2, 2, 2}, 1).OnComplete([&] { calls = -1; });
    Tween::RotateBy(other, 45, 1);
    Frame::Steps(10);
    // Stops both tweens at once. The scale stays where the tenth frame left it, and a completion
    // would show as calls being -1.
    Tween::StopAll(other);
    const Vec3 scale = other.localScale();
    Frame::Steps(120);
    EXPECT_EQ(other.localScale(), scale);
    EXPECT_EQ(calls, 1003);
    EXPECT_EQ(Tween::runningCount(), 0u);
}

// A component that hands its callback to a tween of a node it does not own.
struct Flier : Component {
    int landed = 0;
    void Land() { ++landed; }
};

TEST_F(TweenTest, CompletionOfADestroyedOwnerIsNeverCalled) {
    Node& other = *scene->Find("Other");
    Flier& kept = node->AddComponent<Flier>();
    Node& doomedNode = scene->Find("Parent")->AddChild("Doomed");
    Flier& doomed = doomedNode.AddComponent<Flier>();
    // Both tweens move the same node and end after 12 frames; they differ only in the component
    // that receives the callback.
    Tween::MoveTo(other, {5, 0, 0}, 0.2f).OnComplete(kept, &Flier::Land);
    Tween::MoveTo(other, {5, 0, 0}, 0.2f).OnComplete(doomed, &Flier::Land);
    Frame::Steps(3);
    // After the next frame the doomed reference dangles, so the test reads only kept.landed from
    // here on.
    doomedNode.Destroy();
    Frame::Steps(30);
    EXPECT_EQ(kept.landed, 1);
    EXPECT_EQ(Tween::runningCount(), 0u) << "the tween itself ran to its end";
}

TEST_F(TweenTest, PathMovesAlongTheSmoothedCurveToTheLastPoint) {
    // The node starts far from the first point, which shows that the path begins at points[0] and
    // not where the node stands.
    node->SetPosition({0, 0, 0});
    const std::vector<Vec3> points{{100, 0, 0}, {101, 1, 0}, {102, 0, 0}};
    bool done = false;
    Tween::MovePath(*node, points, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frame::Step();
    // One frame is already 1/30 of the path, so the node has left the first point a little; hence
    // the wide tolerance.
    ExpectNear(node->position(), {100, 0, 0}, 0.1f);  // jumped to the start
    Frame::Steps(14);
    ExpectNear(node->position(), {101, 1, 0}, 0.02f);  // symmetric curve: half way is the apex
    Frame::Steps(15);
    EXPECT_TRUE(done);
    ExpectNear(node->position(), {102, 0, 0}, 1e-4f);
}

}  // namespace
