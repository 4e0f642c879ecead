// The page's WebP pictures: the lossless one exact wherever a pixel shows, the lossy one close on
// soft art, with its clear pixels clear and its alpha exact.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/PngShrink.h"
#include "tools/WebpShrink.h"

namespace {

using tools::Rgba;

// A soft diagonal shading with a clear border and a half-clear band.
Rgba shaded(int w, int h) {
    Rgba p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &p.data[(static_cast<size_t>(y) * w + x) * 4];
            const bool border = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            px[0] = static_cast<uint8_t>(40 + x * 150 / w);
            px[1] = static_cast<uint8_t>(90 + y * 120 / h);
            px[2] = static_cast<uint8_t>(200 - (x + y) * 60 / (w + h));
            px[3] = border ? 0 : (y > h / 2 && y < h / 2 + 6 ? 128 : 255);
        }
    }
    return p;
}

bool alphaEqual(const Rgba& a, const Rgba& b) {
    for (size_t i = 3; i < a.data.size(); i += 4)
        if (a.data[i] != b.data[i]) return false;
    return true;
}

TEST(WebpShrinkTest, LosslessIsExactAndLossyIsCloseWithItsAlphaExact) {
    const Rgba picture = shaded(96, 64);
    std::string why;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        double leastPsnrDb;
    };
    const Case cases[] = {
        {"lossless", tools::losslessWebp(picture, why), INFINITY},
        {"lossy, quality 90", tools::lossyWebp(picture, 90, why), 40},
        {"lossy, quality 50", tools::lossyWebp(picture, 50, why), 33},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.what << ": " << why;
        Rgba back;
        ASSERT_TRUE(tools::decodeWebp(c.bytes, back, why)) << c.what << ": " << why;
        ASSERT_EQ(back.w, picture.w) << c.what;
        ASSERT_EQ(back.h, picture.h) << c.what;
        EXPECT_GE(tools::difference(picture, back).psnrDb, c.leastPsnrDb) << c.what;
        EXPECT_TRUE(alphaEqual(picture, back)) << c.what;
    }
}

TEST(WebpShrinkTest, BytesThatAreNoWebpAreRefused) {
    Rgba back;
    std::string why;
    EXPECT_FALSE(tools::decodeWebp({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}, back, why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
