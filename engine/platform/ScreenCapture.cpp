/*
 * Captures the screen in two steps: ReadScreen has a writer function produce a PNG in a scratch
 * file and loads its bytes into memory, then EncodePng saves those bytes under the requested path.
 * EncodePng therefore needs an earlier successful ReadScreen. A process-wide slot holds the
 * capture in use and falls back to one that reports failure.
 */
#include "engine/platform/ScreenCapture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/Paths.h"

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
// owner-only rights inside the data folder, never a guessable name in a shared folder.
bool PngScreenCapture::ReadScreen(std::string& error) {
    if (!writer_) {
        error = "no screen to capture";
        return false;
    }
    const std::string folder =
        Paths::PersistentDataPath().empty() ? "." : Paths::PersistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // mkstemp replaces the six X characters in place, so scratch holds the real name afterwards.
    std::string scratch = folder + "/.capture-XXXXXX";
    const int made = ::mkstemp(scratch.data());
    if (made < 0) {
        error = "cannot make a capture file in " + folder + ": " + std::strerror(errno);
        return false;
    }
    ::close(made);
    const bool written = writer_(scratch, error);
    std::string bytes;
    // The file is opened again by name after the writer has finished; O_NOFOLLOW makes the open
    // fail if a symbolic link now stands there.
    const int fd = written ? ::open(scratch.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1;
    bool read = fd >= 0;
    for (char buffer[65536]; read;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero means end of file and counts as success; a negative result is an error.
            read = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    if (fd >= 0) ::close(fd);
    ::unlink(scratch.c_str());
    if (!written) return false;
    // A writer that reports success without writing leaves mkstemp's empty file, which is caught
    // here.
    if (!read || bytes.empty()) {
        error = "cannot read the captured frame";
        return false;
    }
    // Replaced only on success, so a failed read keeps the previous frame.
    png_ = std::move(bytes);
    return true;
}

// Written beside its final name and renamed onto it: the file appears whole or not at all.
bool PngScreenCapture::EncodePng(const std::string& path, std::string& error) {
    if (png_.empty()) {
        error = "no screen was captured";
        return false;
    }
    // The scratch file shares the target's directory because rename cannot move a file across file
    // systems.
    std::string scratch = path + ".XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // mkstemp creates the file readable by its owner alone; this lets others read the finished
    // picture.
    bool ok = ::fchmod(fd, 0644) == 0;
    // write may accept only part of the data, so the loop continues from the bytes already done.
    for (size_t done = 0; ok && done < png_.size();) {
        const ssize_t n = ::write(fd, png_.data() + done, png_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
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
