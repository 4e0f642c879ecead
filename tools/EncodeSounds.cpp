// encode-sounds: the page's sounds, every effect and music track synthesized as the generator does
// and encoded as Ogg Vorbis under its own ".mp3" name (the mixer knows a file by its first bytes,
// so the game asks for what it always did).
//   encode-sounds OUT_DIR
// A file is written only when its bytes changed; files no longer synthesized are removed.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "resources/Encode.h"
#include "resources/Registry.h"
#include "tools/OggSound.h"
#include "tools/PackFiles.h"

namespace fs = std::filesystem;

namespace {

// Writes every registered sound into outDir; false when one could not be encoded or written.
bool encodeAll(const fs::path& outDir, std::set<std::string>& names, size_t& bytes) {
    res::Registry registry;
    res::registerSounds(registry);
    bool ok = true;
    for (const res::Sound& s : registry.sounds) {
        std::vector<float> samples;
        if (s.synth) s.synth(samples);
        std::string why;
        const std::vector<uint8_t> ogg = tools::oggVorbisBytes(samples, res::kSampleRate, why);
        names.insert(s.name);
        bytes += ogg.size();
        if (!ogg.empty() && tools::writeIfChanged(outDir / s.name, ogg)) continue;
        ok = false;
        std::fprintf(stderr, "encode-sounds: %s: %s\n", s.name.c_str(), why.empty() ? "cannot write" : why.c_str());
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: encode-sounds OUT_DIR\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec || !fs::is_directory(outDir, ec)) {
        std::fprintf(stderr, "encode-sounds: cannot make the folder %s\n", outDir.c_str());
        return 1;
    }
    std::set<std::string> names;
    size_t bytes = 0;
    const bool ok = encodeAll(outDir, names, bytes);
    for (const auto& e : fs::directory_iterator(outDir, ec))
        if (!names.contains(e.path().filename().string())) fs::remove(e.path(), ec);
    std::printf("encode-sounds: %zu sounds, %.2f MB\n", names.size(), bytes / 1e6);
    return ok ? 0 : 1;
}
