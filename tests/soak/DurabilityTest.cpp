// The game killed with SIGKILL at random moments of a random run, and started again on the same
// save directory each time: the store always opens as this game's, holds exactly what the last
// flush before the kill made durable (or the flush that was under way), and keeps its rules.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/EventLog.h"
#include "engine/SettingsStore.h"
#include "tests/Harness.h"
#include "tests/soak/Soak.h"
#include "tests/soak/StoreCheck.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "settings.sqlite";

// What a running game tells the test through a pipe.
struct Record {
    char kind;       // 'F' a flush returned, 'E' an event was carried out, 'X' the soak failed
    uint64_t count;  // flushes or events so far
    uint64_t hash;   // 'F': the stored keys after the flush
};

uint64_t hashOf(const std::string& text) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

uint64_t storeHash() { return hashOf(canonical(eng::SettingsStore::get().all())); }

void send(int fd, const Record& r) {
    if (write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(4);
}

// A game in a child process running the soak of `seed` on `saveDir`, reporting every flush and
// event. `stopAfterFlush` > 0 makes it kill itself right after that flush.
struct Child {
    pid_t pid = -1;
    int fromChild = -1;

    Child(uint64_t seed, const fs::path& saveDir, uint64_t stopAfterFlush) {
        int p[2];
        if (pipe(p) != 0) return;
        pid = fork();
        if (pid != 0) {
            close(p[1]);
            fromChild = p[0];
            return;
        }
        close(p[0]);
        const int out = p[1];
        uint64_t flushes = 0;
        SoakConfig c;
        c.seed = seed;
        c.events = 1'000'000;  // it is killed long before
        c.saveDir = saveDir;
        c.relaunches = false;  // the kills are the relaunches
        c.startStars = 0;      // the test gives the stars, between rounds
        c.onFlush = [&] {
            send(out, {'F', ++flushes, storeHash()});
            if (flushes == stopAfterFlush) std::raise(SIGKILL);
        };
        c.onEvent = [&](long e) { send(out, {'E', static_cast<uint64_t>(e) + 1, 0}); };
        const SoakReport r = runSoak(c);
        if (!r.failure.empty()) {
            send(out, {'X', 0, 0});
            (void)!write(out, r.failure.data(), r.failure.size());
        }
        _exit(r.failure.empty() ? 0 : 1);
    }
    ~Child() {
        if (fromChild >= 0) close(fromChild);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The next record, or none once the child is gone.
    std::optional<Record> next() {
        Record r;
        if (read(fromChild, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return std::nullopt;
        return r;
    }
    std::string rest() {
        std::string s;
        char buf[512];
        for (ssize_t n; (n = read(fromChild, buf, sizeof buf)) > 0;) s.append(buf, static_cast<size_t>(n));
        return s;
    }
    // Waits for its end: true when a SIGKILL ended it.
    bool killed() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

// What a store file holds, opened as the game opens it; "" with the problem in `problem`.
struct Opened {
    Stored stored;     // every key
    std::string text;  // the canonical stored keys
    Faults faults;     // rules broken
    std::string problem;
};

Opened openStore(const fs::path& file) {
    eng::EventLog::get().clear();
    Opened o;
    eng::SettingsStore store;
    if (!store.open(file.string())) o.problem = "the store did not open for writing";
    for (const auto& e : eng::EventLog::get().events()) {
        if (e["kind"] == "log" && e.value("level", "") != "info") o.problem += " log: " + e.value("text", "");
    }
    o.stored = store.all();
    o.text = canonical(o.stored);
    o.faults = checkStoredKeys(store.all(), false);
    return o;
}

// The stored keys of the flush after `flushes`, made again: the same seed on a copy of the
// save directory as it was before the round, stopped right after that flush.
uint64_t replayedFlush(const fs::path& before, const fs::path& replay, uint64_t seed, uint64_t flushes) {
    fs::remove_all(replay);
    fs::copy(before, replay, fs::copy_options::recursive);
    Child again(seed, replay, flushes + 1);
    uint64_t replayed = 0;
    for (std::optional<Record> r; (r = again.next());) {
        if (r->kind == 'F' && r->count == flushes + 1) replayed = r->hash;
    }
    again.killed();
    return replayed;
}

// The runs start no new install with stars of their own: the test gives them between rounds, so
// that the ledger sees every fall of the balance a purchase makes.
constexpr int kTopUpBelowStars = 6, kTopUpStars = 30;

void topUpStars(const fs::path& file, Opened& o) {
    const auto it = o.stored.find("collectStar");
    const int* stars = it == o.stored.end() ? nullptr : std::get_if<int>(&it->second);
    if (!stars || *stars >= kTopUpBelowStars) return;
    {
        eng::SettingsStore store;
        store.open(file.string());
        store.setIntegerForKey("collectStar", kTopUpStars);
        store.flush();
    }
    o = openStore(file);
}

class Durability : public testing::TestWithParam<uint64_t> {};

// A launch on a save directory that has every key flushes this often (the video locks it closes).
constexpr uint64_t kLaunchFlushes = 116;
// Each case makes this many kills (DURABILITY_KILLS sets another number, for a long round); four
// cases run side by side.
constexpr int kKillsPerCase = 50;

int killsPerCase() {
    const char* v = std::getenv("DURABILITY_KILLS");
    return v && *v ? std::atoi(v) : kKillsPerCase;
}

TEST_P(Durability, KillsAtRandomMomentsLoseNoFlushAndBreakNoRule) {
    const uint64_t seed = GetParam();
    std::mt19937_64 rng(seed);
    const fs::path save = harness::freshDir("save"), before = harness::freshDir("before"),
                   replay = harness::freshDir("replay");
    int kills = 0, underWay = 0, duringLaunch = 0;
    std::string stored;  // what the store held before the round: nothing yet
    // A kill cannot wait for a purchase's payment: whatever a round's store owns that the last
    // one did not, its stars are gone in that same store.
    DecorationLedger ledger(-1.0);
    const int rounds = killsPerCase();
    for (int round = 0; round < rounds; ++round) {
        fs::remove_all(before);
        fs::copy(save, before, fs::copy_options::recursive);
        const uint64_t runSeed = seed * 1000 + static_cast<uint64_t>(round);
        const std::string where = "round " + std::to_string(round) + " (seed " + std::to_string(runSeed) + ")";
        // Half the kills come after a number of flushes (many of them inside a launch's own), half
        // after a number of events; either way the signal lands while the game goes on.
        const bool byFlush = rng() % 2 == 0;
        const uint64_t target = byFlush ? 1 + rng() % (kLaunchFlushes + 20) : 1 + rng() % 400;
        uint64_t flushes = 0, events = 0, hash = hashOf(stored);
        Child child(runSeed, save, 0);
        ASSERT_GT(child.pid, 0);
        std::optional<Record> r;
        while ((byFlush ? flushes : events) < target && (r = child.next()) && r->kind != 'X') {
            if (r->kind == 'F') flushes = r->count, hash = r->hash;
            if (r->kind == 'E') events = r->count;
        }
        ASSERT_FALSE(r && r->kind == 'X') << where << ": " << child.rest();
        kill(child.pid, SIGKILL);
        while ((r = child.next())) {
            if (r->kind == 'F') flushes = r->count, hash = r->hash;
        }
        ASSERT_TRUE(child.killed()) << where << " ended before its kill";
        ++kills;
        duringLaunch += flushes < kLaunchFlushes;

        Opened after = openStore(save / kStoreFile);
        ASSERT_EQ(after.problem, "") << where;
        EXPECT_EQ(after.faults, Faults{}) << where;
        EXPECT_EQ(ledger.observe(after.stored, round), Faults{}) << where;
        if (hashOf(after.text) != hash) {
            // The kill came after a flush had written and before it told us: that flush, and
            // nothing else, is on disk.
            ASSERT_EQ(hashOf(after.text), replayedFlush(before, replay, runSeed, flushes))
                << where << ": after " << flushes << " flushes the store holds neither their keys nor the next flush's";
            ++underWay;
        }
        topUpStars(save / kStoreFile, after);
        ledger.reset(after.stored);
        stored = after.text;
    }
    RecordProperty("kills", kills);
    RecordProperty("flushUnderWay", underWay);
    RecordProperty("duringLaunch", duringLaunch);
    std::printf("durability: %d kills, %d during a launch, %d with the flush under way\n", kills, duringLaunch,
                underWay);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Durability, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace soak
