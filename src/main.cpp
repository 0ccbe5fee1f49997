#include <iostream>
#include <memory>

#include "driver/GameCommands.h"
#ifdef HARF_DEMO_SCENES
#include "driver/DemoScenes.h"
#endif
#include "driver/GameState.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/InstallLayout.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PrefsCipher.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/ComposeCache.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SessionBus.h"
#include "harf/ContentDigest.h"
#include "scenes/GameSession.h"
#include "scenes/SceneRegistry.h"

int main(int argc, char** argv) {
    engine::Application::HoldStopSignals();
    std::string error;
    engine::CommandLine options = engine::CommandLine::Parse(argc, argv, error);
    if (!error.empty()) {
        std::cerr << "harf: " << error << "\n" << engine::CommandLine::Usage("harf");
        return 2;
    }
    if (options.help) {
        std::cout << engine::CommandLine::Usage("harf");
        return 0;
    }
    if (options.version) {
        std::cout << "harf " << HARF_VERSION << " (content " << HARF_CONTENT_DIGEST << ")\n";
        return 0;
    }
    if (options.assetsDir.empty())
        options.assetsDir = engine::InstallLayout::AssetsFor(engine::InstallLayout::ExecutableDir(),
                                                             HARF_DEFAULT_ASSETS);

    // The session outlives the application's scenes, and on leaving main waits for the
    // threads it started before the crypto library could be torn down under them.
    engine::PrefsCipher::SkipTeardownAtExit();
    GameSession session;
    GameState state;  // the driver's "state" sections
    // The data folder first (the application sets it), then the level database's key, derived
    // on its own thread while the window, fonts and audio start.
    engine::Application app(options);
    // A window's environment before any thread starts (it sets variables), then the
    // preference file, read on a thread of its own while the window's video starts.
    if (!options.headless) {
        engine::ComposeCache::Prepare(engine::Paths::PersistentDataPath());
        engine::SessionBus::AvoidHopelessLaunch();
        engine::PreferenceStore::OpenAhead();
    }
    session.database.PrepareKey();
    session.database.StageCopy();
    // Then the window, so that a missing display fails fast and plainly.
    std::string windowError;
    auto backend = engine::SdlBackend::Create(options.headless, {}, &windowError);
    if (!backend) {
        std::cerr << "harf: no display: " << windowError << "; use --headless\n";
        engine::PreferenceStore::SaveInstance();  // waits for the file opened ahead
        return 1;
    }
    // A scripted run must never start a browser or mail client on the machine running it.
    if (options.headless)
        engine::UrlOpener::SetInstance(std::make_unique<engine::RecordingUrlOpener>());
    // Nor pop up desktop notifications: the schedule is kept as usual, showing is only logged.
    if (options.headless)
        engine::LocalNotifications::SetInstance(
            engine::DesktopNotifications::InDataFolder([](const engine::LocalNotification& n) {
                engine::Log::Info("Notification shown: " + n.title);
                return true;
            }));
    app.SetBackend(std::move(backend));
    // What sharing a screenshot reads: the backend's last frame.
    engine::ScreenCapture::SetInstance(
        std::make_unique<engine::PngScreenCapture>([](const std::string& path, std::string& error) {
            if (!engine::Application::instance) {
                error = "no application";
                return false;
            }
            return engine::Application::instance->backend().SaveScreenshot(path, error);
        }));
    engine::Audio::Main().Open(app.backend().isHeadless());
    app.driver().RegisterCommand("shape", engine::RenderCommands::Shape);
    RegisterGameScenes(app.scenes(), session);
    RegisterGameCommands(app.driver(), session, state);
#ifdef HARF_DEMO_SCENES
    RegisterDemoScenes(app.scenes());  // the test build (harf_demo) only
#endif
    const int code = app.Run();
    // Progress that could not be kept (a full disk, a store held by another copy of the game) is
    // a fault of the run, whatever its script answered; the save has logged why.
    if (!engine::PreferenceStore::SaveInstance() && code < engine::Application::kFaultExitCode)
        return engine::Application::kFaultExitCode;
    return code;
}
