#include "tools/WebpShrink.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <cstring>

namespace tools {

namespace {

int appendBytes(const uint8_t* data, size_t size, const WebPPicture* picture) {
    auto* out = static_cast<std::vector<uint8_t>*>(picture->custom_ptr);
    out->insert(out->end(), data, data + size);
    return 1;
}

// Encodes with `config` (set up by the caller); empty with why set on failure.
std::vector<uint8_t> encoded(const Rgba& picture, const WebPConfig& config, std::string& why) {
    WebPPicture pic;
    if (!WebPPictureInit(&pic)) {
        why = "the WebP encoder is not the one built against";
        return {};
    }
    pic.use_argb = 1;
    pic.width = picture.w;
    pic.height = picture.h;
    std::vector<uint8_t> out;
    pic.writer = appendBytes;
    pic.custom_ptr = &out;
    const bool ok = WebPPictureImportRGBA(&pic, picture.data.data(), picture.w * 4) && WebPEncode(&config, &pic);
    if (!ok) why = "the WebP encoder failed (error " + std::to_string(pic.error_code) + ")";
    WebPPictureFree(&pic);
    if (!ok) return {};
    return out;
}

}  // namespace

std::vector<uint8_t> lossyWebp(const Rgba& picture, float quality, std::string& why) {
    WebPConfig config;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality)) {
        why = "the WebP encoder is not the one built against";
        return {};
    }
    config.method = 6;           // the slowest search, the smallest files
    config.use_sharp_yuv = 1;    // keeps thin coloured lines from bleeding into their neighbours
    config.alpha_quality = 100;  // the alpha plane exact
    config.exact = 0;            // colours under clear pixels may change: nothing shows them
    return encoded(picture, config, why);
}

std::vector<uint8_t> losslessWebp(const Rgba& picture, std::string& why) {
    WebPConfig config;
    // Level 6 of 9: most of the strongest levels' gain at a fraction of their time.
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 6)) {
        why = "the WebP encoder is not the one built against";
        return {};
    }
    config.exact = 0;  // clear pixels' colours may change: nothing shows them
    return encoded(picture, config, why);
}

bool decodeWebp(const std::vector<uint8_t>& bytes, Rgba& out, std::string& why) {
    int w = 0, h = 0;
    uint8_t* pixels = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
    if (!pixels) {
        why = "not a WebP picture it can read";
        return false;
    }
    out.w = w;
    out.h = h;
    out.data.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    WebPFree(pixels);
    return true;
}

}  // namespace tools
