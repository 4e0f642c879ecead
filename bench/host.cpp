// Headless running costs: one virtual frame of the demo scene, a scene dump, a screenshot's
// frame read-back and a parsed script line. Goal: a frame well under a millisecond and a dump
// well under a frame (16.7 ms), so scripted runs go far faster than real time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "host/Headless.h"

namespace {

host::Options demoOptions() {
    host::Options o;
    o.demo = true;
    o.seed = 1;
    o.saveDir = (std::filesystem::temp_directory_path() / "vernolia_bench_host").string();
    return o;
}

void BM_DemoFrame(benchmark::State& state) {
    host::HeadlessSession s(demoOptions());
    for (auto _ : state) s.frames(1);
}
BENCHMARK(BM_DemoFrame);

void BM_DumpScene(benchmark::State& state) {
    host::HeadlessSession s(demoOptions());
    for (auto _ : state) benchmark::DoNotOptimize(s.dump());
}
BENCHMARK(BM_DumpScene);

void BM_FrameReadBack(benchmark::State& state) {
    host::HeadlessSession s(demoOptions());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.frame(rgba, w, h));
}
BENCHMARK(BM_FrameReadBack)->Unit(benchmark::kMillisecond);

void BM_TapLine(benchmark::State& state) {
    host::HeadlessSession s(demoOptions());
    for (auto _ : state) benchmark::DoNotOptimize(s.run("tap 10 10"));
}
BENCHMARK(BM_TapLine);

}  // namespace

BENCHMARK_MAIN();
