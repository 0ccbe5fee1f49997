/*
 * Chooses whether libX11's compose cache goes into a folder under the game's data, then makes that
 * folder and names it in the process environment. The public Prepare supplies the superuser test
 * to the second overload, which holds all the decisions.
 */
#include "engine/render/ComposeCache.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/PrivateFile.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

namespace engine {

std::string ComposeCache::FolderIn(const std::string& dataDir) {
    return dataDir + "/compose-cache";
}

ComposeCache::Choice ComposeCache::Prepare(const std::string& dataDir) {
#if defined(__linux__) && !defined(__ANDROID__)
    return Prepare(dataDir, geteuid() == 0);
#else
    (void)dataDir;
    return Choice::Unavailable;  // no X input method to feed
#endif
}

ComposeCache::Choice ComposeCache::Prepare(const std::string& dataDir, bool superuser) {
    // These checks come before any folder is made, so a player's own value or a superuser run
    // leaves the disk untouched.
    if (const char* own = std::getenv("XCOMPOSECACHE"); own && *own) return Choice::PlayerSetting;
    if (superuser) return Choice::Root;
    if (dataDir.empty()) return Choice::Unavailable;
    const std::string folder = FolderIn(dataDir);
    // libX11 takes only a folder of the user's own that nobody else may write to: 0700.
    std::string error;
    if (!PrivateFile::MakeFolder(folder, error)) {
        Log::Warning("Compose cache: cannot use " + folder + ": " + error);
        return Choice::Unavailable;
    }
    if (setenv("XCOMPOSECACHE", folder.c_str(), 0) != 0) return Choice::Unavailable;
    return Choice::Used;
}

}  // namespace engine
