/*
 * Turns RGBA pixels into small PNG bytes and back, and measures how far a changed picture strays.
 * smallestPng encodes the same pixels as straight colour and, when they have few enough distinct
 * values, as a palette, then keeps the shorter result. quantised reduces the colours by median cut
 * and k-means but returns plain RGBA, so its result must go through smallestPng to become a
 * palette file. difference and newEdges judge such a result on colours weighted by alpha. Library
 * errors come back as a false or empty result with a message.
 */
#include "tools/PngShrink.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>  // before the JPEG library, which names FILE
#include <cstring>
#include <unordered_map>

namespace tools {

namespace {

constexpr size_t kMaxPalette = 256;  // colours a PNG palette holds

// The number depends on the machine's byte order, but its bytes in memory stay R, G, B, A, which
// is how the other functions take it apart again.
uint32_t pixelAt(const Rgba& p, size_t i) {
    uint32_t v;
    std::memcpy(&v, p.data.data() + 4 * i, 4);
    return v;
}

// The picture's colours in first-seen order, or an empty list once there are more than a palette holds.
std::vector<uint32_t> paletteOf(const Rgba& p, std::unordered_map<uint32_t, uint8_t>& index) {
    std::vector<uint32_t> colours;
    const size_t n = static_cast<size_t>(p.w) * p.h;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t v = pixelAt(p, i);
        if (index.contains(v)) continue;
        // Tested before the insert, so exactly 256 colours pass and the 257th gives up. The
        // positions 0 to 255 therefore fit a uint8_t. After giving up, index is still filled and
        // must not be used.
        if (colours.size() == kMaxPalette) return {};
        index.emplace(v, static_cast<uint8_t>(colours.size()));
        colours.push_back(v);
    }
    return colours;
}

bool isOpaque(const Rgba& p) {
    for (size_t i = 3; i < p.data.size(); i += 4)
        if (p.data[i] != 255) return false;
    return true;
}

// The fewest bits a palette index needs (1, 2, 4 or 8).
int indexBits(size_t colours) {
    // Five colours exceed 2 and 4 but fit 16, so they take 4 bits; PNG has no depth of 3.
    for (int bits : {1, 2, 4})
        if (colours <= (size_t{1} << bits)) return bits;
    return 8;
}

// libpng calls this for each piece of output; the io pointer is the vector that writePng
// registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Writes the rows with the given PNG colour type, bit depth and row filters; the palette and its
// alphas when the type is a palette.
std::vector<uint8_t> writePng(int w, int h, int colourType, int bitDepth, int filters,
                              const std::vector<std::vector<uint8_t>>& rows, const std::vector<uint32_t>& palette,
                              std::string& why) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A failed png leaves info null as well, so one test covers both allocations.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        why = "out of memory";
        return {};
    }
    // libpng reports an error by jumping back here with a nonzero value, so this must stand before
    // the calls that write.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        why = "the PNG encoder failed";
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_compression_level(png, 9);
    png_set_filter(png, 0, filters);
    png_set_IHDR(png, info, w, h, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (uint32_t v : palette) {
            const auto* c = reinterpret_cast<const uint8_t*>(&v);
            colours.push_back({c[0], c[1], c[2]});
            alphas.push_back(c[3]);
        }
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        // Trailing opaque entries need no alpha of their own.
        while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
        // PNG takes entries beyond the end of tRNS as opaque. Alphas 128, 255, 0, 255 are written
        // as the first three, the middle 255 holding its place; a wholly opaque palette gets no
        // chunk.
        if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    for (const auto& row : rows) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// An empty result with why untouched means too many colours rather than a failure, and smallestPng
// then keeps straight colour.
std::vector<uint8_t> palettePng(const Rgba& p, std::string& why) {
    std::unordered_map<uint32_t, uint8_t> index;
    std::vector<uint32_t> palette = paletteOf(p, index);
    if (palette.empty()) return {};
    const int bits = indexBits(palette.size());
    // Each row starts on a whole byte: 5 pixels at 2 bits are 10 bits, so 2 bytes, the spare bits
    // staying zero.
    const size_t rowBytes = (static_cast<size_t>(p.w) * bits + 7) / 8;
    std::vector<std::vector<uint8_t>> rows(p.h, std::vector<uint8_t>(rowBytes, 0));
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const uint8_t i = index.at(pixelAt(p, static_cast<size_t>(y) * p.w + x));
            const int bit = x * bits;
            // PNG puts the leftmost pixel in the highest bits. At 2 bits a pixel, x = 1 gives bit
            // = 2 and a shift of 8 - 2 - 2 = 4, just below the first pixel's bits.
            rows[y][bit / 8] |= static_cast<uint8_t>(i << (8 - bits - bit % 8));
        }
    }
    // Unfiltered rows suit most palettes; pictures of smooth shading still gain from the filters.
    std::vector<uint8_t> plain = writePng(p.w, p.h, PNG_COLOR_TYPE_PALETTE, bits, PNG_FILTER_NONE, rows, palette, why);
    std::vector<uint8_t> filtered =
        writePng(p.w, p.h, PNG_COLOR_TYPE_PALETTE, bits, PNG_ALL_FILTERS, rows, palette, why);
    // A failed encoding is empty and would win on size alone, so emptiness is tested first. A tie
    // goes to the unfiltered rows.
    return filtered.empty() || (!plain.empty() && plain.size() <= filtered.size()) ? plain : filtered;
}

