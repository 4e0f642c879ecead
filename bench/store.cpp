// The first launch writes about 300 keys, each followed by a flush.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/EventLog.h"
#include "engine/SettingsStore.h"
#include "engine/Util.h"

namespace {

constexpr int kPairs = 300;

// Each iteration fills a new database, with only the set and flush pairs timed; deleting, opening
// and closing happen while the clock is paused.
void BM_Store300SetFlush(benchmark::State& state) {
    eng::setLogQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / ("vernolia-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "settings.db").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(path);
        // SQLite's side files go along with the database, so no earlier journal meets the new
        // file. Removing a file that does not exist is harmless, as on the first pass.
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");
        eng::SettingsStore store;
        store.open(path);
        state.ResumeTiming();
        for (int i = 0; i < kPairs; ++i) {
            // The keys key0 to key299 are distinct, so every write adds a key and none overwrites.
            store.setIntegerForKey("key" + std::to_string(i), i);
            store.flush();
        }
        state.PauseTiming();
        store.close();
        eng::EventLog::get().clear();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Store300SetFlush)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
