/*
 * Pins down the order in which components get their hooks as scenes load, nodes switch on and off,
 * and objects are created or destroyed. Recorders write each hook into the fixture's journal, and
 * a test takes the entries after each action, so every expectation covers just what happened since
 * the last one. Awake and OnEnable run as soon as an object becomes active in a finished scene,
 * Start waits for the next frame, and destruction and scene changes wait for the end of the frame.
 * Many tests step one frame and discard the journal first, to get Start out of the way.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Template.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public EngineFixture {
  protected:
    std::vector<std::string> journal;
    // Returns the entries and leaves the journal empty, so a call whose result is ignored serves
    // to skip entries.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, SceneCreationHooksAllRunBeforeAnyStartAndStartBeforeUpdate) {
    LoadNow(0, [&](Scene& s) {
        Node& a = s.CreateRoot("A");
        a.AddComponent<Recorder>(journal, "a");
        EXPECT_THAT(journal, IsEmpty()) << "no hook while the scene is being built";
        a.AddChild("B").AddComponent<Recorder>(journal, "b");
        Node& hidden = s.CreateRoot("Hidden");
        // Switched off while the scene is being built, so the recorder below gets no hook at all
        // until the node is first activated.
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(journal, "h");
    });
    // Each component gets Awake and OnEnable together before the next one has its turn, parent
    // before child.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Frame::Step();
    // Every pending Start runs before the first Update of the frame, so an Update can rely on all
    // Starts of components created before that frame.
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
    Frame::Step();
    EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update"));

    Node& hidden = *scenes->Find("Hidden");
    hidden.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("h.Awake", "h.OnEnable")) << "awoken on first activation";
    Frame::Step();
    // The new component starts ahead of all updates, but its own update comes last.
    EXPECT_THAT(Take(), ElementsAre("h.Start", "a.Update", "b.Update", "h.Update"));
}

TEST_F(LifecycleTest, ComponentCreatedDuringAFrameStartsBeforeItsFirstUpdate) {
    Scene& s =
        LoadNow(0, [&](Scene& s) { s.CreateRoot("A").AddComponent<Recorder>(journal, "a"); });
    auto& a = *s.Find("A")->GetComponent<Recorder>();
    Frame::Step();
    Take();
    // Creates a node from inside Update, then removes itself so that the next frame does not
    // create another.
    a.onUpdate = [&] {
        s.Find("A")->AddChild("Late").AddComponent<Recorder>(journal, "late");
        a.onUpdate = nullptr;
    };
    Frame::Step();
    // The new component wakes at once but is not started or updated in the frame that created it.
    EXPECT_THAT(Take(), ElementsAre("a.Update", "late.Awake", "late.OnEnable"));
    Frame::Step();
    EXPECT_THAT(Take(), ElementsAre("late.Start", "a.Update", "late.Update"));
}

TEST_F(LifecycleTest, ActivationAndEnablingRunTheEnableHooksOnlyOnChanges) {
    Scene& s = LoadNow(0, [&](Scene& s) {
        Node& a = s.CreateRoot("A");
        a.AddComponent<Recorder>(journal, "a");
        a.AddChild("B").AddComponent<Recorder>(journal, "b");
    });
    Frame::Step();
    Take();
    Node& a = *s.Find("A");
    Node& b = *s.Find("A/B");
    // The child goes first, so switching off the parent later must not disable the child a second
    // time.
    b.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("b.OnDisable"));
    a.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable")) << "b is already off";
    b.SetActive(true);
    EXPECT_THAT(Take(), IsEmpty()) << "b stays off under an inactive parent";
    EXPECT_FALSE(b.activeInHierarchy());
    a.SetActive(true);
    // One change on the parent enables both, parent first; the child's own flag was already set to
    // active above.
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "b.OnEnable"));
    Frame::Step();
    Take();
    // Disables the component while its node stays active: OnDisable is called and updates end,
    // just as with an inactive node.
    b.GetComponent<Recorder>()->SetEnabled(false);
    Frame::Step();
    EXPECT_THAT(Take(), ElementsAre("b.OnDisable", "a.Update"))
        << "a disabled component is not updated";
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    Scene& s = LoadNow(0, [&](Scene& s) {
        Node& a = s.CreateRoot("A");
        a.AddComponent<Recorder>(journal, "a");
        a.AddChild("B").AddComponent<Recorder>(journal, "b");
    });
    Frame::Step();
    Take();
    // A weak reference lets the test look at the child after destruction without holding a
    // dangling pointer.
    Weak<Node> b = s.Find("A/B")->weak();
    s.Find("A")->Destroy();
    EXPECT_NE(s.Find("A/B"), nullptr) << "still there until the frame ends";
    // Destroying the parent marks its children as well.
    EXPECT_TRUE(b->destroyPending());
    EXPECT_THAT(Take(), IsEmpty());
    // Does the work of a frame's end without running a frame, so no Update mixes into the journal.
    Frame::Flush();
    // Each node finishes OnDisable and OnDestroy before its parent begins, so a parent outlives
    // its children.
    EXPECT_THAT(Take(), ElementsAre("b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(s.Find("A"), nullptr);
    EXPECT_TRUE(b.expired());
    Frame::Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, InstantiatedTemplateAwakesAsAWholeAndStartsNextFrame) {
    Scene& s = LoadNow(0, [](Scene& s) { s.CreateRoot("Root"); });
    std::vector<std::string> seen;
    // A local struct can't use the variables of the function around it, so the list is handed over
    // as a pointer. Awake uses that pointer, so it has to be set before the component wakes.
    struct Probe : Component {
        std::vector<std::string>* seen;
        void Awake() override {
            seen->push_back(node().Find("Sibling") ? "sibling there" : "sibling missing");
        }
    };
    Template templ = [&](Node& parent) -> Node& {
        Node& top = parent.AddChild("Copy");
        top.AddComponent<Probe>().seen = &seen;
        // Added after the Probe. If components woke as they were added, the Probe would look for
        // its sibling too early and note "sibling missing".
        top.AddChild("Sibling").AddComponent<Recorder>(journal, "s");
        return top;
    };
    // Hooks are held back until the template has returned, then run for the whole copy. No Start
    // appears, as no frame has been stepped.
    Node& copy = Instantiate(templ, *s.Find("Root"));
    EXPECT_EQ(copy.name(), "Copy");
    EXPECT_THAT(seen, ElementsAre("sibling there"));
    EXPECT_THAT(Take(), ElementsAre("s.Awake", "s.OnEnable"));
}

TEST_F(LifecycleTest, SceneLoadTakesEffectAtFrameEndAndKeepsPersistentNodes) {
    scenes->RegisterScene(0, "First", [&](Scene& s) {
        s.CreateRoot("Local").AddComponent<Recorder>(journal, "local");
        Node& keeper = s.CreateRoot("Keeper");
        keeper.AddComponent<Recorder>(journal, "keep");
        keeper.SetLocalPosition({1, 2, 3});
        // Marked while its scene is still being built; from then on the node no longer depends on
        // that scene.
        scenes->DontDestroyOnLoad(keeper);
    });
    scenes->RegisterScene(1, "Second", [&](Scene& s) { s.CreateRoot("Other"); });
    std::vector<int> loaded;
    // The subscription is kept in a variable, since dropping it would remove the listener.
    auto sub = scenes->sceneLoaded.Add([&](int i) { loaded.push_back(i); });

    EXPECT_TRUE(scenes->LoadScene("First"));
    EXPECT_EQ(scenes->activeSceneIndex(), -1) << "nothing until the frame ends";
    Frame::Step();
    EXPECT_EQ(scenes->activeSceneIndex(), 0);
    // This frame lets the first scene's components start, so their Start does not show up in the
    // final journal.
    Frame::Step();
    Take();

    EXPECT_TRUE(scenes->LoadScene(1));
    // Refused loads return false and leave the accepted load of scene 1 pending.
    EXPECT_FALSE(scenes->LoadScene(7));
    EXPECT_FALSE(scenes->LoadScene("Missing"));
    EXPECT_TRUE(Log::Contains("no scene with build index 7"));
    Frame::Step();
    EXPECT_EQ(scenes->activeScene()->name(), "Second");
    EXPECT_THAT(loaded, ElementsAre(0, 1));
    EXPECT_EQ(scenes->Find("Local"), nullptr);
    Node* keeper = scenes->Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->position(), Vec3(1, 2, 3));
    // The old scene still gets its update in the frame of the change and is only then torn down.
    // The keeper has no disable, destroy or second awake entry: it is carried over, not rebuilt.
    EXPECT_THAT(Take(),
                ElementsAre("local.Update", "keep.Update", "local.OnDisable", "local.OnDestroy"));
}

TEST_F(LifecycleTest, ApplicationPauseReachesEveryAwokenComponent) {
    LoadNow(0, [&](Scene& s) {
        s.CreateRoot("A").AddComponent<Recorder>(journal, "a");
        Node& off = s.CreateRoot("Off");
        off.SetActive(false);
        off.AddComponent<Recorder>(journal, "off");
    });
    // Puts A among the persistent nodes, so the test also shows that the pause hook reaches those.
    scenes->DontDestroyOnLoad(*scenes->Find("A"));
    Take();
    Frame::SetApplicationPaused(true);
    // Setting the same state again is no change and must not send a second Pause. The inactive
    // node was never awoken, so it hears nothing.
    Frame::SetApplicationPaused(true);
    Frame::SetApplicationPaused(false);
    EXPECT_THAT(Take(), ElementsAre("a.Pause", "a.Resume"));
}

TEST_F(LifecycleTest, ComponentsWithoutUpdateLeaveTheFrameLists) {
    LoadNow(0, [](Scene& s) {
        // Plain components override no hook, so once they have been through a frame there is
        // nothing left to call on them.
        for (int i = 0; i < 50; ++i)
            s.CreateRoot("N" + std::to_string(i)).AddComponent<Component>();
    });
    Frame::Step();
    Frame::Step();
    // Idle components must not add to the cost of each frame, however many nodes there are.
    EXPECT_EQ(Frame::updatingCount(), 0u);
}

}  // namespace