std::vector<uint8_t> truecolourPng(const Rgba& p, std::string& why) {
    const bool opaque = isOpaque(p);
    // With 3 channels the copy below takes R, G and B of each pixel and leaves its alpha byte
    // behind.
    const int channels = opaque ? 3 : 4;
    std::vector<std::vector<uint8_t>> rows(p.h, std::vector<uint8_t>(static_cast<size_t>(p.w) * channels));
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            std::memcpy(&rows[y][static_cast<size_t>(x) * channels], &p.data[(static_cast<size_t>(y) * p.w + x) * 4],
                        channels);
    return writePng(p.w, p.h, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS, rows, {}, why);
}

}  // namespace

namespace {
// A JPEG decoder's error ends the decoding through the jump, with the decoder's message.
struct JpegError {
    // Must stay the first member: error_exit gets a pointer to this and casts it back to the whole
    // JpegError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};
}  // namespace

bool decodeJpeg(const std::vector<uint8_t>& bytes, Rgba& out, std::string& why) {
    jpeg_decompress_struct d{};
    JpegError err{};
    d.err = jpeg_std_error(&err.base);
    // libjpeg requires that error_exit not return, and its default one ends the program. The
    // message is formatted before the jump because the landing code reads it from err.
    err.base.error_exit = [](j_common_ptr c) {
        auto* e = reinterpret_cast<JpegError*>(c->err);
        c->err->format_message(c, e->message);
        std::longjmp(e->jump, 1);
    };
    // Set before the decoder is created, so an error there lands here too; d starts zeroed, which
    // lets the destroy call cope with a decoder only partly set up.
    if (setjmp(err.jump)) {
        why = err.message;
        jpeg_destroy_decompress(&d);
        return false;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d, TRUE);
    // Goes after the header, which sets a default output space, and before the start, which acts
    // on it. This libjpeg-turbo format fills the alpha byte with 255.
    d.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d);
    out.w = static_cast<int>(d.output_width);
    out.h = static_cast<int>(d.output_height);
    out.data.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h) * 4, 0);
    while (d.output_scanline < d.output_height) {
        // output_scanline moves on with each row read, so it both places the next row and ends the
        // loop.
        JSAMPROW row = out.data.data() + static_cast<size_t>(d.output_scanline) * static_cast<size_t>(out.w) * 4;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return true;
}

