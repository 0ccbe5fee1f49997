#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <time.h>

#include "engine/app/FramePacer.h"
#include "engine/app/NullBackend.h"
#include "engine/app/StopSignals.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AdNetworks.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrivateFile.h"
#include "engine/platform/Purchases.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"

namespace engine {

Application* Application::instance = nullptr;

namespace {

// Counts only the time this thread was actually running, so waiting and sleeping do not show up in
// it.
double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

std::string DefaultDataDir() {
    // Only an absolute one, as the XDG rules ask: a relative one would move the player's
    // progress with the folder the game was started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/harf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/harf";
    return "harf-data";
}

}  // namespace

Application::Application(CommandLine options)
    : options_(std::move(options)),
      scenes_(std::make_unique<SceneManager>()),
      backend_(std::make_unique<NullBackend>()),
      events_(Input::Main()) {
    if (!instance) instance = this;
    SceneManager::instance = scenes_.get();
    const std::string dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    // Made for the player alone; the folder named may itself be a link, what lies in it may not.
    if (std::string error; !PrivateFile::MakeFolder(dataDir, error, true))
        Log::Error("Cannot create the data folder " + dataDir + ": " + error);
    Paths::SetPersistentDataPath(dataDir);
    if (!options_.assetsDir.empty()) Paths::SetAssetsPath(options_.assetsDir);
    if (options_.seed) Random::Default().Seed(*options_.seed);
    driver_ = std::make_unique<ScriptDriver>(*this);
}

Application::~Application() {
    // Scenes go first, while the driver, the backend and both instance pointers still exist for
    // whatever the unloading runs.
    scenes_->UnloadAll();
    driver_.reset();
    if (SceneManager::instance == scenes_.get()) SceneManager::instance = nullptr;
    if (instance == this) instance = nullptr;
}

Input& Application::input() {
    return Input::Main();
}

void Application::SetBackend(std::unique_ptr<Backend> backend) {
    // Null selects the do-nothing backend, so backend_ can be dereferenced everywhere without a
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

bool Application::quitRequested() const {
    return quitRequested_ || StopSignals::received() || backend_->quitRequested();
}

void Application::SetPaused(bool paused) {
    Frame::SetApplicationPaused(paused);
}

void Application::Step(float realSeconds) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMicros();
    Frame::Begin(backend_->isHeadless() ? Time::kFixedStep : std::clamp(realSeconds, 0.0f, 0.1f));
    Input& in = input();
    backend_->PollEvents(events_);
    in.BeginFrame();
    // A full-screen advert owns the back key: nothing under it pauses, closes or quits.
    if (!AdNetworks::Simulated().showingKind().empty()) in.TakeBack();
    // So does the store's purchase sheet, over the shop: the back key cancels the purchase, as
    // a store's own sheet does, and the shop under it stays open.
    if (in.GetBackDown() && Purchases::Simulated().Cancel()) in.TakeBack();
    if (auto pause = backend_->TakePauseChange()) SetPaused(*pause);
    // The UI sees the pointer first; gameplay reads whether it took it.
    const Vec2 screen{static_cast<float>(backend_->screenWidth()),
                      static_cast<float>(backend_->screenHeight())};
    const bool claimed = UiPointer::Process(in.GetPointerDown(), in.GetPointer(), in.GetPointerUp(),
                                            Canvas::ScreenToCanvas(in.pointerPosition(), screen));
    in.SetPointerClaimedByUi(claimed);
    // An exception out of a component is logged with the scene it came from; the frame goes
    // on with its next phase and the game with its next frame.
    const auto guarded = [this](auto&& phase) {
        try {
            phase();
        } catch (const std::exception& e) {
            ReportFault("Exception in a frame of scene " + SceneName() + ": " + e.what());
        } catch (...) {
            ReportFault("Unknown exception in a frame of scene " + SceneName());
        }
    };
    guarded([] { Frame::Update(); });
    guarded([] { Frame::RunRoutines(); });
    guarded([] { Frame::LateUpdate(); });
    guarded([this] { backend_->Render(*scenes_); });
    guarded([] { Frame::EndOfFrame(); });
    guarded([] { Frame::Flush(); });
    frameStats_.Add(ThreadCpuMicros() - cpuStart, std::chrono::duration<double, std::micro>(
                                                      std::chrono::steady_clock::now() - wallStart)
                                                      .count());
}

void Application::Steps(int count) {
    for (int i = 0; i < count && !StopSignals::received(); ++i) Step();
}

int Application::stopSignal() {
    return StopSignals::received();
}

void Application::HoldStopSignals() {
    StopSignals::Hold();
}

bool Application::LoadFirstScene() {
    // Build indices may have gaps, so they are tried upwards from 0 to 999 and the first
    // registered one is used.
    for (int index = 0; index < 1000; ++index)
        if (scenes_->HasScene(index)) {
            scenes_->LoadScene(index);
            // Performs the load now instead of leaving it to the end of a frame, so the first Step
            // already has its scene.
            scenes_->ApplyPendingLoad();
            return true;
        }
    Log::Error("No scene registered");
    return false;
}

int Application::Run() {
    const StopSignals signals(backend_->isHeadless() && options_.script == "-");
    LoadFirstScene();
    const auto result = [this](int code) {
        if (const int signal = StopSignals::received()) {
            Log::Info("Quit on signal " + std::to_string(signal));
            return 128 + signal;
        }
        return faults_ > 0 ? kFaultExitCode : code;
    };
    if (!options_.script.empty()) {
        if (options_.script == "-") return result(driver_->Run(std::cin, std::cout));
        // A folder opens as a stream that reads as empty: a script of no commands, all passed.
        std::error_code ec;
        std::ifstream file;
        if (!std::filesystem::is_directory(options_.script, ec)) file.open(options_.script);
        if (!file.is_open()) {
            std::cerr << "cannot read the script " << options_.script << "\n";
            return 2;
        }
        return result(driver_->Run(file, std::cout));
    }
    using Clock = std::chrono::steady_clock;
    FramePacer pacer(std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(backend_->refreshInterval())),
                     backend_->vsync());
    auto last = Clock::now();
    while (!quitRequested()) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(dt);
        // An idle window should not burn a core: wait for the next refresh.
        const auto wait = pacer.WaitAfterFrame(now, Clock::now());
        if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
    }
    return result(0);
}

std::string Application::SceneName() const {
    const Scene* scene = scenes_->activeScene();
    return scene ? scene->name() : std::string("(no scene)");
}

void Application::ReportFault(const std::string& what) {
    ++faults_;
    Log::Error(what);
}

}  // namespace engine
