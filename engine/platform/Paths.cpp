/*
 * Holds the two folders as process-wide strings with usable defaults.
 */
#include "engine/platform/Paths.h"

namespace engine {
namespace {
// A local static is built on first call, so it also works during the start-up of other globals.
std::string& DataPath() {
    static std::string path = ".";
    return path;
}
std::string& AssetPath() {
    static std::string path = "assets";
    return path;
}
}  // namespace

const std::string& Paths::PersistentDataPath() {
    return DataPath();
}
void Paths::SetPersistentDataPath(std::string path) {
    DataPath() = std::move(path);
}
const std::string& Paths::AssetsPath() {
    return AssetPath();
}
void Paths::SetAssetsPath(std::string path) {
    AssetPath() = std::move(path);
}

std::string Paths::StreamingAssetUrl(const std::string& name) {
    return "jar:file://" + AssetPath() + "!/assets/" + name;
}

}  // namespace engine
