/*
 * Gives a test its own folder on disk for as long as the object lives.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace engine::test {

// A fresh folder under the system temp folder, removed with its contents.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "harf-prefs-XXXXXX").string();
        // mkdtemp replaces the X's in pattern's own buffer; if it fails, path_ is left empty.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace engine::test
