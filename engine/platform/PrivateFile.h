#pragma once

#include <string>

namespace engine {

// Files and folders the game writes in the player's data folder: made for the owner alone
// (folders 0700, files 0600), and never reached through a link planted at their name, so no
// write of the game lands outside the folder.
class PrivateFile {
  public:
    static constexpr unsigned kFolderMode = 0700;
    static constexpr unsigned kFileMode = 0600;

    // Makes the folder and any missing folders above it, new ones owner-only. Refused (false,
    // with the reason) when a link or anything but a folder stands at its name; followLink
    // takes a link at the name itself (the data folder the player named may be one).
    static bool MakeFolder(const std::string& path, std::string& error, bool followLink = false);
    // open(2) for writing, never through a symbolic link at the name, new files owner-only;
    // flags add to O_WRONLY (O_CREAT, O_EXCL, O_APPEND, O_TRUNC). A second name of another
    // file (a hard link) is refused too, with EMLINK. -1 and errno on failure.
    static int OpenForWriting(const std::string& path, int flags);
    // Whether a symbolic link, or a second name of a regular file, stands at the name.
    static bool IsLink(const std::string& path);
    // Copies a file to a new private file at `to` (refused when anything stands there).
    static bool Copy(const std::string& from, const std::string& to, std::string& error);
};

}  // namespace engine
