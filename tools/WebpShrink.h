// Lossy WebP for the page's pictures: smaller than any PNG of photographic or softly shaded art, with
// the alpha kept exact (so clear pixels stay clear and edges keep their shape).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/PngShrink.h"

namespace tools {

// The picture as a lossy WebP at `quality` (0-100, higher is closer and larger); empty with why
// set on failure.
std::vector<uint8_t> lossyWebp(const Rgba& picture, float quality, std::string& why);
// The picture's exact pixels as a lossless WebP (smaller than a PNG of them for most art); empty with
// why set on failure.
std::vector<uint8_t> losslessWebp(const Rgba& picture, std::string& why);
// Decodes WebP bytes to straight RGBA; false with why set when they are not a WebP it can read.
bool decodeWebp(const std::vector<uint8_t>& bytes, Rgba& out, std::string& why);

}  // namespace tools
