// One running game per save directory: an advisory lock on a file in the directory, which the
// system releases when the process ends in any way, a kill included.
#pragma once

#include <string>

namespace host {

// The lock file in the save directory.
inline constexpr const char* kLockFileName = "vernolia.lock";

class SaveDirLock {
public:
    SaveDirLock() = default;
    ~SaveDirLock() { release(); }
    SaveDirLock(const SaveDirLock&) = delete;
    SaveDirLock& operator=(const SaveDirLock&) = delete;

    // Takes the lock of `dir` (ends with '/'). False with a message when another game holds it, or
    // when the lock file cannot be locked (something other than a regular file lies at its name,
    // a file system without locks). A read-only directory without a lock file is used unlocked,
    // with a log line: nothing can be written there by anyone.
    bool acquire(const std::string& dir, std::string& error);
    void release();

private:
    int fd_ = -1;  // the open lock file, -1 when none is held
};

}  // namespace host
