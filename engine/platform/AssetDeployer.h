#pragma once

#include <string>

namespace engine {

// Copies the packaged assets a platform cannot read in place out of the package into a folder
// of plain files. On Android the assets lie inside the APK, where only SDL's RWops reach them,
// while fonts, sounds and music are opened by path: they are copied to the app's files folder
// on the first start, and again whenever the package's manifest changes (a new version).
// The manifest ("assets.manifest" in the package) lists one asset name a line.
class AssetDeployer {
  public:
    struct Result {
        int copied = 0;     // files written by this call
        std::string error;  // empty on success
        bool ok() const { return error.empty(); }
    };

    // Reads every listed asset through PackageReader (the package address of each name) and
    // writes it under targetDir. A failed file leaves neither a partial copy nor the record
    // of a finished deployment, so the next start tries again.
    static Result Deploy(const std::string& targetDir,
                         const std::string& manifestName = "assets.manifest");

    // The name of the record of the deployed manifest in targetDir.
    static constexpr const char* kDeployedRecord = ".deployed-manifest";
};

}  // namespace engine
