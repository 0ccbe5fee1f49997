#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A file's bytes, read-only, for as long as the object lives. Mapped where the system can, so
// that only the pages a reader touches are read (a font's few tables, not the whole file);
// read into memory otherwise. Empty when the file cannot be read.
class MappedFile {
  public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return mapped_ ? mapped_ : copy_.data(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

  private:
    unsigned char* mapped_ = nullptr;
    std::vector<unsigned char> copy_;
    std::size_t size_ = 0;
};

}  // namespace engine
