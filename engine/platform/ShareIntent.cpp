/*
 * Carries out a share on the desktop by copying any attached file into a folder, appending the
 * intent as one JSON line to a log file there, and logging a summary. The copy comes before the
 * record, so a failed copy leaves no line behind. The process-wide target is created on first use
 * and can be replaced.
 */
#include "engine/platform/ShareIntent.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

std::unique_ptr<ShareIntent>& Slot() {
    static std::unique_ptr<ShareIntent> share;
    if (!share) share = std::make_unique<DesktopShareIntent>();
    return share;
}

}  // namespace

ShareIntent& ShareIntent::Instance() {
    return *Slot();
}

void ShareIntent::SetInstance(std::unique_ptr<ShareIntent> share) {
    Slot() = std::move(share);
}

std::string DesktopShareIntent::Folder() {
    return (std::filesystem::path(Paths::PersistentDataPath()) / "shared").string();
}

bool DesktopShareIntent::Start(const Intent& intent) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = Folder();
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Share: cannot make " + folder.string() + ": " + ec.message());
        return false;
    }
    nlohmann::json record = {{"action", intent.action}, {"type", intent.type}};
    record["extras"] = intent.extras;
    if (auto it = intent.extras.find(Intent::EXTRA_STREAM); it != intent.extras.end()) {
        static constexpr std::string_view kFileScheme = "file://";
        std::string source = it->second;
        if (source.rfind(kFileScheme, 0) == 0) source.erase(0, kFileScheme.size());
        // Only the last path component is kept, so "/tmp/a.png" lands in the folder as "a.png" and
        // replaces an earlier share of that name.
        const fs::path copy = folder / fs::path(source).filename();
        fs::copy_file(source, copy, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            Log::Error("Share: cannot read " + source + ": " + ec.message());
            return false;
        }
        record["copy"] = copy.string();
    }
    std::ofstream out(folder / "shares.jsonl", std::ios::app);
    // Indent -1 keeps the record on a single line, as the line-based file needs. The replace
    // handler substitutes invalid UTF-8, where the default would throw.
    out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!out) {
        Log::Error("Share: cannot write " + (folder / "shares.jsonl").string());
        return false;
    }
    auto text = intent.extras.find(Intent::EXTRA_TEXT);
    auto stream = intent.extras.find(Intent::EXTRA_STREAM);
    Log::Info("Shared " + intent.type + ": " +
              (stream != intent.extras.end() ? stream->second + " " : std::string()) + "text \"" +
              (text != intent.extras.end() ? text->second : std::string()) + "\"");
    return true;
}

}  // namespace engine
