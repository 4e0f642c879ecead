// The soak's own checks, shown to fail: faults put into a short run on purpose are found and
// named with the seed and the event, and the same seed runs the same events again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "tests/Harness.h"
#include "tests/soak/Soak.h"
#include "tests/soak/StoreCheck.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

// Pauses the node itself, then recurses into its children, so one call on a scene reaches its
// whole tree. The pointer must not be null.
void pauseTree(eng::Node* n) {
    n->pause();
    for (eng::Node* child : n->getChildren()) pauseTree(child);
}

// The fault becomes onEvent, which runSoak calls once an event's own checks are done. What it
// changes after event e is therefore first seen by the checks of event e + 1.
SoakReport shortRun(uint64_t seed, long events, std::function<void(long)> fault, const std::string& dir = "save") {
    SoakConfig c;
    c.seed = seed;
    c.events = events;
    c.saveDir = harness::freshDir(dir);
    c.onEvent = std::move(fault);
    return runSoak(c);
}

TEST(SoakChecks, FaultsPutInOnPurposeAreFoundWithTheirSeedAndEvent) {
    const struct {
        const char* name;
        std::function<void(long)> fault;
        const char* finds;  // a piece of the failure
    } cases[] = {
        {"every touch switched off", [](long) { eng::Director::get().getEventDispatcher().setEnabled(false); },
         "no touch was answered"},
        {"a loading screen that never leaves",
         [](long) {
             // Repeated after each event, so nodes added to the loading scene since the last call
             // are paused as well.
             if (runningScreen().rfind("Loading", 0) == 0) pauseTree(eng::Director::get().getRunningScene());
         },
         "the loading screen stayed"},
        {"a balance below zero",
         [](long e) {
             // Set after the checks of event 40, so the range check of event 41 is the one that
             // reports it.
             if (e == 40) eng::SettingsStore::get().setIntegerForKey("collectStar", -3);
         },
         "event 41 "},
        {"a key of the wrong type",
         [](long e) {
             // The full type check runs when the event number divides by 1000, so a key spoiled
             // after event 999 is met by it at event 1000.
             if (e == 999) eng::SettingsStore::get().setStringForKey("reachLevel", "one");
         },
         "reachLevel is stored as string, not int"},
        {"a variant owned without paying",
         [](long e) {
             // No event is named for this one: the ledger is built with a grace of 2 virtual
             // seconds for the payment, and how many events that spans depends on the seed.
             if (e == 60) eng::SettingsStore::get().setBoolForKey("isDecoThumbUnlock_2_3", true);
         },
         "isDecoThumbUnlock_2_3 is owned, but 6 star(s)"},
    };
    for (const auto& c : cases) {
        const SoakReport r = shortRun(7, 3000, c.fault);
        EXPECT_NE(r.failure.find(c.finds), std::string::npos) << c.name << ": " << r.failure;
        EXPECT_NE(r.failure.find("seed 7, event "), std::string::npos) << c.name << ": " << r.failure;
        // r.events is the failing event's number plus one, the same count the replay hint gives: a
        // fault found at event 41 yields SOAK_EVENTS=42.
        EXPECT_NE(r.failure.find("SOAK_SEED=7 SOAK_EVENTS=" + std::to_string(r.events)), std::string::npos)
            << c.name << ": " << r.failure;
        EXPECT_LT(r.events, 3000) << c.name << ": the run stops at the fault";
    }
}

// What a soak prints on standard error when its process dies at `event`, by `die`.
std::string deathMessage(long event, void (*die)()) {
    int err[2];
    if (pipe(err) != 0) return "no pipe";
    const fs::path dir = harness::freshDir("dies");
    const pid_t child = fork();
    if (child == 0) {
        // The crash report is written straight to descriptor 2, so that descriptor has to lead
        // into the pipe before the soak starts.
        dup2(err[1], 2);
        close(err[0]);
        close(err[1]);
        SoakConfig c;
        c.seed = 9;
        c.events = event + 100;
        c.saveDir = dir;
        c.onEvent = [event, die](long e) {
            if (e == event) die();
        };
        runSoak(c);
        // Reached only if die() did not end the process. _exit skips the exit handlers and the
        // stdio buffers copied from the parent, and the child never returns into the test runner.
        _exit(0);
    }
    // While the parent holds a write end, read() would never report the end of the stream and the
    // loop below would hang.
    close(err[1]);
    std::string text;
    char buf[4096];
    // Drained before waitpid: a child with more to say than the pipe holds would block on its
    // write and never exit.
    for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

TEST(SoakChecks, ACrashNamesTheSeedAndTheEvent) {
    const std::string aborted = deathMessage(25, [] { std::abort(); });
    EXPECT_NE(aborted.find("soak: died at event 25 of seed 9 (replay: SOAK_SEED=9 SOAK_EVENTS=26)"), std::string::npos)
        << aborted;
#if defined(__SANITIZE_ADDRESS__)
    const std::string overflow = deathMessage(12, [] {
        // volatile keeps the compiler from dropping the write; index 6 lies past the last valid
        // index, 3.
        volatile char* p = new char[4];
        p[6] = 1;  // the sanitizer reports it, then the soak says where
        delete[] p;
    });
    EXPECT_NE(overflow.find("heap-buffer-overflow"), std::string::npos) << overflow;
    EXPECT_NE(overflow.find("soak: died at event 12 of seed 9"), std::string::npos) << overflow;
#endif
}

TEST(SoakChecks, TheSameSeedRunsTheSameEvents) {
    // Joins what must repeat for a seed; wallSec stays out because real time differs between runs.
    const auto fingerprint = [](const std::string& dir, uint64_t seed) {
        const SoakReport r = shortRun(seed, 1000, nullptr, dir);
        EXPECT_EQ(r.failure, "");
        std::string screens;
        for (const auto& [s, n] : r.screens) screens += s + "=" + std::to_string(n) + ";";
        return screens + "|" + std::to_string(r.virtualSec) + "|" + std::to_string(r.launches) + "|" + r.stored;
    };
    const std::string first = fingerprint("one", 11);
    EXPECT_EQ(fingerprint("two", 11), first);
    EXPECT_NE(fingerprint("three", 12), first);
}

}  // namespace
}  // namespace soak
