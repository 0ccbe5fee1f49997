#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/PrivateFile.h"

namespace engine {

DurableFile::DurableFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, PrivateFile::kFileMode);
    // A link planted at the name (symbolic, or a second name of another file) is taken away,
    // never written through: emptying it would empty the file it points to.
    struct stat st {};
    const bool link =
        fd_ < 0 ? errno == ELOOP : ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
    if (link) {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path.c_str());
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     PrivateFile::kFileMode);
    } else if (fd_ >= 0 && S_ISREG(st.st_mode) && ::ftruncate(fd_, 0) != 0) {
        Fail("cannot empty");
    }
    if (fd_ < 0) Fail("cannot create");
}

DurableFile::~DurableFile() {
    if (fd_ >= 0) ::close(fd_);
}

void DurableFile::Fail(const char* what) {
    if (error_.empty()) error_ = std::string(what) + ": " + std::strerror(errno);
}

bool DurableFile::Write(const void* data, std::size_t size) {
    if (fd_ < 0 || !error_.empty()) return false;
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            Fail("write failed");
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
        written_ += n;
    }
#ifdef __linux__
    // Starts writing the stretch out without waiting for it; the data stays in the page cache.
    if (written_ - handedOver_ >= static_cast<long long>(kStretch)) {
        ::sync_file_range(fd_, handedOver_, written_ - handedOver_, SYNC_FILE_RANGE_WRITE);
        handedOver_ = written_;
    }
#endif
    return true;
}

std::string DurableFile::Finish() {
    if (fd_ >= 0) {
        if (error_.empty() && ::fsync(fd_) != 0) Fail("sync failed");
        if (::close(fd_) != 0) Fail("close failed");
        fd_ = -1;
    }
    return error_;
}

}  // namespace engine
