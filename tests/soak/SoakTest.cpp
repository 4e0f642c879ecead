// The random-input soak as a test: a fixed seed by default, so a run can be repeated; SOAK_SEED and
// SOAK_EVENTS choose others (`make soak` runs a million events on a new seed each time).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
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

constexpr uint64_t kDefaultSeed = 1;
constexpr long kDefaultEvents = 50000;
// A long run tells how far it got this often, in events.
constexpr long kProgressEvery = 100000;

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

uint64_t envSeed() {
    const char* v = std::getenv("SOAK_SEED");
    if (v && *v) return std::strtoull(v, nullptr, 10);
    // A long run on its own chooses a new seed (and prints it); the short one keeps its own.
    return envNumber("SOAK_EVENTS", kDefaultEvents) > kDefaultEvents ? std::random_device{}() : kDefaultSeed;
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

TEST(Soak, RandomInputReachesEveryScreenAndBreaksNothing) {
    SoakConfig config;
    config.seed = envSeed();
    config.events = envNumber("SOAK_EVENTS", kDefaultEvents);
    config.saveDir = harness::freshDir("save");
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
    ASSERT_EQ(report.failure, "");
    EXPECT_EQ(report.events, config.events);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0)
        << "memory leaked in the soak of seed " << config.seed << " (" << report.events << " events)";
#endif
    if (config.events < kDefaultEvents) return;  // a short replay need not go everywhere
    for (const std::string& screen : routerScreens()) {
        EXPECT_TRUE(report.screens.count(screen)) << screen << " was never reached with seed " << config.seed;
    }
}

}  // namespace
}  // namespace soak
