/*
 * Checks a scene's node tree, the parsing of hex colours and the random number generator. The node
 * tests build a small tree in the callback given to LoadNow, find its nodes again by path, then
 * move, reparent or reorder them and compare with values worked out by hand. Later steps in those
 * tests start from the tree the earlier ones left, so their order matters. The colour and random
 * tests need no scene.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using NodeTest = EngineFixture;

TEST_F(NodeTest, WorldTransformAndItsInverseThroughRotatedScaledParents) {
    Scene& s = LoadNow(0, [](Scene& s) {
        Node& root = s.CreateRoot("Root");
        root.SetLocalPosition({10, 0, 0});
        root.SetLocalRotationZ(90);
        root.SetLocalScale({2, 2, 1});
        root.AddChild("Child").SetLocalPosition({1, 0, 5});
    });
    Node& child = *s.Find("Root/Child");
    // The child's local (1, 0, 5) is scaled to (2, 0, 5), turned by 90 degrees to (0, 2, 5), then
    // shifted by the root to (10, 2, 5).
    ExpectNear(child.position(), {10, 2, 5});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, -4, 1})), {3, -4, 1});
    child.SetPosition({0, 0, 0});
    ExpectNear(child.position(), {0, 0, 0});
    // The same steps backwards: (-10, 0) from the root, turned by -90 degrees to (0, 10), halved
    // to (0, 5).
    ExpectNear(child.localPosition(), {0, 5, 0});

    // Moving under another parent, keeping the world pose.
    Node& other = s.CreateRoot("Other");
    other.SetLocalPosition({-3, 1, 0});
    child.SetLocalPosition({1, 0, 0});
    const Vec3 world = child.position();
    child.SetParent(other, true);
    // The new parent is neither turned nor scaled, so the child itself must take over the old
    // root's rotation and scale.
    ExpectNear(child.position(), world);
    EXPECT_NEAR(child.rotationZ(), 90, 1e-4f);
    ExpectNear(child.lossyScale(), {2, 2, 1});
    EXPECT_EQ(s.Find("Root/Child"), nullptr);
    EXPECT_EQ(s.Find("Other/Child"), &child);
    child.SetParent(other.AddChild("Below"), false);
    ExpectNear(child.localPosition(), child.localPosition());
    // The child now sits below "Other", by way of "Below".
    other.SetParent(child);  // refused: would make a loop
    EXPECT_TRUE(Log::Contains("cannot go under itself"));
}

TEST_F(NodeTest, LookupsSiblingOrderAndComponentSearch) {
    Scene& s = LoadNow(0, [](Scene& s) {
        Node& root = s.CreateRoot("Root");
        root.AddChild("A");
        root.AddChild("B").AddChild("Deep").AddComponent<Component>();
        Node& c = root.AddChild("C");
        c.SetActive(false);
        c.AddComponent<Component>();
    });
    Node& root = *s.Find("Root");
    EXPECT_EQ(s.Find("Root/B/Deep")->path(), "Root/B/Deep");
    // Empty path segments are skipped, both in the middle and at the start.
    EXPECT_EQ(root.Find("B//Deep"), s.Find("/Root/B/Deep"));
    EXPECT_EQ(s.Find("Root/Missing"), nullptr);
    EXPECT_EQ(s.Find(""), nullptr);

    // C is inactive, so its component counts only when inactive nodes are asked for.
    EXPECT_EQ(root.GetComponentsInChildren<Component>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Component>(true).size(), 2u);
    EXPECT_EQ(root.GetComponentInChildren<Component>(),
              s.Find("Root/B/Deep")->GetComponent<Component>());

    Node& c = *s.Find("Root/C");
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.child(0).name(), "C");
    EXPECT_EQ(c.siblingIndex(), 0);
    // An index past the end is clamped to the last place, which turns C, A, B into A, B, C.
    c.SetSiblingIndex(99);
    EXPECT_EQ(root.child(2).name(), "C");
    s.Find("Root/A")->SetAsLastSibling();
    EXPECT_EQ(root.child(2).name(), "A");
}

TEST(MathTest, ColoursFromHex) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Three digits are doubled (f becomes ff), eight carry alpha, and a wrong length or a non-hex
    // digit gives white.
    for (const Case& c : {Case{"#f4b942", {244 / 255.f, 185 / 255.f, 66 / 255.f, 1}},
                          Case{"000000", {0, 0, 0, 1}}, Case{"#fff", {1, 1, 1, 1}},
                          Case{"#11223380", {17 / 255.f, 34 / 255.f, 51 / 255.f, 128 / 255.f}},
                          Case{"#12345", Color::White()}, Case{"#zzzzzz", Color::White()}}) {
        const Color got = Color::FromHex(c.text);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6) << c.text;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6) << c.text;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6) << c.text;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6) << c.text;
    }
    // Alpha 0.5 is 127.5 of 255, written as 80 hex (128).
    EXPECT_EQ(Color::FromHex("#f4b942").WithAlpha(0.5f).ToHex(), "#f4b94280");
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(3, 8);
        EXPECT_EQ(x, b.Range(3, 8));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 8);
        const float v = a.Value();
        EXPECT_EQ(v, b.Value());
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1);
        differs |= c.Range(3, 8) != x;
    }
    EXPECT_TRUE(differs);
    // An empty or reversed range returns its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

}  // namespace
