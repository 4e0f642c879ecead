// The page's WebP pictures: the lossless one exact wherever a pixel shows, the lossy one close on
// soft art, with its clear pixels clear and its alpha exact.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdio>  // before the JPEG library, which names FILE
#include <cstdlib>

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

// An opaque picture as JPEG bytes at quality 90, as the resource generator writes its JPEGs.
std::vector<uint8_t> jpegOf(const Rgba& p) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(p.w);
    c.image_height = static_cast<JDIMENSION>(p.h);
    c.input_components = 4;
    c.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row =
            const_cast<uint8_t*>(&p.data[static_cast<size_t>(c.next_scanline) * static_cast<size_t>(p.w) * 4]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// A JPEG decodes opaque at its size, close to what was encoded; cut short it is refused, not read.
TEST(WebpShrinkTest, JpegDecodesOpaqueAndACutOneIsRefused) {
    Rgba picture = shaded(96, 64);
    for (size_t i = 3; i < picture.data.size(); i += 4) picture.data[i] = 255;
    const std::vector<uint8_t> bytes = jpegOf(picture);
    Rgba back;
    std::string why;
    ASSERT_TRUE(tools::decodeJpeg(bytes, back, why)) << why;
    ASSERT_EQ(back.w, picture.w);
    ASSERT_EQ(back.h, picture.h);
    EXPECT_TRUE(alphaEqual(picture, back));
    EXPECT_GE(tools::difference(picture, back).psnrDb, 35);
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 20);
    EXPECT_FALSE(tools::decodeJpeg(cut, back, why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
