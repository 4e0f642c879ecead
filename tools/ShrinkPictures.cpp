// shrink-pictures: copies the generated resources for the page, every PNG in the smallest
// lossless PNG of the same pixels (under the same name, so the game asks for what it always did).
//   shrink-pictures IN_DIR OUT_DIR [-j N]
// Each result is decoded again and compared with the original's pixels: a picture that would
// change stops the run. A file is written only when its bytes changed; files no longer generated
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
#include <thread>
#include <vector>

#include "tools/PackFiles.h"
#include "tools/PngShrink.h"

namespace fs = std::filesystem;

namespace {

// A palette picture is shipped only this close to the original (alpha-weighted colours).
constexpr double kMinPsnrDb = 42.0;
constexpr int kMaxChannelStep = 64;  // of 255
// The share of smooth neighbours a palette may turn into visible steps (the bands and rings it
// would draw across soft shading).
constexpr double kMostNewEdges = 0.0005;
// The palette sizes tried, largest first: fewer colours take fewer bits a pixel.
constexpr size_t kPaletteSizes[] = {256, 128, 64, 32, 16};

bool closeEnough(const tools::Rgba& before, const tools::Rgba& after) {
    const tools::Difference d = tools::difference(before, after);
    return d.psnrDb >= kMinPsnrDb && d.maxChannel <= kMaxChannelStep && tools::newEdges(before, after) <= kMostNewEdges;
}

// The smallest PNG of the pixels the page may show for `before`: its own pixels, or the smallest
// palette of them within the bounds above.
std::vector<uint8_t> smallestShown(const tools::Rgba& before, std::string& why) {
    std::vector<uint8_t> best = tools::smallestPng(before, why);
    for (size_t colours : kPaletteSizes) {
        const tools::Rgba fewer = tools::quantised(before, colours);
        if (!closeEnough(before, fewer)) break;
        std::vector<uint8_t> palette = tools::smallestPng(fewer, why);
        if (!palette.empty() && palette.size() < best.size()) best = std::move(palette);
    }
    return best;
}

// The bytes the page ships for one file: a PNG shrunk when its pixels stay within the bounds,
// anything else as it is.
std::vector<uint8_t> shipped(const fs::path& in, std::string& why) {
    std::vector<uint8_t> original = tools::readFile(in);
    if (in.extension() != ".png") return original;
    tools::Rgba before, after;
    if (!tools::decodePng(original, before, why)) return {};
    std::vector<uint8_t> small = smallestShown(before, why);
    if (small.empty()) return {};
    if (small.size() >= original.size()) return original;
    if (!tools::decodePng(small, after, why)) return {};
    if (after.w != before.w || after.h != before.h || !closeEnough(before, after)) {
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

void shrinkFrom(const std::vector<fs::path>& files, std::atomic<size_t>& next, const fs::path& outDir, Totals& t) {
    for (size_t i = next++; i < files.size(); i = next++) {
        std::string why;
        const std::vector<uint8_t> bytes = shipped(files[i], why);
        const bool ok = why.empty() && tools::writeIfChanged(outDir / files[i].filename(), bytes);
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
