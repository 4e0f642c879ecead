/*
 * Judges a snapshot of the stored settings and reports each breach as a line of text. The key
 * checks keep no state between calls: stored keys are matched against a pattern table, their types
 * compared by variant index, then the ranges looked at. The ledger does carry state from look to
 * look, so reset takes the baseline before observe compares against it: new ownership opens a
 * debt, a falling balance pays it, and an overdue rest becomes a fault. A separate function
 * renders a snapshot as text.
 */
#include "tests/soak/StoreCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <type_traits>
#include <variant>

#include "tests/host/KeyTable.h"

namespace soak {

namespace {

// The stored type of a key, as the variant's index (bool 0, int 1, float 2, double 3, string 4).
constexpr size_t kBool = 0, kInt = 1, kFloat = 2;
// Looked up by the variant's index, so the order has to follow the alternatives of the stored
// value; the letters in canonical rest on the same order.
const char* const kTypeNames[] = {"bool", "int", "float", "double", "string"};

struct KeyType {
    std::string pattern;  // "%d" stands for a whole number
    size_t type;
};

// A seed that is neither boolean nor integer counts as float, so no seeded key is expected to be a
// double or a string.
size_t typeOfSeed(const nlohmann::json& v) {
    if (v.is_boolean()) return kBool;
    return v.is_number_integer() ? kInt : kFloat;
}

// Every key of the table with its type: the seeded ones and those a scene writes first.
const std::vector<KeyType>& keyTypes() {
    // Built on the first call and left unchanged after, which keeps the pointers typeFor hands out
    // valid.
    static const std::vector<KeyType> table = [] {
        std::vector<KeyType> t;
        for (const hosttest::SeededKeys& k : hosttest::kSeededKeys) t.push_back({k.pattern, typeOfSeed(k.value)});
        for (const char* key : {"isRateNever", "isTrakingPermissionShown", "isVideoCompleted"})
            t.push_back({key, kBool});
        return t;
    }();
    return table;
}

// The key is formed from the pattern ("levelStar_%d" matches "levelStar_12").
bool matches(const std::string& pattern, const std::string& key) {
    // p walks the pattern and k the key. For "levelStar_%d" and "levelStar_12" the ten literal
    // characters match one by one, then the digit run takes "12" and both reach their end;
    // "levelStar_" fails for want of a digit, "levelStar_12x" for the "x" left over.
    size_t p = 0, k = 0;
    while (p < pattern.size()) {
        if (pattern.compare(p, 2, "%d") == 0) {
            const size_t start = k;
            while (k < key.size() && std::isdigit(static_cast<unsigned char>(key[k]))) ++k;
            if (k == start) return false;
            p += 2;
        } else {
            if (k >= key.size() || key[k] != pattern[p]) return false;
            ++p, ++k;
        }
    }
    return k == key.size();
}

// The first matching pattern wins; nullptr marks a key the table does not know, which
// checkStoredKeys lets pass.
const KeyType* typeFor(const std::string& key) {
    for (const KeyType& t : keyTypes()) {
        if (matches(t.pattern, key)) return &t;
    }
    return nullptr;
}

// An int key's value; nullptr when it is missing or not an int.
const int* intAt(const Stored& stored, const std::string& key) {
    const auto it = stored.find(key);
    return it == stored.end() ? nullptr : std::get_if<int>(&it->second);
}

bool ownedAt(const Stored& stored, const std::string& key) {
    const auto it = stored.find(key);
    const bool* b = it == stored.end() ? nullptr : std::get_if<bool>(&it->second);
    return b && *b;
}

// Passes over a missing or non-int value, so a balance stored as a string gives a type fault and
// no range fault on top.
void checkRange(const Stored& stored, const char* key, int least, Faults& out) {
    const int* v = intAt(stored, key);
    if (v && *v < least)
        out.push_back(std::string(key) + " is " + std::to_string(*v) + ", below " + std::to_string(least));
}

constexpr int kSlots = DecorationLedger::kSlots, kVariants = DecorationLedger::kVariants;

// The key of every variant, formed once: the soak looks at them after each event.
const std::string& variantKey(int slot, int variant) {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int s = 0; s < kSlots; ++s) {
            for (int v = 0; v < kVariants; ++v) {
                char name[48];
                std::snprintf(name, sizeof name, "isDecoThumbUnlock_%d_%d", s, v);
                k.push_back(name);
            }
        }
        return k;
    }();
    // Slot 5, variant 2 is entry 5 * 5 + 2 = 27; the ledger's owned_ uses the same index.
    return keys[static_cast<size_t>(slot * kVariants + variant)];
}

}  // namespace

