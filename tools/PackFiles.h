// Writing the page's files: only what changed is written, and a file is whole or not there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

std::vector<uint8_t> readFile(const std::filesystem::path& p);
// Writes bytes to p unless it holds them already (through a file beside it renamed over it, so p is
// never half written); false when it cannot. Either way p is then newer than its source, which lets
// a later run skip it.
bool writeIfChanged(const std::filesystem::path& p, const std::vector<uint8_t>& bytes);

}  // namespace tools
