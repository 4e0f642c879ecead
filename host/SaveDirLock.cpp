#include "host/SaveDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Util.h"

namespace host {

namespace {

// Opens the lock file without following a link and without waiting on a FIFO; -1 with errno set.
int openLockFile(const std::string& path) {
    constexpr int kNoSurprises = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kNoSurprises, 0644);
    // A read-only directory still holds the lock file an earlier launch made: a lock works on it.
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
    return ::open(path.c_str(), O_RDONLY | kNoSurprises);
}

bool isRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool SaveDirLock::acquire(const std::string& dir, std::string& error) {
    release();
    const std::string path = dir + kLockFileName;
    const std::string cannotLock =
        "cannot lock the save directory '" + eng::printable(dir) + "': '" + eng::printable(path) + "' ";
    struct stat st {};
    const bool nothingThere = ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
    if (!nothingThere && !S_ISREG(st.st_mode)) {
        error = cannotLock + "is not a regular file; remove it to play";
        return false;
    }
    const int fd = openLockFile(path);
    if (fd < 0) {
        const int err = errno;
        // A read-only directory without a lock file: nobody can write anything there.
        if (nothingThere && (err == EACCES || err == EROFS)) {
            eng::logWarning("host: cannot make the lock file %s (%s); the save directory is used unlocked",
                            path.c_str(), std::strerror(err));
            return true;
        }
        error = cannotLock + "cannot be opened (" + std::strerror(err) + ")";
        return false;
    }
    if (!isRegularFile(fd)) {
        ::close(fd);
        error = cannotLock + "is not a regular file; remove it to play";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return true;
    }
    const int err = errno;
    ::close(fd);
    error = err == EWOULDBLOCK ? "another game is already running with the save directory '" + eng::printable(dir) +
                                     "'; one save directory takes one running game"
                               : cannotLock + "cannot be locked (" + std::strerror(err) + ")";
    return false;
}

void SaveDirLock::release() {
    // Closing the descriptor drops the lock; the file itself stays.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace host
