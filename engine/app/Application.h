#pragma once

#include <functional>
#include <memory>

#include "engine/app/CommandLine.h"
#include "engine/app/FrameStats.h"
#include "engine/app/InputEvents.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Backend.h"

namespace engine {

// The main loop. One frame: poll input -> UI pointer dispatch -> Update -> routines, tweens
// and animators -> LateUpdate -> render -> end-of-frame routines -> deferred destroys and
// scene loads. Headless frames are fixed 1/60 s steps; windowed frames use the real time
// (capped at 0.1 s per frame) and are paced to the display refresh.
class Application {
  public:
    static Application* instance;

    // Applies the command line: paths, seed; the backend defaults to a do-nothing one.
    explicit Application(CommandLine options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const CommandLine& options() const { return options_; }
    SceneManager& scenes() { return *scenes_; }
    ScriptDriver& driver() { return *driver_; }
    Input& input();
    // The input as the backend delivers events to it.
    EventSink& events() { return events_; }
    Backend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<Backend> backend);
    // CPU and wall time of the recent frames (Step), for the driver's perf command.
    FrameStats& frameStats() { return frameStats_; }

    // Loads the first registered scene (lowest build index), then runs the script when one is
    // given (returning the driver's exit code), otherwise frames until quit. After a fault the
    // exit code is kFaultExitCode; stopped by a signal, 128 + its number.
    int Run();
    // One frame; headless always 1/60 s, otherwise the given real time.
    void Step(float realSeconds = 1.0f / 60.0f);
    void Steps(int count);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const;
    // SIGINT, SIGTERM or SIGHUP once Run has started: the number of the last one, else 0.
    static int stopSignal();
    // First thing in main, before any thread starts: the threads started later never take those
    // signals (their reads and waits go on undisturbed), and Run lets them through to the main
    // thread alone; one sent before is held until then.
    static void HoldStopSignals();

    // Something went wrong that the player was told about or that ended a frame early (level
    // data that cannot be used, an exception out of a frame): logged as an error, and a run
    // that had one exits with kFaultExitCode.
    void ReportFault(const std::string& what);
    int faults() const { return faults_; }
    static constexpr int kFaultExitCode = 3;

    // OnApplicationPause for every component.
    void SetPaused(bool paused);

    // Starts the first scene and performs the load (Run does this).
    bool LoadFirstScene();

  private:
    std::string SceneName() const;

    CommandLine options_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<ScriptDriver> driver_;
    FrameStats frameStats_;
    InputEvents events_;
    bool quitRequested_ = false;
    int faults_ = 0;
};

}  // namespace engine
