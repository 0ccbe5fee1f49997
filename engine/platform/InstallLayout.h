#pragma once

#include <string>

namespace engine {

// Where a run finds its packaged assets. An installed game keeps them in PREFIX/share/harf
// beside its binary in PREFIX/bin, whatever PREFIX is, so the folder is found from the binary's
// own location; a run from the build tree, which has no such folder, reads the build's assets.
class InstallLayout {
  public:
    // The assets folder for a binary in exeDir: exeDir/../share/harf when it is a folder,
    // else buildAssets.
    static std::string AssetsFor(const std::string& exeDir, const std::string& buildAssets);

    // The folder of the running binary (symbolic links resolved); empty when unknown.
    static std::string ExecutableDir();
};

}  // namespace engine
