// shrink-pictures: copies the generated resources for the page, every PNG in the smallest file
// that shows the same pixels (under the same name, so the game asks for what it always did; the
// engine tells the picture's format from its first bytes): the exact pixels, a palette PNG or a
// lossy WebP, each of the last two only where its changes stay invisible.
//   shrink-pictures IN_DIR OUT_DIR [-j N]
// Each result is decoded again and compared with the original's pixels: a picture that would
// change visibly stops the run. A file already shrunk since its source and this program last
// changed is kept as it is. A file is written only when its bytes changed; files no longer generated
// are removed.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/PackFiles.h"
#include "tools/PngShrink.h"
#include "tools/WebpShrink.h"

namespace fs = std::filesystem;

namespace {

// How close to the original a changed picture must stay to be shipped: its alpha-weighted PSNR, the
// largest change of one channel (of 255), and the share of smooth neighbours it may turn into
// visible steps (the bands and rings a palette draws across soft shading, a lossy coder's blocks).
struct Closeness {
    double minPsnrDb;
    int maxChannelStep;
    double mostNewEdges;
};
constexpr Closeness kPaletteCloseness{42.0, 64, 0.0005};
// A lossy coder's changes are fine noise and softening rather than a palette's flat steps: they
// are bounded by the PSNR alone, low enough for detailed art, where the eye does not see such noise.
constexpr Closeness kLossyCloseness{33.0, 255, 1.0};
// The palette sizes tried, largest first: fewer colours take fewer bits a pixel.
constexpr size_t kPaletteSizes[] = {256, 128, 64, 32, 16};
// The WebP qualities tried, highest first: lower ones are smaller and further from the original.
constexpr float kWebpQualities[] = {90, 80, 70, 60, 50};

bool closeEnough(const tools::Rgba& before, const tools::Rgba& after, const Closeness& bound) {
    if (after.w != before.w || after.h != before.h) return false;
    const tools::Difference d = tools::difference(before, after);
    return d.psnrDb >= bound.minPsnrDb && d.maxChannel <= bound.maxChannelStep &&
           tools::newEdges(before, after) <= bound.mostNewEdges;
}

bool isWebp(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
           std::equal(bytes.begin() + 8, bytes.begin() + 12, "WEBP");
}

bool decodeShipped(const std::vector<uint8_t>& bytes, tools::Rgba& out, std::string& why) {
    return isWebp(bytes) ? tools::decodeWebp(bytes, out, why) : tools::decodePng(bytes, out, why);
}

// `best`, or the smallest lossy WebP of `before` within the lossy bounds where that is smaller.
std::vector<uint8_t> smallestLossy(const tools::Rgba& before, std::vector<uint8_t> best, std::string& why) {
    for (float quality : kWebpQualities) {
        std::vector<uint8_t> webp = tools::lossyWebp(before, quality, why);
        tools::Rgba decoded;
        if (webp.empty() || !tools::decodeWebp(webp, decoded, why) || !closeEnough(before, decoded, kLossyCloseness))
            break;
        if (webp.size() < best.size()) best = std::move(webp);
    }
    return best;
}

// The smallest file of the pixels the page may show for `before`: its own pixels or the smallest
// palette of them (each as a PNG or a lossless WebP), or the smallest lossy WebP, each within its
// bounds above. Only the first two when the file goes to something that reads no WebP.
std::vector<uint8_t> smallestShown(const tools::Rgba& before, bool webpRead, std::string& why) {
    std::vector<uint8_t> best = tools::smallestPng(before, why);
    tools::Rgba bestPixels = before;  // what `best` holds, exactly
    for (size_t colours : kPaletteSizes) {
        tools::Rgba fewer = tools::quantised(before, colours);
        if (!closeEnough(before, fewer, kPaletteCloseness)) break;
        std::vector<uint8_t> palette = tools::smallestPng(fewer, why);
        if (palette.empty() || palette.size() >= best.size()) continue;
        best = std::move(palette);
        bestPixels = std::move(fewer);
    }
    if (!webpRead) return best;
    // The same pixels as a lossless WebP, which most art packs tighter than a PNG.
    if (std::vector<uint8_t> exact = tools::losslessWebp(bestPixels, why); !exact.empty() && exact.size() < best.size())
        best = std::move(exact);
    return smallestLossy(before, std::move(best), why);
}

// Pictures the browser itself shows rather than the game (the page's icons, named in its manifest
// as PNG): they stay PNG.
constexpr std::string_view kBrowserPictures[] = {"WebIcon-"};

bool browserShows(const fs::path& p) {
    const std::string name = p.filename().string();
    return std::any_of(std::begin(kBrowserPictures), std::end(kBrowserPictures),
                       [&name](std::string_view prefix) { return name.starts_with(prefix); });
}

// The bytes the page ships for one file: a PNG or a JPEG shrunk when its pixels stay within the
// bounds, anything else as it is.
std::vector<uint8_t> shipped(const fs::path& in, std::string& why) {
    std::vector<uint8_t> original = tools::readFile(in);
    tools::Rgba before, after;
    if (in.extension() == ".jpg") {
        if (!tools::decodeJpeg(original, before, why)) return {};
        std::vector<uint8_t> small = smallestLossy(before, original, why);
        why.clear();  // a lossy try that failed leaves the JPEG
        return small;
    }
    if (in.extension() != ".png") return original;
    if (!tools::decodePng(original, before, why)) return {};
    std::vector<uint8_t> small = smallestShown(before, !browserShows(in), why);
    if (small.empty()) return {};
    why.clear();  // a lossy try that failed leaves the smaller files found
    if (small.size() >= original.size()) return original;
    if (!decodeShipped(small, after, why)) return {};
    if (!closeEnough(before, after, isWebp(small) ? kLossyCloseness : kPaletteCloseness)) {
        why = "the shrunk picture is too far from the original";
        return {};
    }
    return small;
}

struct Totals {
    std::atomic<uintmax_t> inBytes{0};   // the generated files
    std::atomic<uintmax_t> outBytes{0};  // what the page ships
    std::atomic<bool> failed{false};
    std::mutex say;  // one message at a time
};

// True when `out` was written after both its source and this program were last changed: the
// lossy searches take minutes, and nothing they would find has changed.
bool upToDate(const fs::path& in, const fs::path& out) {
    std::error_code ec;
    const auto made = fs::last_write_time(out, ec);
    if (ec) return false;
    const auto source = fs::last_write_time(in, ec);
    if (ec || source >= made) return false;
    const auto program = fs::last_write_time("/proc/self/exe", ec);
    return !ec && program < made;
}

void shrinkFrom(const std::vector<fs::path>& files, std::atomic<size_t>& next, const fs::path& outDir, Totals& t) {
    for (size_t i = next++; i < files.size(); i = next++) {
        const fs::path out = outDir / files[i].filename();
        if (upToDate(files[i], out)) {
            t.inBytes += fs::file_size(files[i]);
            t.outBytes += fs::file_size(out);
            continue;
        }
        std::string why;
        const std::vector<uint8_t> bytes = shipped(files[i], why);
        const bool ok = why.empty() && tools::writeIfChanged(out, bytes);
        t.inBytes += fs::file_size(files[i]);
        t.outBytes += bytes.size();
        if (ok) continue;
        t.failed = true;
        std::lock_guard lock(t.say);
        std::fprintf(stderr, "shrink-pictures: %s: %s\n", files[i].c_str(), why.empty() ? "cannot write" : why.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "-j")) {
        std::fprintf(stderr, "usage: shrink-pictures IN_DIR OUT_DIR [-j N]\n");
        return 2;
    }
    const fs::path inDir = argv[1], outDir = argv[2];
    const int jobs = argc == 5 ? std::clamp(std::atoi(argv[4]), 1, 64) : 4;
    std::vector<fs::path> files;
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(inDir, ec)) {
        const std::string ext = e.path().extension().string();
        // The sounds reach the page through web-sounds, as Ogg Vorbis.
        if (!e.is_regular_file() || e.path().filename().string().starts_with(".") || ext.empty() || ext == ".mp3")
            continue;
        files.push_back(e.path());
        names.insert(e.path().filename().string());
    }
    if (ec || files.empty()) {
        std::fprintf(stderr, "shrink-pictures: nothing to read in %s\n", inDir.c_str());
        return 1;
    }
    fs::create_directories(outDir);
    for (const auto& e : fs::directory_iterator(outDir))
        if (!names.contains(e.path().filename().string())) fs::remove(e.path());
    Totals totals;
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; ++j)
        pool.emplace_back(shrinkFrom, std::cref(files), std::ref(next), outDir, std::ref(totals));
    for (auto& t : pool) t.join();
    std::printf("shrink-pictures: %zu files, %.1f MB generated, %.1f MB shipped\n", files.size(), totals.inBytes / 1e6,
                totals.outBytes / 1e6);
    return totals.failed ? 1 : 0;
}
