/*
 * Copies the packaged files listed in a manifest into a target folder and skips the work when that
 * manifest was already deployed. Deploy reads the manifest, compares it with the record kept in
 * the target, then copies name by name and stops at the first error. The record is written last,
 * so an interrupted or failed run is repeated in full next time.
 */
#include "engine/platform/AssetDeployer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PackageReader.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as stored, which the exact comparison with the manifest needs. A
// file that cannot be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target and renamed over it, so a reader never sees half a file.
bool WriteWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    // An error here is not checked, because a missing folder makes the open below fail and flush
    // reports it.
    fs::create_directories(path.parent_path(), ec);
    const fs::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            error = "cannot write " + partial.string();
            fs::remove(partial, ec);
            return false;
        }
    }
    fs::rename(partial, path, ec);
    if (ec) {
        error = "cannot rename " + partial.string() + ": " + ec.message();
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

// Names stay inside the target folder.
bool IsSafeName(const std::string& name) {
    // Joining a path with an absolute one discards the left side, so a leading '/' would drop the
    // target folder.
    if (name.empty() || name.front() == '/') return false;
    // Checks every component, so "a/../b" is refused even though it would resolve inside the
    // target.
    for (const auto& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

AssetDeployer::Result AssetDeployer::Deploy(const std::string& targetDir,
                                            const std::string& manifestName) {
    Result result;
    const auto manifest = PackageReader::ReadAll(Paths::StreamingAssetUrl(manifestName));
    if (!manifest.ok()) {
        result.error = "no asset manifest: " + manifest.error;
        Log::Error("Assets not deployed: " + result.error);
        return result;
    }
    const std::string text(manifest.bytes.begin(), manifest.bytes.end());
    const fs::path target(targetDir);
    const fs::path record = target / kDeployedRecord;
    std::error_code ec;
    // The whole manifest text is compared, comment lines included, so any edit to it copies all
    // files again, while changed assets under an unchanged manifest are not noticed. The early
    // return leaves copied as it started.
    if (fs::is_regular_file(record, ec) && ReadText(record) == text) return result;

    std::istringstream lines(text);
    for (std::string name; std::getline(lines, name);) {
        // getline removes only '\n', so a manifest with CRLF line ends would otherwise leave '\r'
        // in each name.
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.empty() || name.front() == '#') continue;
        if (!IsSafeName(name)) {
            result.error = "bad asset name in the manifest: " + name;
            break;
        }
        const auto asset = PackageReader::ReadAll(Paths::StreamingAssetUrl(name));
        if (!asset.ok()) {
            result.error = asset.error;
            break;
        }
        // Files copied before a failure stay in place, and the next run overwrites them.
        if (!WriteWhole(target / name, asset.bytes, result.error)) break;
        ++result.copied;
    }
    if (result.ok()) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        WriteWhole(record, bytes, result.error);
    }
    // Tested again because writing the record can itself fail and fill in result.error.
    if (result.ok())
        Log::Info("Assets deployed: " + std::to_string(result.copied) + " files");
    else
        Log::Error("Assets not deployed: " + result.error);
    return result;
}

}  // namespace engine
