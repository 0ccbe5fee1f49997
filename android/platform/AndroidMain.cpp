// The Android entry point. SDL's Java activity loads libmain.so and calls SDL_main on the game
// thread; the desktop main() is compiled in as HarfMain (cmake/Android.cmake renames it).
// Before the game starts: the files folder becomes the persistent data folder, the assets that
// are opened by path (fonts, sounds, music) are deployed there out of the APK through SDL's
// RWops, and the Android platform services replace the desktop ones. The level database is not
// deployed here: DataService copies it out of the APK on its first use.
#include <SDL.h>
#include <SDL_main.h>
#include <SDL_system.h>

#include <memory>
#include <string>
#include <vector>

#include "AndroidAdSdk.h"
#include "AndroidEventQueue.h"
#include "AndroidNotifications.h"
#include "AndroidPlacementAdSdk.h"
#include "AndroidShareIntent.h"
#include "AndroidSpeech.h"
#include "AndroidVideoAdSdk.h"
#include "engine/core/Log.h"
#include "engine/platform/AdNetworks.h"
#include "engine/platform/AssetDeployer.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/ShareIntent.h"
#include "engine/platform/Speech.h"

int HarfMain(int argc, char** argv);

extern "C" int SDL_main(int argc, char** argv) {
    // Portrait phones and tablets of any size: the canvas scales its 720 x 1280 reference.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // The back key arrives as SDLK_AC_BACK, which the backend treats as the back key.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // One finger is the pointer; SDL must not also make mouse events of it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    const char* files = SDL_AndroidGetInternalStoragePath();
    if (!files) {
        engine::Log::Error(std::string("No internal storage: ") + SDL_GetError());
        return 1;
    }
    const std::string data = files;
    const std::string assets = data + "/assets";
    // Failures are logged and retried at the next start; the game still runs (silent, or with
    // the system's fonts).
    engine::AssetDeployer::Deploy(assets);

    engine::ShareIntent::SetInstance(std::make_unique<harf::android::AndroidShareIntent>());
    engine::LocalNotifications::SetInstance(
        std::make_unique<harf::android::AndroidNotifications>());
    engine::Speech::SetInstance(std::make_unique<harf::android::AndroidSpeech>(data));
    // The networks' callbacks come on Java threads and are run here once a frame.
    engine::AdNetworks::InstallPlatform(std::make_unique<harf::android::AndroidAdSdk>(),
                                        std::make_unique<harf::android::AndroidVideoAdSdk>(),
                                        std::make_unique<harf::android::AndroidPlacementAdSdk>(),
                                        [](float) { harf::android::AndroidEventQueue::Drain(); });

    std::vector<std::string> args(argv, argv + argc);
    if (args.empty()) args.emplace_back("harf");
    for (const char* extra : {"--data-dir", data.c_str(), "--assets", assets.c_str()})
        args.emplace_back(extra);
    std::vector<char*> pointers;
    for (auto& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    return HarfMain(static_cast<int>(args.size()), pointers.data());
}
