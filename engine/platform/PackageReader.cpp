#include "engine/platform/PackageReader.h"

#include <SDL_rwops.h>

#include <memory>
#include <string_view>

#include "engine/platform/Paths.h"

namespace engine {
namespace {
constexpr std::string_view kScheme = "jar:file://";
constexpr std::string_view kAssets = "!/assets/";

struct RWCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
}  // namespace

std::string PackageReader::Resolve(const std::string& address) {
    std::string_view a = address;
    if (!a.starts_with(kScheme)) return address;
    size_t at = a.find(kAssets);
    if (at == std::string_view::npos) return std::string(a.substr(kScheme.size()));
    std::string name(a.substr(at + kAssets.size()));
#ifdef __ANDROID__
    // SDL reads relative paths from the APK's assets.
    return name;
#else
    return Paths::AssetsPath() + "/" + name;
#endif
}

PackageReader::Result PackageReader::ReadAll(const std::string& address) {
    Result result;
    const std::string path = Resolve(address);
    std::unique_ptr<SDL_RWops, RWCloser> rw(SDL_RWFromFile(path.c_str(), "rb"));
    if (!rw) {
        result.error = "cannot open " + path + ": " + SDL_GetError();
        return result;
    }
    const Sint64 size = SDL_RWsize(rw.get());
    if (size > 0 && size < (Sint64{1} << 31)) result.bytes.reserve(static_cast<size_t>(size));
    unsigned char chunk[1 << 16];
    for (;;) {
        size_t n = SDL_RWread(rw.get(), chunk, 1, sizeof chunk);
        if (n == 0) break;
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
    }
    // A zero-length read means end of file or an error; the size tells which.
    if (size >= 0 && static_cast<Sint64>(result.bytes.size()) != size) {
        result.error = "read " + std::to_string(result.bytes.size()) + " of " +
                       std::to_string(size) + " bytes of " + path + ": " + SDL_GetError();
        result.bytes.clear();
    }
    return result;
}

}  // namespace engine
