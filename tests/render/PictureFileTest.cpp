// Picture files from disk: a header that declares an absurd size is refused before anything is
// allocated for it; good PNG, JPEG and WebP files load.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Renderer.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string chunk(const std::string& type, const std::string& data) {
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

// A PNG whose header says w × h (8-bit RGBA) and holds no pixels.
std::string pngHeader(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5)) +
           chunk("IEND", "");
}

// A JPEG whose frame header says w × h.
std::string jpegHeader(uint16_t w, uint16_t h) {
    const std::string app0 = std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
    const std::string sof = std::string("\xFF\xC0\x00\x11\x08", 5) + char(h >> 8) + char(h) + char(w >> 8) + char(w) +
                            std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xFF\xD8", 2) + app0 + sof + std::string("\xFF\xD9", 2);
}

// WebP's extended header (the one lossy pictures with alpha start with) declaring w × h.
std::string webpExtendedHeader(uint32_t w, uint32_t h) {
    const auto le24 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16)}; };
    const std::string body = std::string("\x10\0\0\0", 4) + le24(w - 1) + le24(h - 1);
    return std::string("RIFF\x16\0\0\0WEBPVP8X\x0a\0\0\0", 20) + body;
}

// 5 × 3 pictures of blue as the encoder writes them: lossless, lossy, and lossy with the top left
// pixel clear (the extended header with an alpha chunk).
const std::string kBlueWebps[] = {
    std::string("\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x0f\x00\x00\x00\x2f\x04"
                "\x80\x00\x00\x07\x10\xd1\xff\xfe\x07\x22\xa2\xff\x01\x00",
                36),
    std::string("\x52\x49\x46\x46\x3e\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x20\x32\x00\x00\x00\xf0\x01"
                "\x00\x9d\x01\x2a\x05\x00\x03\x00\x00\xc0\x12\x25\xa0\x02\x74\xba\x01\xf8\x00\x04\x4c\x00"
                "\x00\xfe\xfe\x66\xa1\xff\xfa\xd1\xcf\xd7\x44\xff\x5a\x39\xff\xad\x1c\xff\xe5\x2a\x8b\x54"
                "\xdb\x8a\x00\x00",
                70),
    std::string("\x52\x49\x46\x46\x66\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x58\x0a\x00\x00\x00\x10\x00"
                "\x00\x00\x04\x00\x00\x02\x00\x00\x41\x4c\x50\x48\x0d\x00\x00\x00\x01\x0f\x30\xff\x11\x11"
                "\xe2\x1e\x1f\x11\xfd\x0f\x03\x00\x56\x50\x38\x20\x32\x00\x00\x00\xf0\x01\x00\x9d\x01\x2a"
                "\x05\x00\x03\x00\x00\xc0\x12\x25\xa0\x02\x74\xba\x01\xf8\x00\x04\x4c\x00\x00\xfe\xfe\x66"
                "\xa1\xff\xfa\xd1\xcf\xd7\x44\xff\x5a\x39\xff\xad\x1c\xff\xe5\x2a\x8b\x54\xdb\x8a\x00\x00",
                110),
};

class PictureFileTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // One folder per process: ctest runs the cases side by side, and one case's tear-down
        // must not take away another's pictures.
        dir_ = fs::temp_directory_path() / ("vernolia_render_pictures-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        eng::TextureCache::get().setSearchPaths({dir_.string(), VERNOLIA_RESOURCE_DIR});
    }
    void TearDown() override {
        eng::TextureCache::get().setSearchPaths({});
        fs::remove_all(dir_);
        RenderTest::TearDown();
    }
    fs::path dir_;
};

TEST_F(PictureFileTest, AnAbsurdSizeInTheHeaderIsRefusedBeforeDecoding) {
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;  // what the log line says
    } cases[] = {
        {"wide.png", pngHeader(100000, 100000), "100000x100000"},
        {"tall.png", pngHeader(4, 9000), "4x9000"},
        {"square.png", pngHeader(8192, 8192), "8192x8192"},
        {"many.png", pngHeader(4096, 2100), "4096x2100"},
        {"empty.png", pngHeader(0, 5), "0x5"},
        {"wide.jpg", jpegHeader(65535, 65535), "65535x65535"},
        {"wide.webp.png", webpExtendedHeader(10000, 10000), "10000x10000"},
        {"cut.webp.png", webpExtendedHeader(4, 4).substr(0, 24), "neither"},
        {"cut.png", pngHeader(4, 4).substr(0, 20), "neither"},
        {"words.png", "not a picture at all", "neither"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir_ / c.name, std::ios::binary) << c.bytes;
        eng::Texture* t = eng::TextureCache::get().load(c.name);
        EXPECT_TRUE(t->isPlaceholder()) << c.name;
        EXPECT_EQ(logLinesMentioning(c.name), 1) << c.name;
        EXPECT_EQ(logLinesMentioning(c.reason), 1) << c.name;
        eng::EventLog::get().clear();
    }
}