Faults checkStoredKeys(const Stored& stored, bool complete) {
    Faults out;
    for (const auto& [key, value] : stored) {
        const KeyType* t = typeFor(key);
        if (t && value.index() != t->type) {
            out.push_back(key + " is stored as " + kTypeNames[value.index()] + ", not " + kTypeNames[t->type]);
        }
    }
    if (complete) {
        for (const auto& [key, value] : hosttest::firstRunKeys()) {
            if (!stored.count(key)) out.push_back(key + " is missing");
        }
    }
    for (std::string& f : checkRanges(stored)) out.push_back(std::move(f));
    return out;
}

Faults checkRanges(const Stored& stored) {
    Faults out;
    checkRange(stored, "collectStar", 0, out);
    checkRange(stored, "reachLevel", 1, out);
    return out;
}

int decorationPrice(int slot) {
    static constexpr int kPrices[] = {5, 3, 6, 8, 4, 2, 3, 7, 9, 9};
    // Slots past the room's ten have no price of their own: any purchase there costs something.
    return slot >= 0 && slot < static_cast<int>(std::size(kPrices)) ? kPrices[slot] : 1;
}

void DecorationLedger::reset(const Stored& stored) {
    owned_.assign(kSlots * kVariants, false);
    debts_.clear();
    for (int s = 0; s < kSlots; ++s) {
        for (int v = 0; v < kVariants; ++v) owned_[s * kVariants + v] = ownedAt(stored, variantKey(s, v));
    }
    const int* stars = intAt(stored, "collectStar");
    lastStars_ = stars ? *stars : 0;
}

Faults DecorationLedger::observe(const Stored& stored, double nowSec) {
    for (int s = 0; s < kSlots; ++s) {
        for (int v = 0; v < kVariants; ++v) {
            const std::string& key = variantKey(s, v);
            const bool now = ownedAt(stored, key);
            // Just the change to owned opens a debt. This comes before the balance is read, so
            // stars taken in the same look as the purchase count towards it.
            if (now && !owned_[s * kVariants + v]) debts_.push_back({key, decorationPrice(s), nowSec});
            owned_[s * kVariants + v] = now;
        }
    }
    const int* starsNow = intAt(stored, "collectStar");
    const int stars = starsNow ? *starsNow : 0;
    int paid = lastStars_ - stars;  // a fall pays the oldest debts first
    // Updated on a rise too: paid is then negative and pays nothing, but a later fall is measured
    // from the higher balance.
    lastStars_ = stars;
    while (paid > 0 && !debts_.empty()) {
        // With debts of 2 and 3 open and a fall of 5, the first round takes 2 and drops that debt,
        // the second takes 3. Stars beyond the open debts are not kept as credit.
        const int part = std::min(paid, debts_.front().stars);
        debts_.front().stars -= part;
        paid -= part;
        if (debts_.front().stars == 0) debts_.erase(debts_.begin());
    }
    Faults out;
    for (auto it = debts_.begin(); it != debts_.end();) {
        if (nowSec - it->sinceSec <= graceSec_) {
            ++it;
            continue;
        }
        out.push_back(it->key + " is owned, but " + std::to_string(it->stars) +
                      " star(s) of its price were never taken");
        // Dropped once reported; owned_ stays true, so the next look does not report the same
        // purchase again.
        it = debts_.erase(it);
    }
    return out;
}

std::string canonical(const Stored& stored) {
    std::string out;
    for (const auto& [key, value] : stored) {
        out += key;
        out += '=';
        // The type's letter keeps an int 1 and a true apart, which would otherwise both read "1".
        out += "bifds"[value.index()];
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    out += v;
                } else if constexpr (std::is_same_v<V, bool>) {
                    out += v ? '1' : '0';
                } else {
                    out += std::to_string(v);
                }
            },
            value);
        out += ';';
    }
    return out;
}

}  // namespace soak
