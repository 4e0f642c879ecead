// Picture files and text into straight RGBA8 pixels: the one door from the engine's pictures and
// labels to the picture decoder and the font rasterizer, so that neither sees an SDL type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Label.h"

namespace eng {

// A picture file's size from its header alone (PNG or JPEG, at most 8192 a side); false with the
// reason when the header is not one of those or declares an absurd size.
bool readPictureHeader(const std::string& path, int& w, int& h, std::string& why);
// Decodes a picture file to straight RGBA8 rows, top row first; false with the decoder's reason.
bool decodePictureFile(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, std::string& why);

// Straight RGBA8 text picture (white glyphs with alpha), top row first.
struct TextPicture {
    int w = 0, h = 0;           // pixels
    std::vector<uint8_t> rgba;  // w*h*4 bytes
};

// The text in a font file among the resources, or a system font name mapped to a bundled font
// (the fallback font when neither is found, with one warning per name), at sizePt points, lines
// aligned by `align` and wrapped at wrapPx pixels (0 = no wrap). Empty for empty text or a font
// that cannot be opened.
TextPicture rasterizeText(const std::string& font, bool systemFont, int sizePt, bool bold, TextHAlign align,
                          const std::string& text, int wrapPx);

}  // namespace eng
