#pragma once

#include <cstddef>
#include <string>

namespace engine {

// A file written front to back that goes to the disk while it is being written: each full
// stretch is handed to the system's write-back at once, so the closing sync waits for the last
// stretch only instead of the whole file.
class DurableFile {
  public:
    // Created, or emptied when it exists; a link at the name is replaced by a file of its own.
    explicit DurableFile(const std::string& path);
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    bool Write(const void* data, std::size_t size);
    // Syncs the file to the disk and closes it. The first error met, empty on success.
    std::string Finish();

    static constexpr std::size_t kStretch = std::size_t{1} << 20;

  private:
    void Fail(const char* what);

    int fd_ = -1;
    std::string error_;
    long long written_ = 0;
    long long handedOver_ = 0;
};

}  // namespace engine
