// Fuzzes the load of a damaged preference file: the bytes become the database file (and, past
// a split point, its write-ahead log). Opening must never crash, and the store it gives must
// take and keep a value, whether it read the file or set it aside.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

// A run needs no durability, and syncing was nearly all of its time: every file opened through
// the default file system layer gets its own methods with a sync that does nothing.
sqlite3_vfs* real = nullptr;
sqlite3_vfs quick;
const sqlite3_io_methods* originals[8];
sqlite3_io_methods patched[8];
int patchedCount = 0;

int NoSync(sqlite3_file*, int) {
    return SQLITE_OK;
}

const sqlite3_io_methods* Patched(const sqlite3_io_methods* methods) {
    for (int i = 0; i < patchedCount; ++i)
        if (originals[i] == methods) return &patched[i];
    if (patchedCount == 8) return methods;
    originals[patchedCount] = methods;
    patched[patchedCount] = *methods;
    patched[patchedCount].xSync = NoSync;
    return &patched[patchedCount++];
}

int QuickOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = real->xOpen(real, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods) file->pMethods = Patched(file->pMethods);
    return rc;
}

void InstallQuickVfs() {
    real = sqlite3_vfs_find(nullptr);
    quick = *real;
    quick.zName = "harf-fuzz-nosync";
    quick.xOpen = QuickOpen;
    sqlite3_vfs_register(&quick, 1);
}

void Check(bool condition) {
    if (!condition) std::abort();
}

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "harf-fuzz-store-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr);
        engine::Log::SetEcho(false);
        InstallQuickVfs();
        return pattern;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const std::string dir = Folder();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    const std::string path = dir + "/prefs.sqlite";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = size >= 2 ? (data[0] | data[1] << 8) % (size + 1) : size;
    std::ofstream(path, std::ios::binary) << bytes.substr(0, split);
    if (split < size) std::ofstream(path + "-wal", std::ios::binary) << bytes.substr(split);

    engine::Log::Clear();
    {
        auto store = engine::SqlitePreferenceStore::Open(path);
        (void)store->All();
        store->SetInt("fuzz", 1);
        if (!store->Save()) return 0;  // a file we may not write is left as it is
    }
    auto again = engine::SqlitePreferenceStore::Open(path);
    Check(again->GetInt("fuzz") == 1);
    return 0;
}
