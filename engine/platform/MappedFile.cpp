#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe planted at the path would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void* p =
            ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            mapped_ = static_cast<unsigned char*>(p);
            size_ = static_cast<std::size_t>(st.st_size);
        }
    }
    if (fd >= 0) ::close(fd);
    if (mapped_ || (fd >= 0 && !S_ISREG(st.st_mode))) return;
    // No mapping (a file system without it): the bytes are read once instead.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) return;
    copy_.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(copy_.data()), size)) {
        copy_.clear();
        return;
    }
    size_ = copy_.size();
}

MappedFile::~MappedFile() {
    if (mapped_) ::munmap(mapped_, size_);
}

}  // namespace engine
