#include "engine/platform/ScreenCapture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/Paths.h"
#include "engine/platform/PrivateFile.h"

namespace engine {

namespace {

class NoScreenCapture : public ScreenCapture {
  public:
    bool ReadScreen(std::string& error) override {
        error = "no screen to capture";
        return false;
    }
    bool EncodePng(const std::string&, std::string& error) override {
        error = "no screen was captured";
        return false;
    }
};

// The fallback is made whenever the slot is empty, so installing null brings back the failing
// capture.
std::unique_ptr<ScreenCapture>& Slot() {
    static std::unique_ptr<ScreenCapture> capture;
    if (!capture) capture = std::make_unique<NoScreenCapture>();
    return capture;
}

}  // namespace

ScreenCapture& ScreenCapture::Instance() {
    return *Slot();
}

void ScreenCapture::SetInstance(std::unique_ptr<ScreenCapture> capture) {
    Slot() = std::move(capture);
}

// The backend writes the frame to a path; it gets a file of our own, made exclusively with
// owner-only rights inside the data folder, never a guessable name in a shared folder. The file
// is read back through the descriptor it was made with, and only while its name still leads to
// that same file: a link put in its place in between is neither followed nor read.
bool PngScreenCapture::ReadScreen(std::string& error) {
    if (!writer_) {
        error = "no screen to capture";
        return false;
    }
    const std::string folder =
        Paths::PersistentDataPath().empty() ? "." : Paths::PersistentDataPath();
    if (!PrivateFile::MakeFolder(folder, error, true)) return false;
    std::string scratch = folder + "/.capture-XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        error = "cannot make a capture file in " + folder + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writer_(scratch, error);
    struct stat made {
    }, named{};
    const bool same = ::fstat(fd, &made) == 0 && ::lstat(scratch.c_str(), &named) == 0 &&
                      S_ISREG(named.st_mode) && made.st_dev == named.st_dev &&
                      made.st_ino == named.st_ino;
    std::string bytes;
    bool read = written && same;
    for (char buffer[65536]; read;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            read = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    ::unlink(scratch.c_str());
    if (!written) return false;
    if (!read || bytes.empty()) {
        error = same ? "cannot read the captured frame"
                     : "the capture file was replaced while the frame was written";
        return false;
    }
    png_ = std::move(bytes);
    return true;
}

// Written beside its final name and renamed onto it: the file appears whole or not at all.
bool PngScreenCapture::EncodePng(const std::string& path, std::string& error) {
    if (png_.empty()) {
        error = "no screen was captured";
        return false;
    }
    std::string scratch = path + ".XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = ::fchmod(fd, PrivateFile::kFileMode) == 0;
    for (size_t done = 0; ok && done < png_.size();) {
        const ssize_t n = ::write(fd, png_.data() + done, png_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(scratch.c_str(), path.c_str()) == 0;
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(scratch.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
