/*
 * Turns a picture or a sound description into the bytes of an image or audio file, all in memory.
 * encodePicture paints through renderSurface onto a cairo surface, then compresses the pixels as
 * JPEG or PNG; encodeSound runs the synth, converts its floats to 16-bit samples and wraps them as
 * WAV or MP3. The ending of the name picks the format in both. A reported failure comes back as an
 * empty vector with the reason in the error argument.
 */
#include "resources/Encode.h"

#include <jpeglib.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace res {

namespace {

// The length test comes first because s.size() - n is unsigned and would wrap round for a name
// shorter than the suffix.
bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Cairo hands over the PNG in pieces, so each call appends to the vector that closure points to.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// JPEG has no alpha: the picture is flattened over white, quality 90.
std::vector<uint8_t> jpegBytes(cairo_surface_t* surface) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* px = cairo_image_surface_get_data(surface);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before this call, and the quality
    // after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        // Rows are stride bytes apart, which may be more than w * 4, so each row's start is
        // computed from the stride.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(px + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = src[x];  // premultiplied ARGB
            unsigned a = p >> 24;
            unsigned rgb[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
            // The channels are already multiplied by alpha, so adding white's share, 255 - a,
            // finishes the blend. Half-opaque red (a 128, red 128, others 0) becomes 255, 127,
            // 127. No channel exceeds a in valid premultiplied data, so the sum stays within 255.
            for (int c = 0; c < 3; ++c) row[x * 3 + c] = static_cast<unsigned char>(rgb[c] + (255 - a));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // mem and memSize are final only after jpeg_finish_compress. The library allocated the buffer
    // with malloc and leaves it to the caller, hence the copy and the free.
    std::vector<uint8_t> out(mem, mem + memSize);
    free(mem);
    return out;
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // NaN would pass through clamp unchanged, so non-finite samples become silence first.
        // Scaling by 32767 keeps the range symmetric: -1 gives -32767, and 0.5 gives 16384.
        float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.f, 1.f) : 0.f;
        pcm[i] = static_cast<int16_t>(std::lround(v * 32767.f));
    }
    return pcm;
}

// Appends the lowest `bytes` bytes of v, least significant first: 0x1234 in two bytes is 34 then
// 12.
void putLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> wavBytes(const std::vector<int16_t>& pcm) {
    std::vector<uint8_t> out;
    uint32_t dataSize = static_cast<uint32_t>(pcm.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    putLe(out, 36 + dataSize, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, kSampleRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; they must agree with
    // mono 16-bit data.
    putLe(out, kSampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLe(out, dataSize, 4);
    for (int16_t s : pcm) putLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

// Mono CBR MP3 with an info frame first, so players can trim the encoder delay and loops stay
// seamless.
std::vector<uint8_t> mp3Bytes(const std::vector<int16_t>& pcm, std::string& error) {
    lame_global_flags* gf = lame_init();
    if (!gf) {
        error = "cannot start the MP3 encoder";
        return {};
    }
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 96);
    lame_set_quality(gf, 5);
    // Makes LAME reserve the first frame for the info tag, which is filled in once encoding is
    // over.
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        error = "the MP3 encoder refused its settings";
        return {};
    }
    // LAME's worst case is 1.25 bytes per sample plus 7200; the second 7200 leaves room for the
    // flush. 1000 samples get 15650 bytes.
    std::vector<uint8_t> out(pcm.size() * 5 / 4 + 7200 * 2);
    std::vector<short> pcmCopy(pcm.begin(), pcm.end());
    int n = lame_encode_buffer(gf, pcmCopy.data(), pcmCopy.data(), static_cast<int>(pcmCopy.size()), out.data(),
                               static_cast<int>(out.size()));
    int m = n >= 0 ? lame_encode_flush(gf, out.data() + n, static_cast<int>(out.size()) - n) : -1;
    if (n < 0 || m < 0) {
        lame_close(gf);
        error = "MP3 encoding failed";
        return {};
    }
    out.resize(static_cast<size_t>(n + m));
    unsigned char tag[2880];
    // The tag holds totals known only after the flush, and must be fetched before lame_close. It
    // overwrites the reserved frame, so the length stays the same.
    size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag, tagSize);
    lame_close(gf);
    return out;
}

}  // namespace

// The caller owns the returned surface and must destroy it. Flushing at the end completes pending
// drawing, so the pixels can then be read directly.
cairo_surface_t* renderSurface(const Picture& p) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, p.width), std::max(1, p.height));
    cairo_t* cr = cairo_create(s);
    if (p.draw) p.draw(cr, p.width, p.height);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

std::vector<uint8_t> pngBytes(cairo_surface_t* surface, std::string& error) {
    std::vector<uint8_t> out;
    cairo_status_t st = cairo_surface_write_to_png_stream(surface, appendBytes, &out);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(st);
        return {};
    }
    return out;
}

std::vector<uint8_t> encodePicture(const Picture& p, std::string& error) {
    if (p.width <= 0 || p.height <= 0) {
        error = "picture size must be positive";
        return {};
    }
    cairo_surface_t* s = renderSurface(p);
    std::vector<uint8_t> out;
    // Cairo reports a failed creation through the surface's status, not a null pointer, so it can
    // be checked after drawing.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(s));
    } else {
        // The match is case-sensitive, and any name not ending in .jpg is written as PNG.
        out = endsWith(p.name, ".jpg") ? jpegBytes(s) : pngBytes(s, error);
    }
    cairo_surface_destroy(s);
    return out;
}

std::vector<uint8_t> encodeSound(const Sound& s, double& lengthSec, std::string& error) {
    std::vector<float> samples;
    if (s.synth) s.synth(samples);
    // Set before the empty check, so a sound without samples reports length 0. It counts the
    // synthesised samples, not any padding the MP3 encoder adds.
    lengthSec = static_cast<double>(samples.size()) / kSampleRate;
    if (samples.empty()) {
        error = "the sound has no samples";
        return {};
    }
    std::vector<int16_t> pcm = toPcm16(samples);
    return endsWith(s.name, ".wav") ? wavBytes(pcm) : mp3Bytes(pcm, error);
}

}  // namespace res
