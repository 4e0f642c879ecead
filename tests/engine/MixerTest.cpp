#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Sound.h"
#include "engine/Texture.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// A mono 16-bit WAV of silence.
void writeWav(const std::string& path, int frames) {
    // Writes the value's bytes in host order, which is what WAV wants on a little-endian machine.
    auto u32 = [](std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(frames) * 2;
    f << "RIFF";
    // The size left after the first 8 bytes: 36 bytes of remaining header plus the samples. One
    // second at 22050 Hz is 44100 bytes of samples, so 44136 is stored.
    u32(f, 36 + bytes);
    f << "WAVEfmt ";
    u32(f, 16);
    u16(f, 1);
    u16(f, 1);
    u32(f, 22050);
    u32(f, 44100);
    u16(f, 2);
    u16(f, 16);
    f << "data";
    u32(f, bytes);
    f << std::string(bytes, '\0');
}

// A folder of sounds the engine looks in while it lives.
struct SoundFolder {
    SoundFolder() : saved(TextureCache::get().searchPaths()) {
        std::filesystem::create_directories(dir);
        TextureCache::get().setSearchPaths({dir.string()});
    }
    ~SoundFolder() {
        TextureCache::get().setSearchPaths(saved);
        std::filesystem::remove_all(dir);
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vernolia-mixer-" + std::to_string(getpid()));
    const std::vector<std::string> saved;  // the search paths before
};

// Runs with the dummy audio driver the tests get, so the mixer opens without a device.
TEST_F(EngineTest, MixerBackendPlaysFoundSoundsAndSkipsMissingOnes) {
    SoundFolder folder;
    writeWav((folder.dir / "blip.wav").string(), 22050);
    auto backend = createMixerSoundBackend();
    ASSERT_TRUE(backend);
    const unsigned id = backend->playEffect("blip.wav", true, 1.f, -0.5f, 0.8f);
    EXPECT_NE(id, 0u);
    backend->stopEffect(id);
    backend->stopEffect(id);  // a second stop is harmless
    EXPECT_EQ(backend->playEffect("nothing-here.wav", false, 1.f, 0.f, 1.f), 0u);
    backend->playMusic("nothing-here.mp3", true);
    backend->setEffectsVolume(0.5f);
    backend->pauseAllEffects();
    backend->resumeAllEffects();
    backend->stopAllEffects();
    backend.reset();

    int missing = 0;
    for (const auto& e : EventLog::get().events())
        if (e["kind"] == "log" && e["text"].get<std::string>().find("missing") != std::string::npos) ++missing;
    EXPECT_EQ(missing, 2);
}

// A file is known by its bytes, not its name: the page ships its ".mp3" music in another format.
TEST_F(EngineTest, MixerBackendPlaysMusicWhoseNameSaysAnotherFormat) {
    SoundFolder folder;
    writeWav((folder.dir / "tune.mp3").string(), 22050);
    auto backend = createMixerSoundBackend();
    ASSERT_TRUE(backend);
    backend->playMusic("tune.mp3", true);
    backend->stopMusic();
    backend.reset();

    for (const auto& e : EventLog::get().events())
        EXPECT_EQ(e.value("text", "").find("cannot play music"), std::string::npos) << e.dump();
}

}  // namespace
