#include "engine/platform/ShareIntent.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrivateFile.h"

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
    // A link planted at the folder's name would carry the copy and the record outside.
    if (std::string error; !PrivateFile::MakeFolder(folder.string(), error)) {
        Log::Error("Share: cannot make " + folder.string() + ": " + error);
        return false;
    }
    nlohmann::json record = {{"action", intent.action}, {"type", intent.type}};
    record["extras"] = intent.extras;
    if (auto it = intent.extras.find(Intent::EXTRA_STREAM); it != intent.extras.end()) {
        static constexpr std::string_view kFileScheme = "file://";
        std::string source = it->second;
        if (source.rfind(kFileScheme, 0) == 0) source.erase(0, kFileScheme.size());
        const fs::path copy = folder / fs::path(source).filename();
        // Removed first: copying over a link planted at the name would write through it.
        if (!fs::equivalent(source, copy, ec)) {
            fs::remove(copy, ec);
            if (std::string error; !PrivateFile::Copy(source, copy.string(), error)) {
                Log::Error("Share: " + error);
                return false;
            }
        }
        record["copy"] = copy.string();
    }
    const std::string line =
        record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const fs::path log = folder / "shares.jsonl";
    // Never appended through a link planted at the name; a short write or a failed close is a
    // share not recorded, not one reported as done.
    if (PrivateFile::IsLink(log.string())) fs::remove(log, ec);
    const int fd = PrivateFile::OpenForWriting(log.string(), O_APPEND | O_CREAT);
    bool written =
        fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (fd >= 0) written = ::close(fd) == 0 && written;
    if (!written) {
        Log::Error("Share: cannot write " + log.string());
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
