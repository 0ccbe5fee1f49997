/*
 * Drives whole frames of a headless Application and checks what ran, in which order, and what
 * survives an exception. A recording backend, a component and a few callbacks append to one
 * journal, which the first test compares with the exact expected sequence. The second test counts
 * calls around components that throw, and the last checks which data folder is chosen from the
 * environment. Time, frame, scheduler and input state is process-wide, so the frame tests reset it
 * before building their Application.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/Tween.h"
#include "engine/app/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Shared by the backend, the component and the scene's callbacks, so that their entries interleave
// in true call order. It outlives a test and must be cleared before use.
std::vector<std::string> journal;

// Records where the platform steps fall and feeds one queued press per poll.
class RecordingBackend : public Backend {
  public:
    std::optional<Vec2> pressAt;
    std::optional<bool> pause;
    void PollEvents(EventSink& input) override {
        journal.push_back("poll");
        // Down and up arrive in the same poll, which makes a whole click within one frame.
        // Resetting pressAt keeps later polls from repeating it.
        if (pressAt) {
            input.InjectPointerDown(*pressAt);
            input.InjectPointerUp(*pressAt);
            pressAt.reset();
        }
    }
    bool quitRequested() const override { return false; }
    void Render(SceneManager&) override { journal.push_back("render"); }
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "none";
        return false;
    }
    bool isHeadless() const override { return true; }
    int screenWidth() const override { return 360; }  // half the reference size
    int screenHeight() const override { return 640; }
    // Hands the change over once and leaves nothing behind, so one setting of pause yields one
    // callback.
    std::optional<bool> TakePauseChange() override { return std::exchange(pause, std::nullopt); }
};

// Writes one entry for each callback it receives; its coroutine adds two more per frame, one at
// each of its resume points.
class Stages : public Component {
  public:
    void Start() override { StartRoutine(Loop()); }
    void Update() override {
        // Shows that the press was offered to the UI before components update, so gameplay code
        // can already tell that the pointer is taken.
        journal.push_back(Input::Main().pointerClaimedByUi() ? "update (ui has pointer)"
                                                             : "update");
    }
    void LateUpdate() override { journal.push_back("late"); }
    void OnApplicationPause(bool paused) override {
        journal.push_back(paused ? "pause" : "resume");
    }
    void OnDestroy() override { journal.push_back("destroy"); }
    Routine Loop() {
        // Has no exit of its own; it stops when its component is destroyed.
        for (;;) {
            co_await NextFrame();
            journal.push_back("routine");
            co_await EndOfFrame();
            journal.push_back("end of frame");
        }
    }
};

TEST(ApplicationTest, OneFrameRunsItsStagesInLoopOrder) {
    Time::Reset();
    Frame::Reset();
    Scheduler::Clear();
    Input::Main().Reset();
    UiPointer::Reset();
    Log::SetEcho(false);
    journal.clear();
    const auto dir = std::filesystem::temp_directory_path() / "harf-app-test";
    CommandLine cl;
    cl.headless = true;
    cl.dataDir = dir.string();
    Application app(cl);
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, since app owns the backend afterwards. The object itself stays where
    // it is, so the reference holds while app keeps it.
    RecordingBackend& b = *backend;
    app.SetBackend(std::move(backend));
    app.scenes().RegisterScene(0, "Loop", [](Scene& s) {
        Node& canvas = s.CreateRoot("Canvas");
        canvas.AddComponent<Canvas>();
        Node& button = canvas.AddChild("Button");
        button.AddComponent<Image>();
        button.AddComponent<Button>().onClick.AddForever([] { journal.push_back("click"); });
        Node& host = s.CreateRoot("Host");
        host.AddComponent<Stages>();
        Tween::Value(
            host, 0, 1, [](float) { journal.push_back("tween"); }, 10);
    });
    app.LoadFirstScene();
    app.Step();
    // The first frame's entries are dropped, so that only a settled frame is compared.
    journal.clear();

    b.pressAt = Vec2{180, 320};  // the screen's centre is the canvas's centre: the button
    app.Step();
    EXPECT_THAT(journal, ElementsAre("poll", "click", "update (ui has pointer)", "routine", "tween",
                                     "late", "render", "end of frame"));
    journal.clear();
    b.pause = true;
    // Destroyed before the step, yet the host still gets its pause, update, routine and late
    // calls; "destroy" comes last, after the end of the frame. The tween bound to it is already
    // gone from the list.
    app.scenes().Find("Host")->Destroy();
    app.Step();
    EXPECT_THAT(journal, ElementsAre("poll", "pause", "update", "routine", "late", "render",
                                     "end of frame", "destroy"));
    std::filesystem::remove_all(dir);
}

// Throws from the phase it is told to, once.
class Thrower : public Component {
  public:
    bool inStart = false, inUpdate = false;
    int updates = 0;
    void Start() override {
        if (inStart) throw std::runtime_error("start went wrong");
    }
    void Update() override {
        // Counted before the throw, so a call that fails is still included in the total.
        ++updates;
        // The flag is cleared as it is read, so only the first update throws and the second frame
        // runs normally.
        if (std::exchange(inUpdate, false)) throw std::runtime_error("update went wrong");
    }
};

class Counter : public Component {
  public:
    int updates = 0, lates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};

// A and B both throw in the first frame, one from Start and one from Update. C is created after
// them, so its full counts show that neither exception cut the frame short.
TEST(ApplicationTest, AnExceptionOutOfAFrameIsLoggedWithItsSceneAndTheGameGoesOn) {
    Frame::Reset();
    Scheduler::Clear();
    Input::Main().Reset();
    Log::SetEcho(false);
    Log::Clear();
    CommandLine cl;
    cl.headless = true;
    cl.dataDir = (std::filesystem::temp_directory_path() / "harf-app-test").string();
    Application app(cl);
    app.SetBackend(std::make_unique<RecordingBackend>());
    app.scenes().RegisterScene(0, "Faulty", [](Scene& s) {
        s.CreateRoot("A").AddComponent<Thrower>().inStart = true;
        s.CreateRoot("B").AddComponent<Thrower>().inUpdate = true;
        s.CreateRoot("C").AddComponent<Counter>();
    });
    app.LoadFirstScene();
    EXPECT_NO_THROW(app.Step());
    EXPECT_NO_THROW(app.Step());
    EXPECT_TRUE(Log::Contains("Exception in a frame of scene Faulty: start went wrong"));
    EXPECT_TRUE(Log::Contains("update went wrong"));
    // Two exceptions, one fault: both messages are in the log, but the count rises once for the
    // phase.
    EXPECT_EQ(app.faults(), 1) << "both in the first frame's update phase";
    // The others had every call of both frames.
    const auto* counter = app.scenes().Find("C")->GetComponent<Counter>();
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(counter->lates, 2);
    // The call that threw plus the one in the next frame.
    EXPECT_EQ(app.scenes().Find("B")->GetComponent<Thrower>()->updates, 2);
}

// The XDG rule: a relative XDG_DATA_HOME is ignored, or the data folder, and the player's
// progress in it, would change with the folder the game was started from.
TEST(ApplicationTest, DefaultDataFolderFollowsXdgAndIgnoresARelativeOne) {
    const auto home = std::filesystem::temp_directory_path() / "harf-app-home";
    const char* savedHome = std::getenv("HOME");
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate what getenv returned. The two pointers serve below only
    // to tell whether the variable was set.
    const std::string oldHome = savedHome ? savedHome : "", oldXdg = savedXdg ? savedXdg : "";
    ::setenv("HOME", home.c_str(), 1);
    // A relative and an empty value both fall back to .local/share under HOME; only the absolute
    // one is used, with harf appended.
    const struct {
        std::string xdg;
        std::filesystem::path expected;
    } cases[] = {{"relative/share", home / ".local/share/harf"},
                 {"", home / ".local/share/harf"},
                 {(home / "xdg").string(), home / "xdg/harf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg);
        ::setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        CommandLine cl;
        cl.headless = true;
        // dataDir is left unset, so the default is worked out anew from the environment for each
        // case.
        Application app(cl);
        EXPECT_EQ(Paths::PersistentDataPath(), c.expected.string());
    }
    // A variable that was not set before is removed again, as an empty value is not the same as
    // none.
    savedHome ? ::setenv("HOME", oldHome.c_str(), 1) : ::unsetenv("HOME");
    savedXdg ? ::setenv("XDG_DATA_HOME", oldXdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    // With an error code, a failed clean-up does not throw out of the test.
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
}

}  // namespace
