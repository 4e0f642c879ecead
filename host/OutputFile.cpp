#include "host/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/FileWrite.h"
#include "engine/Util.h"

namespace fs = std::filesystem;

namespace host {

namespace {

constexpr int kMostLinks = 40;  // links followed from a name, as the system follows them

// The name at the end of a chain of links (or the name itself when it is no link); false when
// the chain does not end.
bool followLinks(fs::path& p) {
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return true;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return false;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return false;
}

// The folders of `dir` that do not exist yet, the outermost first.
std::vector<fs::path> missingFolders(const fs::path& dir) {
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path d = dir; !d.empty() && !fs::exists(fs::symlink_status(d, ec)); d = d.parent_path()) {
        missing.insert(missing.begin(), d);
        if (d == d.parent_path()) break;
    }
    return missing;
}

// A device or a pipe takes the bytes as they come.
bool writeInPlace(const fs::path& p, const std::string& bytes, std::string& why) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool ok = eng::writeAll(fd, bytes, why);
    ::close(fd);
    return ok;
}

// A new file or a regular one, in a folder made for it when `makeFolders` (and taken away again
// when the write fails).
bool writeWhole(const fs::path& p, const std::string& bytes, bool makeFolders, std::string& why) {
    const std::vector<fs::path> made = makeFolders ? missingFolders(p.parent_path()) : std::vector<fs::path>{};
    std::error_code ec;
    for (const fs::path& d : made) {
        if (!fs::create_directory(d, ec)) {
            why = ec ? ec.message() : "cannot make the folder " + d.string();
            break;
        }
    }
    if (!ec && eng::replaceFile(p.string(), bytes, why)) return true;
    for (auto d = made.rbegin(); d != made.rend(); ++d) fs::remove(*d, ec);  // only empty ones go
    return false;
}

// The process's own standard output or error when the name leads to it (its device link, or the
// file or pipe the shell gave it), else -1. Such a name is written through the descriptor: its
// link's target ("pipe:[n]") names no file, and a file replaced by a rename would leave the
// descriptor on the old one.
int ownStreamAt(const std::string& path) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) return -1;
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat own {};
        if (::fstat(fd, &own) == 0 && own.st_dev == named.st_dev && own.st_ino == named.st_ino) return fd;
    }
    return -1;
}

// Writes after whatever the streams still hold, so the bytes come in the order they were made.
bool writeToOwnStream(int fd, const std::string& bytes, std::string& why) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    return eng::writeAll(fd, bytes, why);
}

bool namesAFolder(const std::string& path) {
    const fs::path name = fs::path(path).filename();
    return name.empty() || name == "." || name == "..";
}

}  // namespace

bool writeOutputFile(const std::string& path, const std::string& bytes, std::string& error) {
    fs::path target = path;
    std::string why;
    std::error_code ec;
    const bool isLink = fs::is_symlink(fs::symlink_status(target, ec));
    bool ok = false;
    if (const int own = ownStreamAt(path); own >= 0) {
        ok = writeToOwnStream(own, bytes, why);
    } else if (namesAFolder(path)) {
        why = "the name is a folder's";
    } else if (!followLinks(target)) {
        why = "too many links";
    } else {
        switch (fs::symlink_status(target, ec).type()) {
            case fs::file_type::not_found:
                ok = writeWhole(target, bytes, !isLink, why);
                break;
            case fs::file_type::regular:
                ok = writeWhole(target, bytes, false, why);
                break;
            case fs::file_type::character:
            case fs::file_type::fifo:
                ok = writeInPlace(target, bytes, why);
                break;
            case fs::file_type::directory:
                why = "it is a folder";
                break;
            default:
                why = "it is not a file, a character device or a pipe";
                break;
        }
    }
    if (!ok) error = "cannot write '" + eng::printable(path) + "': " + why;
    return ok;
}

}  // namespace host
