#include "host/SaveDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Util.h"

namespace host {

bool SaveDirLock::acquire(const std::string& dir, std::string& error) {
    release();
    const std::string path = dir + kLockFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A read-only directory still holds the lock file an earlier launch made: a lock works on it.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        eng::logWarning("host: cannot make the lock file %s (%s); the save directory is used unlocked", path.c_str(),
                        std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return true;
    }
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
        error = "another game is already running with the save directory '" + eng::printable(dir) +
                "'; one save directory takes one running game";
        return false;
    }
    eng::logWarning("host: cannot lock %s (%s); the save directory is used unlocked", path.c_str(), std::strerror(err));
    return true;
}

void SaveDirLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace host
