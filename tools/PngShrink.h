// The smallest PNG that holds a picture's exact pixels: a palette for a picture of at most 256
// colours, straight colour (with alpha only where some pixel is not opaque) at the strongest
// compression otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// A decoded picture: straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Rgba {
    int w = 0;                  // pixels
    int h = 0;                  // pixels
    std::vector<uint8_t> data;  // w * h * 4 bytes
};

// Decodes PNG bytes; false with why set when they are not a PNG it can read.
bool decodePng(const std::vector<uint8_t>& bytes, Rgba& out, std::string& why);
// Decodes JPEG bytes into opaque RGBA; false with why set when they are not a JPEG it can read.
bool decodeJpeg(const std::vector<uint8_t>& bytes, Rgba& out, std::string& why);
// The smallest lossless PNG of the picture; empty with why set on failure.
std::vector<uint8_t> smallestPng(const Rgba& picture, std::string& why);
// The picture in at most `colours` (2-256) colours chosen for it (a fully transparent pixel stays
// exactly so).
Rgba quantised(const Rgba& picture, size_t colours);
// How far two pictures of one size are apart, on colours weighted by their alpha (as they show
// over any background): the peak signal-to-noise ratio in dB (infinite when equal) and the
// largest difference of one channel.
struct Difference {
    double psnrDb = 0;   // dB
    int maxChannel = 0;  // 0-255
};
Difference difference(const Rgba& a, const Rgba& b);
// The share of neighbouring pixel pairs (0-1) that are a smooth step in `original` (no channel
// moves more than 2 of 255) and a visible edge in `changed` (one moves 6 or more): the bands a
// palette draws across soft shading.
double newEdges(const Rgba& original, const Rgba& changed);

}  // namespace tools