bool decodePng(const std::vector<uint8_t>& bytes, Rgba& out, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = image.message;
        return false;
    }
    // The first call filled in the file's own format; replacing it here makes libpng convert
    // palettes, greys and 16-bit samples to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    out.w = static_cast<int>(image.width);
    out.h = static_cast<int>(image.height);
    out.data.assign(PNG_IMAGE_SIZE(image), 0);
    // A row stride of 0 means rows packed without gaps. If this fails, out already has its new
    // size, so callers must go by the return value.
    if (!png_image_finish_read(&image, nullptr, out.data.data(), 0, nullptr)) {
        why = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

// Straight colour can hold any picture, so its failure ends the search, and a palette must be
// strictly smaller to replace it. A failed palette try may set why although bytes are returned;
// judge success by the bytes.
std::vector<uint8_t> smallestPng(const Rgba& picture, std::string& why) {
    std::vector<uint8_t> best = truecolourPng(picture, why);
    if (best.empty()) return {};
    std::vector<uint8_t> palette = palettePng(picture, why);
    if (!palette.empty() && palette.size() < best.size()) best = std::move(palette);
    return best;
}

}  // namespace tools

namespace tools {

namespace {

// A colour weighted by its alpha, the space where differences are what shows.
struct Premul {
    // The last value reaches 765 where premul was given kAlphaWeight, so colours made with
    // different weights must not be compared.
    float c[4];  // r*a, g*a, b*a, a (0-255)
};

// How much more a step of alpha counts than one of colour when colours are chosen: the eye finds
// the rings of a soft shadow whose alpha has too few steps.
constexpr float kAlphaWeight = 3.0f;

// 200, 100, 0 at alpha 51 becomes 40, 20, 0, 51, with 153 in the last place under kAlphaWeight.
// The weight serves choosing colours; measuring leaves it at 1.
Premul premul(uint32_t v, float alphaWeight = 1.0f) {
    const auto* c = reinterpret_cast<const uint8_t*>(&v);
    const float a = c[3] / 255.0f;
    return {{c[0] * a, c[1] * a, c[2] * a, c[3] * alphaWeight}};
}

// Left squared, since only the order of distances matters to nearest.
float distance2(const Premul& a, const Premul& b) {
    float d = 0;
    for (int k = 0; k < 4; ++k) d += (a.c[k] - b.c[k]) * (a.c[k] - b.c[k]);
    return d;
}

// One distinct colour and the number of pixels that have it.
struct Weighted {
    Premul colour;
    double count;
};

// Median cut: the box with the widest weighted spread is split at its weighted median until there
// are `n` boxes; each gives its weighted mean.
std::vector<Premul> medianCut(std::vector<Weighted> colours, size_t n) {
    // A half-open range of colours. Splitting sorts only inside its own range, so the boxes stay
    // disjoint and together cover the list.
    struct Box {
        size_t begin, end;
    };
    auto spread = [&](const Box& b, int& axis) {
        float best = -1;
        for (int k = 0; k < 4; ++k) {
            float lo = 1e9f, hi = -1e9f;
            for (size_t i = b.begin; i < b.end; ++i)
                lo = std::min(lo, colours[i].colour.c[k]), hi = std::max(hi, colours[i].colour.c[k]);
            if (hi - lo > best) best = hi - lo, axis = k;
        }
        double weight = 0;
        for (size_t i = b.begin; i < b.end; ++i) weight += colours[i].count;
        // The root tempers sheer numbers: a spread of 10 over 400 pixels scores 200, the same as a
        // spread of 100 over 4.
        return best * std::sqrt(weight);
    };
    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < n) {
        size_t pick = boxes.size();
        int axis = 0;
        double widest = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int a = 0;
            // A box of one colour cannot be split and scores 0. If no box scores more, pick stays
            // out of range and the loop ends with fewer than n boxes.
            const double s = boxes[i].end - boxes[i].begin > 1 ? spread(boxes[i], a) : 0;
            if (s > widest) widest = s, pick = i, axis = a;
        }
        if (pick == boxes.size()) break;
        Box& b = boxes[pick];
        std::sort(colours.begin() + b.begin, colours.begin() + b.end,
                  [axis](const Weighted& x, const Weighted& y) { return x.colour.c[axis] < y.colour.c[axis]; });
        double total = 0, run = 0;
        for (size_t i = b.begin; i < b.end; ++i) total += colours[i].count;
        size_t cut = b.begin + 1;
        // Stopping one short of the end leaves both halves at least one colour. Counts 1, 1, 6, 2
        // total 10; run goes 1, 2, 8 and passes 5 at the third, so the cut falls after it.
        for (size_t i = b.begin; i + 1 < b.end; ++i) {
            run += colours[i].count;
            cut = i + 1;
            if (run >= total / 2) break;
        }
        boxes.push_back({cut, b.end});
        // Indexed afresh because push_back may have moved the boxes, leaving b dangling.
        boxes[pick].end = cut;
    }
    std::vector<Premul> palette;
    for (const Box& b : boxes) {
        double sum[4] = {0, 0, 0, 0}, weight = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (int k = 0; k < 4; ++k) sum[k] += colours[i].colour.c[k] * colours[i].count;
            weight += colours[i].count;
        }
        Premul m;
        // weight is above zero because a box holds at least one colour, given that the caller
        // passes a non-empty list.
        for (int k = 0; k < 4; ++k) m.c[k] = static_cast<float>(sum[k] / weight);
        palette.push_back(m);
    }
    return palette;
}

