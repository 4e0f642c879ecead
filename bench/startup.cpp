// Launch to the first frame of the loading screen, headless and in-process: the first launch of
// an install (with its ~256 flushed writes) and a later launch. Goal: under 400 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Director.h"
#include "host/Headless.h"

namespace {

namespace fs = std::filesystem;

fs::path benchDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / "vernolia_bench_startup" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

host::Options options(const fs::path& saveDir) {
    host::Options opts;
    opts.saveDir = saveDir.string();
    opts.seed = 1;
    return opts;
}

// Launches and runs one frame; the loading screen is then on display.
void launchToFirstFrame(const fs::path& saveDir, benchmark::State& state) {
    host::HeadlessSession session(options(saveDir));
    session.frames(1);
    if (!session.launchError().empty() || session.dump()["running"] != "LoadingScreen") {
        state.SkipWithError("the loading screen did not come up");
    }
}

void BM_FirstLaunch(benchmark::State& state) {
    const fs::path root = benchDir("first");
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = root / std::to_string(n++);
        fs::create_directories(dir);
        state.ResumeTiming();
        launchToFirstFrame(dir, state);
    }
    fs::remove_all(root);
}
BENCHMARK(BM_FirstLaunch)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LaterLaunch(benchmark::State& state) {
    const fs::path dir = benchDir("later");
    { host::HeadlessSession first(options(dir)); }
    for (auto _ : state) launchToFirstFrame(dir, state);
    fs::remove_all(dir);
}
BENCHMARK(BM_LaterLaunch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
