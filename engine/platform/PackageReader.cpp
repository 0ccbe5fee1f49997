/*
 * Turns a package address into a path SDL can open and reads it in chunks. Resolve does the
 * mapping, Stream holds the only read loop, and ReadAll and ReadPrefix are sinks on top of it that
 * gather bytes. Both drop what they gathered if Stream reports an error, so a failed result
 * carries no partial data.
 */
#include "engine/platform/PackageReader.h"

#include <SDL_rwops.h>

#include <algorithm>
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

std::string PackageReader::Stream(const std::string& address, const Sink& sink) {
    const std::string path = Resolve(address);
    std::unique_ptr<SDL_RWops, RWCloser> rw(SDL_RWFromFile(path.c_str(), "rb"));
    if (!rw) return "cannot open " + path + ": " + SDL_GetError();
    const Sint64 size = SDL_RWsize(rw.get());
    Sint64 read = 0;
    unsigned char chunk[1 << 16];
    for (;;) {
        size_t n = SDL_RWread(rw.get(), chunk, 1, sizeof chunk);
        if (n == 0) break;
        read += static_cast<Sint64>(n);
        // An early stop returns before the size check below, which would otherwise take it for a
        // short read.
        if (!sink(chunk, n)) return {};
    }
    // A zero-length read means end of file or an error; the size tells which.
    if (size >= 0 && read != size)
        return "read " + std::to_string(read) + " of " + std::to_string(size) + " bytes of " +
               path + ": " + SDL_GetError();
    return {};
}

PackageReader::Result PackageReader::ReadPrefix(const std::string& address, std::size_t maxBytes) {
    Result result;
    result.error = Stream(address, [&](const std::uint8_t* data, std::size_t size) {
        // With maxBytes 100000 and full chunks, the first adds 65536 bytes and the second only
        // 34464, and then the sink stops.
        result.bytes.insert(result.bytes.end(), data,
                            data + std::min(size, maxBytes - result.bytes.size()));
        return result.bytes.size() < maxBytes;
    });
    if (!result.ok()) result.bytes.clear();
    return result;
}

PackageReader::Result PackageReader::ReadAll(const std::string& address) {
    Result result;
    const std::string path = Resolve(address);
    // This first opening only learns the size to reserve memory. Its failure is ignored, as Stream
    // opens the file again and reports it.
    if (std::unique_ptr<SDL_RWops, RWCloser> rw(SDL_RWFromFile(path.c_str(), "rb")); rw) {
        const Sint64 size = SDL_RWsize(rw.get());
        if (size > 0 && size < (Sint64{1} << 31)) result.bytes.reserve(static_cast<size_t>(size));
    }
    result.error = Stream(address, [&](const std::uint8_t* data, std::size_t size) {
        result.bytes.insert(result.bytes.end(), data, data + size);
        return true;
    });
    if (!result.ok()) result.bytes.clear();
    return result;
}

}  // namespace engine
