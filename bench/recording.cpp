// What recording a play costs a frame: a frame of the makeup studio with a finger moving on it,
// without and with the recording, in one run. Goal: the recording adds nothing a player could see
// (well under a tenth of a millisecond to a frame of 16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "host/Headless.h"

namespace {

namespace fs = std::filesystem;

void BM_StudioFrameWithAFinger(benchmark::State& state) {
    const bool recording = state.range(0) != 0;
    const fs::path dir = fs::temp_directory_path() / "vernolia_bench_recording";
    fs::remove_all(dir);
    host::Options o;
    o.seed = 1;
    o.saveDir = (dir / "save").string();
    if (recording) o.recordDir = (dir / "rec").string();
    host::HeadlessSession s(o);
    // The title, the map, the makeup studio.
    if (!s.runScript("wait 3.5\ntap 613 533\nwait 5\ntap 100 544\nwait 1.5\ntap 500 590\nwait 7\ndown 400 400")
             .empty()) {
        state.SkipWithError("the makeup studio did not open");
        return;
    }
    float x = 400.f;
    for (auto _ : state) {
        x = x > 500.f ? 400.f : x + 0.37f;
        benchmark::DoNotOptimize(s.run("move " + std::to_string(x) + " 400"));
        s.frames(1);
    }
    state.SetLabel(recording ? "recording" : "not recording");
}
BENCHMARK(BM_StudioFrameWithAFinger)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
