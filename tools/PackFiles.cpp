/*
 * Reads whole files into memory and replaces a file on disk only when its bytes differ, by
 * renaming a finished sibling over it.
 */
#include "tools/PackFiles.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace tools {

std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool writeIfChanged(const fs::path& p, const std::vector<uint8_t>& bytes) {
    if (fs::exists(p) && readFile(p) == bytes) {
        std::error_code touched;
        fs::last_write_time(p, fs::file_time_type::clock::now(), touched);
        return true;
    }
    const fs::path part = p.string() + ".part";
    {
        // The inner scope closes the stream, handing over what it still buffers, before the rename
        // moves the file.
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) return false;
    }
    std::error_code ec;
    fs::rename(part, p, ec);
    return !ec;
}

}  // namespace tools
