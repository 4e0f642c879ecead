// The page's shrunk pictures: exact where the picture has few colours, a palette only where it
// draws no visible step.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/PngShrink.h"

namespace {

using tools::Rgba;

Rgba filled(int w, int h, uint32_t (*colourAt)(int x, int y)) {
    Rgba p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = colourAt(x, y);
            uint8_t* px = &p.data[(static_cast<size_t>(y) * w + x) * 4];
            for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(c >> (24 - 8 * k));
        }
    }
    return p;
}

constexpr int kPaletteType = 3, kRgbType = 2, kAnyType = 0;  // PNG colour types (any: whichever is smaller)
constexpr size_t kColourTypeByte = 25;                       // in the header

Rgba roundTrip(const Rgba& p, int& colourType) {
    std::string why;
    const std::vector<uint8_t> bytes = tools::smallestPng(p, why);
    colourType = bytes.size() > kColourTypeByte ? bytes[kColourTypeByte] : -1;
    EXPECT_FALSE(bytes.empty()) << why;
    Rgba back;
    EXPECT_TRUE(tools::decodePng(bytes, back, why)) << why;
    return back;
}

// Every picture comes back pixel for pixel: few colours (a palette of 1, 2, 4 or 8 bits), half
// transparent ones, and more colours than a palette holds.
TEST(PngShrinkTest, SmallestPngKeepsEveryPixel) {
    struct Case {
        const char* what;
        uint32_t (*colourAt)(int, int);
        int colourType;  // the smallest file's
    };
    const Case cases[] = {
        {"one colour", [](int, int) { return 0x336699ffu; }, kPaletteType},
        {"two colours", [](int x, int) { return x % 2 ? 0xff0000ffu : 0x00000000u; }, kPaletteType},
        {"sixteen half-clear colours",
         [](int x, int y) { return 0x10203000u | static_cast<uint32_t>((x + y) % 16 * 16); }, kPaletteType},
        {"a palette's worth, scattered",
         [](int x, int y) {
             const uint32_t i = (static_cast<uint32_t>(x * 131 + y * 71) * 2654435761u) >> 24;
             return i << 24 | (255 - i) << 16 | (i * 7 & 255) << 8 | 0xffu;
         },
         kAnyType},
        {"thousands of colours",
         [](int x, int y) { return static_cast<uint32_t>(x << 24 | y << 16 | (x ^ y) << 8 | 0xff); }, kRgbType},
    };
    for (const Case& c : cases) {
        const Rgba p = filled(161, 97, c.colourAt);
        int colourType = 0;
        const Rgba back = roundTrip(p, colourType);
        if (c.colourType != kAnyType) {
            EXPECT_EQ(colourType, c.colourType) << c.what;
        }
        EXPECT_EQ(back.w, p.w) << c.what;
        EXPECT_EQ(back.h, p.h) << c.what;
        EXPECT_EQ(back.data, p.data) << c.what;
    }
}

TEST(PngShrinkTest, DecodeRefusesWhatIsNoPng) {
    Rgba out;
    std::string why;
    EXPECT_FALSE(tools::decodePng({'G', 'I', 'F', '8', '9', 'a', 0, 0}, out, why));
    EXPECT_FALSE(why.empty());
}

// Flat art in many shades of a few colours fits a palette closely; a soft shadow's long alpha ramp
// in few colours shows bands, which newEdges finds and the full palette does not draw.
TEST(PngShrinkTest, QuantisedIsCloseAndBandsAreFound) {
    const Rgba flat = filled(64, 64, [](int x, int y) {
        const uint32_t shade = static_cast<uint32_t>((x / 4 + y / 4) % 40);
        return (x < 32 ? 0xc03000ffu : 0x3060c0ffu) + (shade << 24);
    });
    const tools::Difference d = tools::difference(flat, tools::quantised(flat, 256));
    EXPECT_GE(d.psnrDb, 42.0);
    EXPECT_LE(tools::newEdges(flat, tools::quantised(flat, 256)), 0.0);

    const Rgba shadow = filled(256, 8, [](int x, int) { return 0x20100000u | static_cast<uint32_t>(x); });
    EXPECT_GT(tools::newEdges(shadow, tools::quantised(shadow, 16)), 0.01);
    EXPECT_EQ(tools::newEdges(shadow, tools::quantised(shadow, 256)), 0.0);
    EXPECT_TRUE(std::isinf(tools::difference(shadow, shadow).psnrDb));
}

// A clear pixel stays exactly clear, whatever colour the file gave it.
TEST(PngShrinkTest, QuantisedKeepsClearPixelsClear) {
    const Rgba p = filled(300, 20, [](int x, int y) {
        return x % 3 == 0 ? static_cast<uint32_t>(x << 24 | y << 8) : static_cast<uint32_t>(x << 24 | y << 16 | 0x80);
    });
    const Rgba q = tools::quantised(p, 64);
    const std::vector<uint8_t> clear(4, 0);
    for (size_t i = 0; i < p.data.size(); i += 4) {
        if (p.data[i + 3] != 0) continue;
        ASSERT_EQ(std::vector<uint8_t>(q.data.begin() + i, q.data.begin() + i + 4), clear) << "pixel " << i / 4;
    }
}

}  // namespace
