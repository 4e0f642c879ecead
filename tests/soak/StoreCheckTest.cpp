// The store rules the soak and the durability test hold the game to, on stores made by hand.
#include <gtest/gtest.h>

#include "tests/host/KeyTable.h"
#include "tests/soak/StoreCheck.h"

namespace soak {
namespace {

// A first launch's store, every key with its seeded value and type.
Stored firstRun() {
    Stored s;
    // The JSON value is turned into the C++ type the store would hold, split the same way as
    // typeOfSeed; a float seed kept as a double would already be a type fault.
    for (const auto& [key, value] : hosttest::firstRunKeys()) {
        if (value.is_boolean())
            s[key] = value.get<bool>();
        else if (value.is_number_integer())
            s[key] = value.get<int>();
        else
            s[key] = value.get<float>();
    }
    return s;
}

TEST(StoreCheck, KeysOfTheTableKeepTheirTypesAndRanges) {
    // The untouched store has to pass first, so that a fault in the cases below comes from the one
    // change they make.
    EXPECT_EQ(checkStoredKeys(firstRun(), true), Faults{});
    // The changes are plain function pointers, which the lambdas convert to because they capture
    // nothing.
    const struct {
        const char* name;
        void (*change)(Stored&);
        bool complete;
        const char* fault;  // "" when the store is fine
    } cases[] = {
        {"a key the game does not know", [](Stored& s) { s["playerName"] = std::string("Asha"); }, true, ""},
        {"a level past the seeded ones", [](Stored& s) { s["levelStar_31"] = 2; }, true, ""},
        {"a key written by a scene later", [](Stored& s) { s["isRateNever"] = true; }, true, ""},
        {"a seeded key missing", [](Stored& s) { s.erase("levelStar_7"); }, true, "levelStar_7 is missing"},
        {"missing is fine before the defaults", [](Stored& s) { s.erase("levelStar_7"); }, false, ""},
        {"an int stored as a string", [](Stored& s) { s["collectStar"] = std::string("3"); }, true,
         "collectStar is stored as string, not int"},
        {"a lock stored as an int", [](Stored& s) { s["isMenDressupToolLock_2_14"] = 1; }, false,
         "isMenDressupToolLock_2_14 is stored as int, not bool"},
        {"a scene's key of the wrong type", [](Stored& s) { s["isVideoCompleted"] = 1.5f; }, true,
         "isVideoCompleted is stored as float, not bool"},
        {"a float stored as a double", [](Stored& s) { s["AdScaleRatio"] = 1.0; }, true,
         "AdScaleRatio is stored as double, not float"},
        {"a negative balance", [](Stored& s) { s["collectStar"] = -1; }, true, "collectStar is -1, below 0"},
        {"no level reached", [](Stored& s) { s["reachLevel"] = 0; }, true, "reachLevel is 0, below 1"},
    };
    for (const auto& c : cases) {
        Stored s = firstRun();
        c.change(s);
        const Faults found = checkStoredKeys(s, c.complete);
        // The whole list is compared, so a second, unexpected fault fails the case as well. An
        // empty text must become an empty list: Faults{""} would be a list of one blank line.
        EXPECT_EQ(found, *c.fault ? Faults{c.fault} : Faults{}) << c.name;
    }
}

// One look of the ledger: at `sec`, the variants owned and the balance.
struct Look {
    // Seconds on the clock that observe is given; the first look's time goes unused, since reset
    // takes none.
    double sec;
    std::vector<const char*> owned;
    int stars;
    // Not read for the first look, which sets the baseline and is not checked.
    const char* fault;  // what this look finds, "" for nothing
};

Stored storeOf(const Look& l) {
    Stored s = firstRun();
    for (const char* key : l.owned) s[key] = true;
    s["collectStar"] = l.stars;
    return s;
}

// Slot prices behind the numbers: slot 0 costs 5, slot 1 costs 3, slot 5 costs 2, slot 6 costs 3
// and slot 8 costs 9. In "paid too little" the balance falls from 20 to 19 in the look that shows
// the purchase, so 1 of 9 is paid and 8 stay open. In "two purchases" the fall from 20 to 15
// covers 2 + 3 exactly.
TEST(StoreCheck, AVariantIsOwnedOnlyOnceItsPriceWasTaken) {
    const struct {
        const char* name;
        std::vector<Look> looks;  // the first is the launch
    } cases[] = {
        {"paid half a second after the purchase",
         {{0, {}, 9, ""},
          {1.0, {"isDecoThumbUnlock_5_2"}, 9, ""},
          {1.5, {"isDecoThumbUnlock_5_2"}, 7, ""},
          {9.0, {"isDecoThumbUnlock_5_2"}, 7, ""}}},
        {"never paid",
         {{0, {}, 9, ""},
          {1.0, {"isDecoThumbUnlock_0_1"}, 9, ""},
          {3.5,
           {"isDecoThumbUnlock_0_1"},
           9,
           "isDecoThumbUnlock_0_1 is owned, but 5 star(s) of its price were never taken"}}},
        {"paid too little",
         {{0, {}, 20, ""},
          {1.0, {"isDecoThumbUnlock_8_0"}, 19, ""},
          {4.0,
           {"isDecoThumbUnlock_8_0"},
           19,
           "isDecoThumbUnlock_8_0 is owned, but 8 star(s) of its price were never taken"}}},
        {"earned stars do not pay",
         {{0, {}, 3, ""},
          {1.0, {"isDecoThumbUnlock_1_4"}, 4, ""},
          {5.0,
           {"isDecoThumbUnlock_1_4"},
           5,
           "isDecoThumbUnlock_1_4 is owned, but 3 star(s) of its price were never taken"}}},
        {"owned before the launch counts as paid",
         {{0, {"isDecoThumbUnlock_3_3"}, 0, ""}, {10.0, {"isDecoThumbUnlock_3_3"}, 0, ""}}},
        {"two purchases, both paid",
         {{0, {}, 20, ""},
          {1.0, {"isDecoThumbUnlock_5_0", "isDecoThumbUnlock_6_1"}, 20, ""},
          {1.5, {"isDecoThumbUnlock_5_0", "isDecoThumbUnlock_6_1"}, 15, ""},
          {9.0, {"isDecoThumbUnlock_5_0", "isDecoThumbUnlock_6_1"}, 15, ""}}},
    };
    for (const auto& c : cases) {
        // With two seconds of grace, a purchase seen at 1.0 may still be unpaid at 1.5, but is
        // overdue at 3.5, being 2.5 seconds old.
        DecorationLedger ledger(2.0);
        ledger.reset(storeOf(c.looks[0]));
        // The looks go to one ledger in order, since each is judged against the balance and
        // ownership the one before it left.
        for (size_t i = 1; i < c.looks.size(); ++i) {
            const Look& l = c.looks[i];
            EXPECT_EQ(ledger.observe(storeOf(l), l.sec), *l.fault ? Faults{l.fault} : Faults{})
                << c.name << " at " << l.sec;
        }
    }
}

TEST(StoreCheck, CanonicalTextTellsTypesAndValuesApart) {
    // The three values cover an int, a bool and a string, each with its own letter before the
    // value.
    EXPECT_EQ(canonical({{"a", 1}, {"b", true}, {"c", std::string("x")}}), "a=i1;b=b1;c=sx;");
    // Both values print as "1", so the type letter alone makes these texts differ.
    EXPECT_NE(canonical({{"a", 1}}), canonical({{"a", true}}));
    EXPECT_NE(canonical({{"a", 1}}), canonical({{"a", 2}}));
}

}  // namespace
}  // namespace soak
