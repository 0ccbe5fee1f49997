#include "data/LevelDatabase.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>

#include "data/DataService.h"
#include "engine/platform/PackageReader.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// Built with the package's database, so a first launch need not derive. Read here rather than
// on the deriving thread: a resource that is missing leaves SDL's error text in the thread's
// own storage, which a thread SDL did not start never frees.
std::optional<std::string> ShippedKey(const std::string& name) {
    const auto shipped = engine::PackageReader::ReadAll(
        engine::Paths::StreamingAssetUrl(DataService::KeyFile(name)));
    if (!shipped.ok() || shipped.bytes.empty()) return std::nullopt;
    return std::string(shipped.bytes.begin(), shipped.bytes.end());
}

}  // namespace

LevelDatabase::LevelDatabase(std::string name) : name_(std::move(name)) {}

LevelDatabase::~LevelDatabase() {
    EndStaging();
    keys_.WaitForDerivation();
}

void LevelDatabase::PrepareKey() {
    keys_.Prederive(
        [path = DataService::WorkingPath(name_),
         address = engine::Paths::StreamingAssetUrl(name_)]() -> std::optional<std::string> {
            if (auto salt = DatabaseKey::ReadSalt(path)) return salt;
            const auto package = engine::PackageReader::ReadPrefix(address, DatabaseKey::kSaltSize);
            if (!package.ok() || package.bytes.size() < DatabaseKey::kSaltSize) return std::nullopt;
            return std::string(package.bytes.begin(),
                               package.bytes.begin() + DatabaseKey::kSaltSize);
        },
        HARF_DB_PASSPHRASE, DataService::KeyFile(DataService::WorkingPath(name_)),
        [shipped = ShippedKey(name_)]() -> std::optional<std::string> { return shipped; });
}

void LevelDatabase::StageCopy() {
    const std::string path = DataService::WorkingPath(name_);
    std::error_code ec;
    if (fs::exists(path, ec) || ec) return;
    const std::string address = engine::Paths::StreamingAssetUrl(name_);
    // Checked here, not on the copying thread (see ShippedKey); the deployment tells what failed.
    const engine::PackageReader::Result head = engine::PackageReader::ReadPrefix(address, 1);
    if (!head.ok() || head.bytes.empty()) return;
    EndStaging();  // one copy at a time into the same file
    std::string partial = path + ".part";
    auto done = std::async(std::launch::async, [address, partial]() -> DataService::Copied {
        try {
            return DataService::CopyPackage(address, partial);
        } catch (const std::exception& e) {
            return {e.what(), {}};
        }
    });
    std::lock_guard lock(mutex_);
    partial_ = std::move(partial);
    staged_ = done.share();
}

void LevelDatabase::EndStaging() {
    std::shared_future<DataService::Copied> done;
    std::string partial;
    {
        std::lock_guard lock(mutex_);
        done = std::exchange(staged_, {});
        partial = std::exchange(partial_, {});
    }
    if (!done.valid()) return;
    done.wait();
    std::remove(partial.c_str());
}

std::optional<DataService::Copied> LevelDatabase::TakeStaged(const std::string& partial) {
    std::shared_future<DataService::Copied> done;
    {
        std::lock_guard lock(mutex_);
        if (!staged_.valid() || partial_ != partial) return std::nullopt;
        done = std::exchange(staged_, {});
        partial_.clear();
    }
    return done.get();
}
