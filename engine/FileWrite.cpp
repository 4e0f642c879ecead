/*
 * Replaces files by way of a temporary sibling and a rename, and opens folders while refusing
 * links. A path call opens the folder once, and every later step works relative to that
 * descriptor, so creating, renaming and cleaning up stay in the same folder. Failures return false
 * or -1 and leave the reason in the caller's string.
 */
#include "engine/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

constexpr int kMostTemporaryNames = 100;  // tries at a free temporary name

int temporaryCounter = 0;  // makes each temporary name of this process new

bool failed(std::string& why) {
    why = std::strerror(errno);
    return false;
}

// Writes the bytes into a new file (never a link) and closes it; false with the reason.
bool fillNewFile(int fd, const std::string& bytes, std::string& why) {
    const bool written = writeAll(fd, bytes, why);
    // Closes on both paths; a close error counts only after a full write, so an earlier write
    // error keeps its reason.
    if (::close(fd) != 0 && written) return failed(why);
    return written;
}

}  // namespace

bool writeAll(int fd, const std::string& bytes, std::string& why) {
    // A write may be short: if 4 of 10 bytes go out, the next round sends 6 from offset 4. Empty
    // input succeeds without a write.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failed(why);
        done += static_cast<size_t>(n);
    }
    return true;
}

bool createInFolder(int dirFd, const std::string& name, const std::string& bytes, std::string& why, bool& taken) {
    // O_EXCL also refuses a link at the name, even one that points nowhere.
    const int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Set only for a name collision, so the caller retries with another name but gives up on other
    // errors.
    taken = fd < 0 && errno == EEXIST;
    if (fd < 0) return failed(why);
    if (fillNewFile(fd, bytes, why)) return true;
    ::unlinkat(dirFd, name.c_str(), 0);
    return false;
}

bool replaceInFolder(int dirFd, const std::string& name, const std::string& bytes, std::string& why) {
    for (int i = 0; i < kMostTemporaryNames; ++i) {
        const std::string temporary =
            "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCounter);
        bool taken = false;
        if (!createInFolder(dirFd, temporary, bytes, why, taken)) {
            if (taken) continue;
            return false;
        }
        // A file being replaced keeps its permissions.
        struct stat old {};
        if (::fstatat(dirFd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
            ::fchmodat(dirFd, temporary.c_str(), old.st_mode & 07777, 0);
        if (::renameat(dirFd, temporary.c_str(), dirFd, name.c_str()) == 0) return true;
        // The reason is taken before the unlink, which may overwrite errno.
        failed(why);
        ::unlinkat(dirFd, temporary.c_str(), 0);
        return false;
    }
    why = "no free temporary name";
    return false;
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string& why) {
    const std::filesystem::path p(path);
    // A bare name such as "a.txt" has no parent, so the current folder is used.
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return failed(why);
    const bool ok = replaceInFolder(dirFd, p.filename().string(), bytes, why);
    ::close(dirFd);
    return ok;
}

int openFolderNoLink(const std::string& path, std::string& why) {
    // EEXIST also comes back for a plain file or a link; the open below turns those down.
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        failed(why);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) return fd;
    // Saved because lstat may change errno.
    const int err = errno;
    struct stat st {};
    const bool link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    why = link ? "it is a link" : err == ENOTDIR ? "it is not a folder" : std::strerror(err);
    return -1;
}

}  // namespace eng
