// The progress store's key table as the design gives it: every key a first launch writes, with
// the value it writes. Shared by the start-up and durability tests.
#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace hosttest {

// A key or a family of keys ("levelStar_%d" for 0–19) and its first-run value.
struct SeededKeys {
    const char* pattern;
    int firstA, lastA;  // the first %d's range, inclusive (0, 0 when the key has none)
    int firstB, lastB;  // the second %d's
    nlohmann::json value;
};

inline const SeededKeys kSeededKeys[] = {
    {"isFirstTime", 0, 0, 0, 0, true},
    {"userEnterInGameCount", 0, 0, 0, 0, 1},
    {"userCoin", 0, 0, 0, 0, 0},
    {"collectStar", 0, 0, 0, 0, 0},
    {"reachLevel", 0, 0, 0, 0, 1},
    {"unlockDecoItem_%d", 0, 20, 0, 0, false},
    {"whichItmUsedInDeco_%d", 0, 20, 0, 0, -1},
    {"isDecoDemoPlay", 0, 0, 0, 0, false},
    {"isExtraWindowOpn", 0, 0, 0, 0, false},
    {"whichWindowItmUsed", 0, 0, 0, 0, -1},
    {"isDecoThumbUnlock_%d_%d", 0, 12, 0, 4, false},
    {"isDemoPlay_%d", 0, 4, 0, 0, false},
    {"levelStar_%d", 0, 19, 0, 0, 0},
    {"isMenDressupToolLock_%d_%d", 1, 4, 1, 14, true},
    {"isFirstLoad", 0, 0, 0, 0, true},
    {"MakeupView_%d", 1, 42, 0, 0, true},
    {"DressupView_%d", 1, 10, 0, 0, true},
    {"Gajra_%d", 1, 2, 0, 0, true},
    {"HandOrnament_%d", 1, 4, 0, 0, true},
    {"AdScaleRatio", 0, 0, 0, 0, 1.0},
};

// Every key of the table, formed, with its first-run value.
inline std::vector<std::pair<std::string, nlohmann::json>> firstRunKeys() {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (const SeededKeys& k : kSeededKeys) {
        for (int a = k.firstA; a <= k.lastA; ++a) {
            for (int b = k.firstB; b <= k.lastB; ++b) {
                char name[96];
                std::snprintf(name, sizeof name, k.pattern, a, b);
                out.emplace_back(name, k.value);
            }
        }
    }
    return out;
}

}  // namespace hosttest
