// The rules every saved progress keeps, whatever the player did and wherever the process was
// killed: each key of the key table has its type, the balance never goes below 0, the reached
// level never below 1, and a decoration variant is owned only once its price was taken.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"

namespace soak {

using Stored = std::map<std::string, eng::SettingsStore::Value>;

// What a check found wrong, one line each; empty when the store keeps every rule.
using Faults = std::vector<std::string>;

// Every key of the table that is present has its type; with `complete` (after a launch wrote the
// first-run defaults) every seeded key is present too. "collectStar" >= 0, "reachLevel" >= 1.
Faults checkStoredKeys(const Stored& stored, bool complete);

// Only "collectStar" >= 0 and "reachLevel" >= 1 (cheap enough for every event).
Faults checkRanges(const Stored& stored);

// The price in stars of every variant of a decoration slot.
int decorationPrice(int slot);

// Follows the stored keys over time: a variant that becomes owned ("isDecoThumbUnlock_%d_%d" turns
// true) owes its slot's price, which a later fall of "collectStar" pays. A debt still open after
// `graceSec` (the panel takes the stars a moment after the purchase) is a variant owned without
// being paid for.
class DecorationLedger {
public:
    // The slots and variants the key table has ("isDecoThumbUnlock_%d_%d", 0-12 x 0-4).
    static constexpr int kSlots = 13, kVariants = 5;

    explicit DecorationLedger(double graceSec) : graceSec_(graceSec), owned_(kSlots * kVariants, false) {}
    // Starts again from what is stored (a launch: what the store held before counts as paid).
    void reset(const Stored& stored);
    // The store as it is at `nowSec`; the faults found since the last look.
    Faults observe(const Stored& stored, double nowSec);

private:
    struct Debt {
        std::string key;  // the variant's key
        int stars;        // still to be paid
        double sinceSec;  // when the variant became owned
    };
    double graceSec_;          // how long a purchase may wait for its payment
    std::vector<bool> owned_;  // by slot * 5 + variant: seen owned
    int lastStars_ = 0;        // "collectStar" at the last look
    std::vector<Debt> debts_;  // oldest first
};

// The stored keys as one line of text, keys in order with their types ("collectStar=i3;").
std::string canonical(const Stored& stored);

}  // namespace soak