TEST_F(PictureFileTest, GoodPngAndJpegFilesLoadAtTheirSize) {
    ASSERT_TRUE(eng::savePng((dir_ / "small.png").string(), makePixels(5, 3, [](int, int) { return kRed; }), 5, 3));
    eng::Texture* png = eng::TextureCache::get().load("small.png");
    EXPECT_FALSE(png->isPlaceholder());
    EXPECT_EQ(png->width(), 5);
    EXPECT_EQ(png->height(), 3);
    eng::Texture* jpeg = eng::TextureCache::get().load("MD_Bg.jpg");
    EXPECT_FALSE(jpeg->isPlaceholder());
    EXPECT_GT(jpeg->width(), 0);
    EXPECT_EQ(logLinesMentioning("texture"), 0);
}

// The page ships some pictures as WebP under their ".png" names: the first bytes tell the format.
TEST_F(PictureFileTest, WebpFilesUnderAnyNameLoadAtTheirSize) {
    for (size_t i = 0; i < std::size(kBlueWebps); ++i) {
        const std::string name = "blue" + std::to_string(i) + ".png";
        std::ofstream(dir_ / name, std::ios::binary) << kBlueWebps[i];
        eng::Texture* t = eng::TextureCache::get().load(name);
        ASSERT_EQ(t->width(), 5) << name;
        EXPECT_EQ(t->height(), 3) << name;
        EXPECT_FALSE(t->isPlaceholder()) << name;
        EXPECT_TRUE(near(pixelAt(t->rgba(), 5, 4, 2), kBlue, 8)) << name;
    }
    EXPECT_EQ(pixelAt(eng::TextureCache::get().load("blue2.png")->rgba(), 5, 0, 0).a, 0);
    EXPECT_EQ(logLinesMentioning("texture"), 0);
}

// The pixels stay in the file until something needs them; a body that turns out damaged then
// becomes the placeholder at the header's size, so nothing on screen moves.
TEST_F(PictureFileTest, PixelsAreDecodedWhenNeededAndADamagedBodyBecomesThePlaceholder) {
    ASSERT_TRUE(eng::savePng((dir_ / "good.png").string(), makePixels(6, 2, [](int, int) { return kBlue; }), 6, 2));
    std::ofstream(dir_ / "bad.png", std::ios::binary) << pngHeader(12, 8) << std::string(40, 'x');
    eng::TextureCache& cache = eng::TextureCache::get();
    eng::Texture* good = cache.load("good.png");
    eng::Texture* bad = cache.load("bad.png");
    EXPECT_FALSE(good->isDecoded());
    EXPECT_EQ(bad->width(), 12);
    EXPECT_EQ(bad->height(), 8);
    EXPECT_EQ(logLinesMentioning("bad.png"), 0);

    // Idle time decodes at least one picture, oldest first, however short it is.
    EXPECT_EQ(cache.decodePending(0.0, renderer_.get()), 1);
    EXPECT_TRUE(good->isDecoded());
    EXPECT_FALSE(bad->isDecoded());
    EXPECT_TRUE(near(pixelAt(good->rgba(), 6, 5, 1), kBlue));

    EXPECT_TRUE(bad->isPlaceholder());
    EXPECT_EQ(bad->rgba().size(), 12u * 8u * 4u);
    EXPECT_EQ(logLinesMentioning("cannot decode picture \"bad.png\""), 1);
    EXPECT_EQ(cache.decodePending(1.0, nullptr), 0);  // nothing left to decode
}

// Once the renderer holds its copy, a picture from a file lets its pixels go and reads them again
// only when asked; a picture made in memory has nowhere to read them from and keeps them.
TEST_F(PictureFileTest, AFilePictureLetsItsPixelsGoOnceUploadedAndReadsThemAgainWhenAsked) {
    ASSERT_TRUE(eng::savePng((dir_ / "kept.png").string(), makePixels(6, 2, [](int, int) { return kBlue; }), 6, 2));
    eng::TextureCache& cache = eng::TextureCache::get();
    eng::Texture* file = cache.load("kept.png");
    eng::Texture* made = cache.addImage("made", makePixels(6, 2, [](int, int) { return kRed; }), 6, 2);
    EXPECT_EQ(cache.decodePending(1.0, renderer_.get()), 1);
    renderer_->prepare(made);
    EXPECT_EQ(file->heldPixelBytes(), 0u);
    EXPECT_EQ(cache.heldPixelBytes(), made->heldPixelBytes());
    EXPECT_GE(made->heldPixelBytes(), 6u * 2u * 4u);

    EXPECT_TRUE(file->isDecoded());
    EXPECT_FALSE(file->isPlaceholder());
    EXPECT_EQ(file->heldPixelBytes(), 0u);  // asking what it is reads nothing
    EXPECT_TRUE(near(pixelAt(file->rgba(), 6, 5, 1), kBlue));
    EXPECT_TRUE(near(pixelAt(made->rgba(), 6, 5, 1), kRed));
    EXPECT_EQ(logLinesMentioning("texture"), 0);
}

}  // namespace