// Needs a non-empty palette; on a tie the earlier entry wins.
size_t nearest(const std::vector<Premul>& palette, const Premul& c) {
    size_t best = 0;
    float bestD = distance2(palette[0], c);
    for (size_t i = 1; i < palette.size(); ++i) {
        const float d = distance2(palette[i], c);
        if (d < bestD) bestD = d, best = i;
    }
    return best;
}

// Undoes premul at kAlphaWeight: 40, 20, 0, 153 gives an alpha of 51 and the colour 200, 100, 0.
// Below half a step alpha rounds to 0, so the colour is zeroed rather than divided by almost
// nothing.
uint32_t straight(const Premul& p) {
    uint8_t c[4];
    const float a = std::clamp(p.c[3] / kAlphaWeight, 0.0f, 255.0f);
    for (int k = 0; k < 3; ++k)
        c[k] = a < 0.5f ? 0 : static_cast<uint8_t>(std::clamp(p.c[k] * 255.0f / a + 0.5f, 0.0f, 255.0f));
    c[3] = static_cast<uint8_t>(a + 0.5f);
    uint32_t v;
    std::memcpy(&v, c, 4);
    return v;
}

constexpr int kRefinePasses = 4;  // k-means rounds after the cut

}  // namespace

Rgba quantised(const Rgba& picture, size_t colours) {
    std::unordered_map<uint32_t, double> counts;
    const size_t n = static_cast<size_t>(picture.w) * picture.h;
    for (size_t i = 0; i < n; ++i) {
        uint32_t v = pixelAt(picture, i);
        // Clear pixels can carry different hidden colours; folding them into one key keeps them
        // from using up palette entries.
        if (picture.data[4 * i + 3] == 0) v = 0;
        counts[v] += 1;
    }
    std::vector<uint32_t> keys;
    std::vector<Weighted> weighted;
    for (const auto& [v, c] : counts) {
        if (v == 0) continue;  // clear pixels have an entry of their own
        keys.push_back(v);
        weighted.push_back({premul(v, kAlphaWeight), c});
    }
    // One entry is held back for clear pixels even if there are none, so a request for 256 leaves
    // 255 for the rest.
    const size_t entries = std::clamp<size_t>(colours, 2, kMaxPalette) - 1;
    std::vector<Premul> palette = weighted.empty() ? std::vector<Premul>{} : medianCut(weighted, entries);
    std::vector<size_t> owner(weighted.size());
    // Four passes assign and average; a fifth only assigns, so that owner matches the palette as
    // it finally stands.
    for (int pass = 0; pass <= kRefinePasses && !palette.empty(); ++pass) {
        for (size_t i = 0; i < weighted.size(); ++i) owner[i] = nearest(palette, weighted[i].colour);
        if (pass == kRefinePasses) break;
        // Four weighted channel sums, then the pixel count that divides them.
        std::vector<std::array<double, 5>> sums(palette.size(), {0, 0, 0, 0, 0});
        for (size_t i = 0; i < weighted.size(); ++i) {
            for (int k = 0; k < 4; ++k) sums[owner[i]][k] += weighted[i].colour.c[k] * weighted[i].count;
            sums[owner[i]][4] += weighted[i].count;
        }
        // An entry that owns no colour keeps its old value, as its mean would divide by zero.
        for (size_t j = 0; j < palette.size(); ++j)
            if (sums[j][4] > 0)
                for (int k = 0; k < 4; ++k) palette[j].c[k] = static_cast<float>(sums[j][k] / sums[j][4]);
    }
    std::unordered_map<uint32_t, uint32_t> mapped{{0, 0}};
    // Different entries may round to the same straight colour, so the result can have fewer
    // colours than asked for.
    for (size_t i = 0; i < keys.size(); ++i) mapped[keys[i]] = straight(palette[owner[i]]);
    Rgba out = picture;
    for (size_t i = 0; i < n; ++i) {
        // Folded as in the counting above; otherwise at() would throw for a clear pixel with a
        // hidden colour.
        const uint32_t v = picture.data[4 * i + 3] == 0 ? 0 : pixelAt(picture, i);
        std::memcpy(out.data.data() + 4 * i, &mapped.at(v), 4);
    }
    return out;
}

