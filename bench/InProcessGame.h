/*
 * Builds an application with the game's scenes and driver commands registered, then steers it by
 * command lines passed to Run. The constructor leaves the game at the level its command asked for,
 * so a benchmark can start timing right away. OffscreenDraw is separate from the game and is
 * handed the scene manager to draw. ReportFrameTimes turns the frame times a benchmark collected
 * into counters on its state.
 */
#pragma once
// The game built in-process on the headless backend, for benchmarks that time single frames;
// plus an optional 720 x 1280 software renderer that draws each frame as a window would.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/GameCommands.h"
#include "driver/GameState.h"
#include "engine/anim/Tween.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "scenes/GameScene.h"
#include "scenes/GameSession.h"
#include "scenes/SceneRegistry.h"

struct InProcessGame {
    std::filesystem::path dataDir;
    GameSession session;
    GameState state;
    // Declared last so that it is destroyed before session and state, which the registered scenes
    // and commands were given.
    std::unique_ptr<engine::Application> app;

    // dataName: a folder under the temporary directory, emptied before and after.
    InProcessGame(const std::string& dataName, const std::string& levelCommand) {
        engine::Log::SetEcho(false);
        dataDir = std::filesystem::temp_directory_path() / dataName;
        std::filesystem::remove_all(dataDir);
        engine::CommandLine cl;
        cl.headless = true;
        cl.dataDir = dataDir.string();
        cl.assetsDir = HARF_BUILD_ASSETS;
        app = std::make_unique<engine::Application>(cl);
        app->SetBackend(engine::SdlBackend::Create(true, {}));
        RegisterGameScenes(app->scenes(), session);
        RegisterGameCommands(app->driver(), session, state);
        // Scenes must be registered before the first one loads, and the commands before Run can
        // use them.
        app->LoadFirstScene();
        Run(levelCommand);
    }
    ~InProcessGame() {
        // Scenes go while the application that owns them still exists; tweens and scheduled work
        // are global, so they are cleared to keep them from reaching the next game.
        app->scenes().UnloadAll();
        engine::Tween::Clear();
        engine::Scheduler::Clear();
        app.reset();
        std::filesystem::remove_all(dataDir);
    }
    void Run(const std::string& line) {
        auto answer = app->driver().Execute(line);
        // A command without an answer counts as success; only an answer whose ok is false throws.
        if (answer && !(*answer)["ok"].get<bool>())
            throw std::runtime_error(line + ": " + answer->dump());
    }
};

// A software renderer into a 720 x 1280 surface; inactive (draws nothing) when not wanted.
class OffscreenDraw {
  public:
    explicit OffscreenDraw(bool wanted) {
        if (!wanted) return;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        soft_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (soft_) renderer_ = std::make_unique<engine::Renderer>(soft_);
    }
    ~OffscreenDraw() {
        // Reverse order of creation: each object draws through the next one, so the surface goes
        // last.
        renderer_.reset();
        if (soft_) SDL_DestroyRenderer(soft_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    OffscreenDraw(const OffscreenDraw&) = delete;
    OffscreenDraw& operator=(const OffscreenDraw&) = delete;

    void Draw(engine::SceneManager& scenes) {
        if (renderer_) renderer_->Draw(scenes, 720, 1280);
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* soft_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

// Frame-time percentiles as benchmark counters.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double> micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["frame_p50_us"] = micros[micros.size() / 2];
    // The index rounds down and stays below the size: 200 samples read index 198, while 100 or
    // fewer read the largest.
    state.counters["frame_p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["frames"] = static_cast<double>(micros.size());
}
