// Writing files whole and without following links where they must not be followed: the bytes go
// to a new file under a temporary name beside the target and are renamed over it, so a reader
// never sees half a file, and a link at the name is replaced, never written through.
#pragma once

#include <string>

namespace eng {

// Writes `bytes` as the file `name` in the open folder `dirFd`, replacing whatever has that name
// (a link itself, never what it points to). False with the reason.
bool replaceInFolder(int dirFd, const std::string& name, const std::string& bytes, std::string& why);
// Makes `name` in the open folder with the bytes; fails when the name is taken by anything, a
// link included (then `taken` is set).
bool createInFolder(int dirFd, const std::string& name, const std::string& bytes, std::string& why, bool& taken);
// replaceInFolder for a path: its folder is opened as the path names it.
bool replaceFile(const std::string& path, const std::string& bytes, std::string& why);
// Opens a folder that must not itself be a link, making it when missing: its descriptor, or -1
// with the reason.
int openFolderNoLink(const std::string& path, std::string& why);
// Writes all of `bytes` to the descriptor; false with the reason.
bool writeAll(int fd, const std::string& bytes, std::string& why);

}  // namespace eng
