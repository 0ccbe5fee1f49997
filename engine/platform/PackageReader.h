#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Reads whole resources out of the application package through SDL's RWops, so the same call
// reads the APK's assets on Android and the assets folder on the desktop.
class PackageReader {
  public:
    struct Result {
        std::vector<std::uint8_t> bytes;
        std::string error;  // empty when the read succeeded (the resource may still be empty)
        bool ok() const { return error.empty(); }
    };

    // Accepts a package address ("jar:file://" + package + "!/assets/" + name, see
    // Paths::StreamingAssetUrl) or a plain file path.
    static Result ReadAll(const std::string& address);

    // The file an address stands for on this platform.
    static std::string Resolve(const std::string& address);
};

}  // namespace engine
