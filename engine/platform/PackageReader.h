#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
    // At most maxBytes from the start of the resource.
    static Result ReadPrefix(const std::string& address, std::size_t maxBytes);
    // Hands the resource to sink chunk by chunk, so a large one never sits in memory whole;
    // sink returns false to stop early (not an error). The error text, empty on success.
    using Sink = std::function<bool(const std::uint8_t* data, std::size_t size)>;
    static std::string Stream(const std::string& address, const Sink& sink);

    // The file an address stands for on this platform.
    static std::string Resolve(const std::string& address);
};

}  // namespace engine
