#pragma once

#include <string>

namespace engine {

// Where the application keeps its files: the writable data folder and the package (assets).
// Set once at start-up from the command line; tests point them at temporary folders.
class Paths {
  public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Folder that holds the packaged assets on the desktop (the APK's assets on Android).
    static const std::string& AssetsPath();
    static void SetAssetsPath(std::string path);

    // The package address of an asset as the engine spells it on Android:
    // "jar:file://" + package + "!/assets/" + name. The package reader accepts it.
    static std::string StreamingAssetUrl(const std::string& name);
};

}  // namespace engine
