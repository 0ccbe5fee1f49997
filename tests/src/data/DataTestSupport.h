/*
 * Gives a data test its own throwaway package and data folders, seeded with the fixture database,
 * and points the engine's path settings at them. The paths are set when a Folders is built and the
 * files go when it is destroyed, so it has to be declared before whatever opens a database and
 * outlive it. The free helpers read and write whole files and run raw SQL on a database.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace datatest {

namespace fs = std::filesystem;

inline const char* kName = "DictionaryDB2.db";

inline std::string FixtureDatabase() {
    return std::string(HARF_BUILD_DIR) + "/fixtures/" + kName;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh package folder and data folder per test; the package holds the fixture database.
class Folders {
  public:
    // The engine paths are process-wide: the Folders built last decides where services look, and
    // destroying it does not bring back earlier paths.
    Folders() {
        std::random_device rd;
        root_ = fs::temp_directory_path() /
                ("harf-data-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(assets());
        fs::create_directories(data());
        fs::copy_file(FixtureDatabase(), assets() / kName);
        engine::Paths::SetAssetsPath(assets().string());
        engine::Paths::SetPersistentDataPath(data().string());
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    ~Folders() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        fs::remove_all(root_, ec);
    }
    fs::path assets() const { return root_ / "assets"; }
    fs::path data() const { return root_ / "data"; }
    fs::path working() const { return data() / kName; }

  private:
    fs::path root_;
};

// Runs statements on a database file keyed with the given pass phrase (none: plain SQLite).
inline int Exec(const std::string& path, const char* passPhrase, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    if (passPhrase) {
        // The key has to be set before the first statement that reads the file.
        sqlite3_exec(db, (std::string("PRAGMA key = '") + passPhrase + "';").c_str(), nullptr,
                     nullptr, nullptr);
    }
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

}  // namespace datatest
