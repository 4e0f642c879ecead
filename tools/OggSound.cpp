#include "tools/OggSound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tools {

namespace {

// Vorbis quality (-0.1 to 1): about 48 kbit/s for these mono sounds, under half the MP3s' 96.
constexpr float kQuality = 0.1f;
// Samples handed to the encoder at a time.
constexpr size_t kBlockSamples = 4096;
// The stream's serial number: fixed, so that the bytes do not change from run to run.
constexpr int kSerial = 0x56524e4c;

void appendPage(const ogg_page& page, std::vector<uint8_t>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The encoder's state, released whatever way the encoding ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool started = false;  // dsp, block and stream are set up

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(int rateHz, std::vector<uint8_t>& out) {
        if (vorbis_encode_init_vbr(&info, 1, rateHz, kQuality) != 0) return false;
        vorbis_comment_add_tag(&comment, "ENCODER", "vernolia web-sounds");
        if (vorbis_analysis_init(&dsp, &info) != 0) return false;
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerial);
        started = true;
        ogg_packet id, comments, books;
        if (vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &books) != 0) return false;
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &books);
        // The headers on pages of their own, as decoders expect.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) appendPage(page, out);
        return true;
    }

    // Encodes what the encoder holds into pages.
    void drain(std::vector<uint8_t>& out) {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
                for (ogg_page page; ogg_stream_pageout(&stream, &page) != 0;) appendPage(page, out);
            }
        }
    }
};

}  // namespace

std::vector<uint8_t> oggVorbisBytes(const std::vector<float>& samples, int rateHz, std::string& why) {
    if (samples.empty() || rateHz <= 0) {
        why = "no samples to encode";
        return {};
    }
    std::vector<uint8_t> out;
    Encoder e;
    if (!e.start(rateHz, out)) {
        why = "the Vorbis encoder refused its settings";
        return {};
    }
    for (size_t at = 0; at < samples.size(); at += kBlockSamples) {
        const size_t n = std::min(kBlockSamples, samples.size() - at);
        float* into = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n))[0];
        for (size_t i = 0; i < n; ++i) {
            const float v = samples[at + i];
            into[i] = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f;
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        e.drain(out);
    }
    // The end of the stream: its last page's position tells decoders where the sound ends.
    vorbis_analysis_wrote(&e.dsp, 0);
    e.drain(out);
    for (ogg_page page; ogg_stream_flush(&e.stream, &page) != 0;) appendPage(page, out);
    return out;
}

}  // namespace tools
