/*
 * Makes folders, opens files for writing and copies files, checking what stands at a name before
 * using it. Copy writes through OpenForWriting and so inherits its checks; IsLink makes a similar
 * test without opening anything. OpenForWriting reports failure through errno, which Copy turns
 * into the caller's error text.
 */
#include "engine/platform/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

bool PrivateFile::MakeFolder(const std::string& path, std::string& error, bool followLink) {
    if (path.empty()) return true;
    struct stat st {};
    // lstat describes the name itself, so a link shows up as a link and not as its target.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        if (S_ISLNK(st.st_mode) && followLink && ::stat(path.c_str(), &st) == 0 &&
            S_ISDIR(st.st_mode))
            return true;
        error = path + (S_ISLNK(st.st_mode) ? " is a link" : " is not a folder") + "; not followed";
        return false;
    }
    // Missing parents are made first, from the top down. Links among them are accepted; only the
    // last name obeys the caller's followLink. The root is its own parent, which ends the
    // recursion.
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && parent != fs::path(path) && !MakeFolder(parent.string(), error, true))
        return false;
    if (::mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        error = "cannot make " + path + ": " + std::strerror(errno);
        return false;
    }
    // Made by a racing process in between: it must still be a folder, not a link.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = path + " is not a folder; not followed";
        return false;
    }
    return true;
}

int PrivateFile::OpenForWriting(const std::string& path, int flags) {
    // Emptied only once it is known to be no other file's second name.
    const bool truncate = (flags & O_TRUNC) != 0;
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | (flags & ~O_TRUNC), kFileMode);
    if (fd < 0) return -1;
    struct stat st {};
    // Asked of the open descriptor, so the answer holds for this very file even if the name
    // changes meanwhile.
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && st.st_nlink > 1)) {
        ::close(fd);
        errno = EMLINK;
        return -1;
    }
    if (truncate && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
        // close may overwrite errno, and the caller needs the reason ftruncate failed.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

bool PrivateFile::IsLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    return S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1);
}

bool PrivateFile::Copy(const std::string& from, const std::string& to, std::string& error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = "cannot read " + from + ": " + std::strerror(errno);
        return false;
    }
    // O_EXCL means a successful open made the file, so the unlink below can only follow a file
    // created here.
    const int out = OpenForWriting(to, O_CREAT | O_EXCL);
    bool ok = out >= 0;
    if (!ok) error = "cannot write " + to + ": " + std::strerror(errno);
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero is the end of the input, a negative count an error.
        if (n <= 0) {
            ok = n == 0;
            if (!ok) error = "cannot read " + from + ": " + std::strerror(errno);
            break;
        }
        // write may take less than asked: if 40000 of 65536 bytes go out, the next round sends the
        // remaining 25536.
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
        if (!ok && error.empty()) error = "cannot write " + to + ": " + std::strerror(errno);
    }
    ::close(in);
    // A close can still report a failed write; an earlier error text is kept.
    if (out >= 0 && ::close(out) != 0 && ok) {
        ok = false;
        error = "cannot write " + to + ": " + std::strerror(errno);
    }
    // No partial copy stays behind, and a target that could not be opened is left alone.
    if (!ok && out >= 0) ::unlink(to.c_str());
    return ok;
}

}  // namespace engine
