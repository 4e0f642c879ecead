// The random-input soak as a test: shares of the events, each on a fixed seed of its own, so that a
// run can be repeated and the shares run side by side; SOAK_SEED and SOAK_EVENTS choose one other
// run instead (`make soak` runs a million events on a new seed each time).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "game/app/Router.h"
#include "game/app/SceneId.h"
#include "tests/Harness.h"
#include "tests/soak/Soak.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace soak {
namespace {

// Each share's seed; the first also serves a run that SOAK_SEED or SOAK_EVENTS chooses.
// The competition is rare in a share's events: seed 40 is one whose random walk reaches it.
constexpr uint64_t kShareSeeds[] = {20, 21, 22, 40};
// The events of the whole soak, shared out evenly over the seeds.
constexpr long kTotalEvents = 50000;
constexpr long kShareEvents = kTotalEvents / static_cast<long>(std::size(kShareSeeds));
// A long run tells how far it got this often, in events.
constexpr long kProgressEvery = 100000;

const char* envValue(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// What a share runs: its own seed and events, or the run the environment chooses (a run longer
// than a share on its own chooses a new seed and prints it). False: nothing to run.
bool planRun(uint64_t shareSeed, SoakConfig& config) {
    const char* seed = envValue("SOAK_SEED");
    const char* events = envValue("SOAK_EVENTS");
    config.seed = shareSeed;
    config.events = kShareEvents;
    if (!seed && !events) return true;
    if (shareSeed != kShareSeeds[0]) return false;
    if (events) config.events = std::strtol(events, nullptr, 10);
    if (seed) {
        config.seed = std::strtoull(seed, nullptr, 10);
    } else if (config.events > kShareEvents) {
        config.seed = std::random_device{}();
    }
    return true;
}

std::string summary(const SoakReport& r) {
    char line[160];
    std::snprintf(line, sizeof line, "%ld events in %.1f s (%.0f events/s), %.0f s virtual, %ld launches\n", r.events,
                  r.wallSec, r.events / std::max(r.wallSec, 1e-9), r.virtualSec, r.launches);
    std::string out = line;
    for (const auto& [screen, n] : r.screens)
        out += "  screen " + (screen.empty() ? "(none)" : screen) + ": " + std::to_string(n) + "\n";
    for (const auto& [text, n] : r.warnings) out += "  log x" + std::to_string(n) + ": " + text + "\n";
    return out;
}

// Every screen class the router knows (the competition too: the groom's two tools or one photo
// bring up a competition button quickly enough for random input).
std::vector<std::string> routerScreens() {
    std::vector<std::string> out;
    for (int id = 0; id <= SCENE_LEVELS; ++id) {
        if (const char* c = sceneClassForId(static_cast<SceneId>(id))) out.push_back(c);
    }
    return out;
}

// Where a share leaves the screens it reached (one class a line), for the check of them together.
std::filesystem::path reachedFile(uint64_t seed) {
    return std::filesystem::path(testing::TempDir()) / "vernolia" / "soak-shares" / (std::to_string(seed) + ".txt");
}

void writeReached(uint64_t seed, const SoakReport& report) {
    std::filesystem::create_directories(reachedFile(seed).parent_path());
    std::ofstream out(reachedFile(seed));
    for (const auto& [screen, n] : report.screens) out << screen << "\n";
}

void expectEveryScreen(const std::set<std::string>& reached, const std::string& by) {
    for (const std::string& screen : routerScreens()) {
        EXPECT_TRUE(reached.count(screen)) << screen << " was never reached by " << by;
    }
}

// One share of the soak: its seed's run breaks nothing; a clean one tells what it reached.
class SoakShare : public testing::Test {
public:
    explicit SoakShare(uint64_t seed) : shareSeed_(seed) {}

    void TestBody() override {
        SoakConfig config;
        if (!planRun(shareSeed_, config))
            GTEST_SKIP() << "the first share carries out the run SOAK_SEED or SOAK_EVENTS chose";
        const bool planned = config.seed == shareSeed_ && config.events == kShareEvents;
        if (planned) std::filesystem::remove(reachedFile(shareSeed_));  // what an earlier run left
        config.saveDir = harness::freshDir("save");
        const SoakReport report = run(config);
        ASSERT_EQ(report.failure, "");
        EXPECT_EQ(report.events, config.events);
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0)
            << "memory leaked in the soak of seed " << config.seed << " (" << report.events << " events)";
#endif
        if (planned) writeReached(shareSeed_, report);
        // A long run of its own goes everywhere by itself; a short replay need not.
        if (config.events < kTotalEvents) return;
        std::set<std::string> reached;
        for (const auto& [screen, n] : report.screens) reached.insert(screen);
        expectEveryScreen(reached, "seed " + std::to_string(config.seed));
    }

private:
    SoakReport run(SoakConfig& config) {
        std::printf("soak: seed %llu, %ld events\n", static_cast<unsigned long long>(config.seed), config.events);
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        config.onEvent = [&start](long e) {
            if ((e + 1) % kProgressEvery != 0) return;
            const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("soak: %ld events after %.0f s\n", e + 1, sec);
            std::fflush(stdout);
        };
        const SoakReport report = runSoak(config);
        std::printf("soak: %s", summary(report).c_str());
        RecordProperty("events", static_cast<int>(report.events));
        RecordProperty("eventsPerSecond", static_cast<int>(report.events / std::max(report.wallSec, 1e-9)));
        return report;
    }

    uint64_t shareSeed_;  // the seed of this share (kShareSeeds)
};

// Registered before the check below, so that a run of the whole binary has them go first.
const bool kSharesRegistered = [] {
    for (const uint64_t seed : kShareSeeds) {
        testing::RegisterTest("Soak", ("RandomInputBreaksNothing/" + std::to_string(seed)).c_str(), nullptr, nullptr,
                              __FILE__, __LINE__, [seed]() -> testing::Test* { return new SoakShare(seed); });
    }
    return true;
}();

// The shares together reach every screen the router knows. Under ctest the shares set this test
// up, so they run first (tests/soak/Shares.cmake); run alone, it reads what they left last time.
TEST(SoakShares, TogetherReachEveryScreen) {
    std::set<std::string> reached;
    std::string seeds;
    for (uint64_t seed : kShareSeeds) {
        seeds += (seeds.empty() ? "" : ", ") + std::to_string(seed);
        std::ifstream in(reachedFile(seed));
        ASSERT_TRUE(in) << "the share of seed " << seed << " told nothing: it failed or has not run";
        for (std::string screen; std::getline(in, screen);) reached.insert(screen);
    }
    expectEveryScreen(reached, "the shares of seeds " + seeds);
}

}  // namespace
}  // namespace soak
