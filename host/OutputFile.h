// Where the script's output commands (dump, screenshot, settings, log) put their bytes. A new name
// or a regular file gets the whole file at once (written beside it and renamed into place, so a
// program waiting for it never reads half); a character device or a named pipe is written as it
// is; a link is followed to the file it names, which is replaced while the link stays. A name
// that leads to the process's own standard output or error (/dev/stdout, or the file the shell
// sent it to) is written through that descriptor. A name
// that cannot take the file changes nothing, not even the folders on the way to it.
#pragma once

#include <string>

namespace host {

// Writes the bytes under the name; false with a message naming the file.
bool writeOutputFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace host
