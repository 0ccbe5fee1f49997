/*
 * Finds the file of each typeface once per process and hands out the stored path. The first PathOf
 * call searches for all the faces together through Locate, and later calls only index the array.
 * The assets folder must therefore be set before that first call, since a later change is not
 * seen.
 */
#include "engine/platform/FontRegistry.h"

#include <array>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The error_code overloads keep a missing or unreadable folder from throwing, so it just counts as
// not found.
std::string Locate(const char* file) {
    std::error_code ec;
    if (!Paths::AssetsPath().empty()) {
        const fs::path bundled = fs::path(Paths::AssetsPath()) / "fonts" / file;
        if (fs::is_regular_file(bundled, ec)) return bundled.string();
    }
    for (const char* dir : {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/truetype/dejavu",
                            "/usr/share/fonts/opentype/noto"}) {
        const fs::path p = fs::path(dir) / file;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    // Other distributions file fonts elsewhere under the same root.
    for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() == file) return it->path().string();
    }
    Log::Error(std::string("Font not found: ") + file);
    return {};
}

}  // namespace

const char* FontRegistry::FileName(FontFace face) {
    switch (face) {
        case FontFace::ArabicBold:
            return "NotoNaskhArabic-Bold.ttf";
        case FontFace::ArabicUi:
            return "NotoSansArabic-Regular.ttf";
        case FontFace::Latin:
            return "DejaVuSans.ttf";
    }
    return "DejaVuSans.ttf";
}

const std::string& FontRegistry::PathOf(FontFace face) {
    static std::once_flag once;
    // The size and the loop bound must match the number of FontFace values, which are used as
    // indices from 0.
    static std::array<std::string, 3> paths;
    std::call_once(once, [] {
        for (int i = 0; i < 3; ++i) paths[i] = Locate(FileName(static_cast<FontFace>(i)));
    });
    return paths[static_cast<int>(face)];
}

}  // namespace engine
