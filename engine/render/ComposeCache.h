#pragma once

#include <string>

namespace engine {

// A window's video start on X opens the input method, which reads the locale's compose table
// (about 6,000 lines in a UTF-8 locale: ~12 ms of parsing on the main thread before the first
// frame). libX11 keeps a compiled copy of the table where XCOMPOSECACHE points, so a window
// start points it at a folder of the game's data when the player has not chosen one. The table
// and the keys the player composes stay exactly the same: libX11 checks each copy against its
// source file and owner, and parses the file again when the copy is stale. A program the game
// starts (the browser for a link) inherits the variable and may keep its own copies there.
class ComposeCache {
  public:
    enum class Choice {
        Used,           // XCOMPOSECACHE now names the data folder's compose-cache folder
        PlayerSetting,  // the player's own XCOMPOSECACHE is kept
        Root,           // libX11 never reads a cache for the superuser: nothing to make
        Unavailable,    // the folder could not be made (logged); the table is parsed as before
    };

    // Sets an environment variable: call it before any thread starts.
    static Choice Prepare(const std::string& dataDir);
    static Choice Prepare(const std::string& dataDir, bool superuser);
    static std::string FolderIn(const std::string& dataDir);
};

}  // namespace engine
