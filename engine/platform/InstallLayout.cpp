/*
 * Picks the assets folder from the place of the running binary, falling back to the build's own
 * folder.
 */
#include "engine/platform/InstallLayout.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>

namespace engine {

std::string InstallLayout::AssetsFor(const std::string& exeDir, const std::string& buildAssets) {
    namespace fs = std::filesystem;
    if (exeDir.empty()) return buildAssets;
    // "/usr/bin/" becomes "/usr/share/harf"; the ".." is resolved in the text alone, without
    // following links.
    const fs::path installed = (fs::path(exeDir) / ".." / "share" / "harf").lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return installed.string();
    return buildAssets;
}

std::string InstallLayout::ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir(base);
    // SDL allocates the string, so the caller frees it.
    SDL_free(base);
    return dir;
}

}  // namespace engine
