// A frame of one particle emitter, software renderer, 768 × 1024: the game's busiest effect (the
// confetti) against a file that asks for the most a file can (every count, life and size beyond
// its range, cut to it; no speed, so that every particle stays on the screen). Run the Release build; the ratio of the
// two times is what a particle file can cost beyond the game's own.
#include "engine/Particles.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/HeadlessDirector.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Util.h"

namespace {

constexpr int kW = 768, kH = 1024;  // target pixels = design points
constexpr int kWarmUpFrames = 300;  // five virtual seconds: the emitter is full

std::string key(const char* name, const char* value) {
    return std::string("<key>") + name + "</key><real>" + value + "</real>";
}

// The confetti as the resources describe it, and the same keys asking for far too much.
std::string description(bool largest) {
    const char* names[] = {"emissionRate", "lifeSec",   "speed",        "speedVar", "gravityY",   "sourceVarX",
                           "sourceVarY",   "startSize", "startSizeVar", "endSize",  "endSizeVar", "endSpinDeg"};
    const char* confetti[] = {"260", "3.2", "900", "220", "-520", "340", "10", "22", "6", "20", "6", "720"};
    const char* most[] = {"1e9", "1e9", "0", "0", "0", "1e9", "1e9", "1e9", "1e9", "1e9", "1e9", "1e9"};
    std::string body = std::string("<key>totalParticles</key><integer>") + (largest ? "99999999" : "400") +
                       "</integer><key>durationSec</key><real>-1</real>";
    for (size_t i = 0; i < std::size(names); ++i) body += key(names[i], largest ? most[i] : confetti[i]);
    body += "<key>texture</key><string>bench_particle.png</string>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

struct Fixture {
    explicit Fixture(bool largest) : renderer(bench::startHeadlessDirector(kW, kH)) {
        dir = std::filesystem::temp_directory_path() / ("vernolia-bench-particles-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "bench.plist") << description(largest);
        eng::TextureCache::get().setSearchPaths({dir.string()});
        eng::TextureCache::get().addImage("bench_particle.png", std::vector<uint8_t>(16 * 16 * 4, 200), 16, 16);
        eng::Scene* scene = eng::Scene::create();
        eng::ParticleSystem* ps = eng::ParticleSystem::create("bench.plist");
        ps->setPosition(kW / 2.f, kH / 2.f);
        scene->addChild(ps);
        eng::Director::get().runWithScene(scene);
        for (int i = 0; i < kWarmUpFrames; ++i) eng::Director::get().mainLoop(1.f / 60.f);
        particles = ps->getParticleCount();
    }
    ~Fixture() {
        bench::stopHeadlessDirector();
        eng::TextureCache::get().setSearchPaths({});
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<eng::Renderer> renderer;
    std::filesystem::path dir;
    int particles = 0;  // alive once warmed up
};

// Arg 0: the game's confetti; arg 1: the most a file can ask.
void BM_EmitterFrame(benchmark::State& state) {
    Fixture f(state.range(0) != 0);
    for (auto _ : state) {
        eng::Director::get().mainLoop(1.f / 60.f);
        f.renderer->renderFrame();
    }
    state.counters["particles"] = f.particles;
}

BENCHMARK(BM_EmitterFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
