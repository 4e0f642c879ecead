// The progress store's rules over the settings store.
#include <limits>

#include "engine/SettingsStore.h"
#include "game/progress/GameHandler.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using ProgressTest = GameSession;

// Each row stores a balance, makes one call and then compares three things: what the getter
// returns, the number in the store and the count of flushes. In the first row 3 - 5 would be -2,
// and the result stops at 0.
TEST_F(ProgressTest, StarsAddOneOrSpendDownToZero) {
    launch();
    struct Case {
        int balance;
        bool add;   // one star more, else `count` spent
        int count;  // stars spent
        int after;
    };
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // The last rows are balances only a damaged store holds: nothing wraps round, a negative
    // balance counts as none and a huge one as the most the game counts.
    constexpr int kMostCounted = 999999999;
    // With kMost and kLeast a plain + 1 or - 1 would overflow int, so the balance has to be
    // bounded before the sum. Row {-4, true, 0, 1} shows the order: -4 is first taken as 0, then
    // one star makes 1, not -3.
    const Case cases[] = {{3, false, 5, 0},      {3, true, 0, 4},  {3, false, 2, 1},
                          {0, false, 1, 0},      {0, true, 0, 1},  {kMost, true, 0, kMostCounted},
                          {kLeast, false, 1, 0}, {-4, true, 0, 1}, {kMostCounted, true, 0, kMostCounted}};
    GameHandler* h = GameHandler::get();
    for (const Case& c : cases) {
        ok("set collectStar int " + std::to_string(c.balance));
        // Counted after the set command, so whatever that command stored itself stays out of the
        // comparison.
        const size_t flushes = events("store").size();
        c.add ? h->addStar() : h->spendStars(c.count);
        EXPECT_EQ(h->getStar(), c.after) << c.balance << (c.add ? " + 1" : " - " + std::to_string(c.count));
        // The store is read as well because the getter bounds what it returns and would hide an
        // unbounded number written by the call.
        EXPECT_EQ(settings()["collectStar"], c.after);
        EXPECT_EQ(events("store").size(), flushes + 1) << "the write is flushed";
    }
}

// A damaged or edited store may hold any int: each stored number is read within what the game
// uses, with one warning for the key.
TEST_F(ProgressTest, StoredNumbersBeyondWhatTheGameUsesAreBoundedWithAWarning) {
    launch();
    GameHandler* h = GameHandler::get();
    const struct {
        const char* key;
        int stored;
        int (*read)(GameHandler*);
        int used;
    } cases[] = {
        {"reachLevel", 2147483647, [](GameHandler* g) { return g->getLevel(); }, 99999},
        {"reachLevel", -5, [](GameHandler* g) { return g->getLevel(); }, 1},
        {"collectStar", -2147483647 - 1, [](GameHandler* g) { return g->getStar(); }, 0},
        {"levelStar_3", 50, [](GameHandler* g) { return g->getLevelStar(3); }, 3},
        {"whichItmUsedInDeco_2", 9, [](GameHandler* g) { return g->getDecoItem(2); }, -1},
    };
    for (const auto& c : cases) {
        ok("set " + std::string(c.key) + " int " + std::to_string(c.stored));
        const size_t before = events("log").size();
        EXPECT_EQ(c.read(h), c.used) << c.key << " " << c.stored;
        // The second read has to give the same number and add no further warning.
        EXPECT_EQ(c.read(h), c.used) << c.key << " " << c.stored;
        const size_t warned = events("log").size() - before;
        // At most one rather than exactly one: the second reachLevel row comes after that key has
        // already been reported.
        EXPECT_LE(warned, 1u) << c.key << ": one warning for the key";
    }
    int warnings = 0;
    for (const json& e : events("log")) warnings += e["text"].get<std::string>().find("beyond") != std::string::npos;
    // Five rows name four different keys, hence 4.
    EXPECT_EQ(warnings, 4) << "once for each key";
    h->setLevel(99999);
    h->setLevelWon(2);
    EXPECT_EQ(h->getLevel(), 99999) << "the last level the game counts stays";
}

TEST_F(ProgressTest, LevelStarsGoToTheReachedLevelAndOverwrite) {
    launch();
    GameHandler* h = GameHandler::get();
    h->setLevel(5);
    // setLevelStar takes no level: it writes under the reached one, so setLevel(5) must come first
    // for the result to land in levelStar_5.
    h->setLevelStar(3);
    h->setLevelStar(1);
    EXPECT_EQ(h->getLevelStar(5), 1) << "a later result overwrites, it keeps no maximum";
    EXPECT_EQ(settings()["levelStar_5"], 1);
    EXPECT_EQ(h->getLevelStar(4), 0);
    EXPECT_EQ(h->getLevelStar(42), 0) << "a key never written reads 0";
}

TEST_F(ProgressTest, DecorationAndTutorialKeysRoundTrip) {
    launch();
    GameHandler* h = GameHandler::get();
    // Read before the first setDecoItem: with no item chosen the answer is -1, not 0.
    EXPECT_EQ(h->getDecoItem(7), -1);
    h->setDecoItem(7, 3);
    h->setDecoUnlockItm(7);
    h->setDecoSubThumbOpen(4, 2);
    h->setDemoPlayed(2);
    h->setDecoDemoPlayed();
    h->setExtraWindowOpen();
    h->setExtraWindowItem(6);
    const json s = settings();
    EXPECT_EQ(s["whichItmUsedInDeco_7"], 3);
    EXPECT_EQ(s["unlockDecoItem_7"], true);
    EXPECT_EQ(s["isDecoThumbUnlock_4_2"], true);
    // The order of the two numbers is part of the key, so opening (4, 2) leaves the swapped pair
    // closed.
    EXPECT_EQ(s["isDecoThumbUnlock_2_4"], false);
    EXPECT_EQ(s["isDemoPlay_2"], true);
    EXPECT_EQ(s["isDecoDemoPlay"], true);
    EXPECT_EQ(s["isExtraWindowOpn"], true);
    EXPECT_EQ(s["whichWindowItmUsed"], 6);
    EXPECT_TRUE(h->getDecoUnlockItm(7));
    EXPECT_FALSE(h->getDecoUnlockItm(8));
    EXPECT_TRUE(h->getDecoSubThumbOpen(4, 2));
    EXPECT_TRUE(h->getDemoPlayed(2));
    EXPECT_FALSE(h->getDemoPlayed(3));
    // One key holds the window item, so the 99 selects nothing else and the stored 6 comes back.
    EXPECT_EQ(h->getExtraWindowItem(99), 6);
}

}  // namespace
}  // namespace gametest