// Both pictures must have the same size, since the loop runs over a's pixels and reads b at the
// same indexes.
Difference difference(const Rgba& a, const Rgba& b) {
    double squares = 0;
    int worst = 0;
    const size_t n = static_cast<size_t>(a.w) * a.h;
    for (size_t i = 0; i < n; ++i) {
        const Premul x = premul(pixelAt(a, i)), y = premul(pixelAt(b, i));
        for (int k = 0; k < 4; ++k) {
            const float d = std::abs(x.c[k] - y.c[k]);
            squares += d * d;
            worst = std::max(worst, static_cast<int>(d + 0.5f));
        }
    }
    // Averaged over four channels a pixel; the lower limit of 1 lets an empty picture come out as
    // equal.
    const double mse = squares / std::max<size_t>(1, 4 * n);
    // A mean square of 6.5025 gives 10 * log10(65025 / 6.5025) = 40 dB; zero would divide by zero,
    // hence its own case.
    return {mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse), worst};
}

// Takes pictures of one size. A pair counts only if it was smooth before and is visible now, so
// edges the original already had add nothing.
double newEdges(const Rgba& original, const Rgba& changed) {
    constexpr float kSmoothStep = 2.0f, kVisibleStep = 6.0f;
    auto step = [](const Rgba& p, size_t i, size_t j) {
        const Premul a = premul(pixelAt(p, i)), b = premul(pixelAt(p, j));
        float most = 0;
        for (int k = 0; k < 4; ++k) most = std::max(most, std::abs(a.c[k] - b.c[k]));
        return most;
    };
    size_t pairs = 0, edges = 0;
    for (int y = 0; y < original.h; ++y) {
        for (int x = 0; x < original.w; ++x) {
            const size_t i = static_cast<size_t>(y) * original.w + x;
            // Looking only right and down meets each pair once: a 3 by 2 picture has 4 + 3 = 7. At
            // the last column or row, i itself stands for the absent neighbour and is skipped.
            for (const size_t j : {x + 1 < original.w ? i + 1 : i, y + 1 < original.h ? i + original.w : i}) {
                if (j == i) continue;
                ++pairs;
                if (step(original, i, j) <= kSmoothStep && step(changed, i, j) >= kVisibleStep) ++edges;
            }
        }
    }
    // A picture of one pixel has no pairs and so no new edges.
    return pairs ? static_cast<double>(edges) / pairs : 0;
}

}  // namespace tools
