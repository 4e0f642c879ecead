#include "game/progress/LockFamilies.h"

#include <algorithm>
#include <array>

#include "engine/Util.h"
#include "game/progress/StoredKeys.h"

namespace {

// One family of locks.
struct FamilyRow {
    LockFamily family;
    const char* keyPattern;  // with the lock number; a per-tool family's with (tool, item)
    int relocked;            // locks 1 to this close again at launch (per tool: items 1 to this)
    int tools;               // a per-tool family's tools 1 to this; 0 for one numbered straight
    int sharedAbove;         // numbers above this are sharedWith's, less this; 0 for none
    LockFamily sharedWith;   // whose locks the numbers above sharedAbove are
    bool flushUnlock;        // an unlock after a video is flushed at once
};

// In the order a launch closes them again.
constexpr std::array<FamilyRow, 5> kFamilies = {{
    {LockFamily::MenDressup, key::isMenDressupToolLock, 14, 4, 0, LockFamily::MenDressup, true},
    {LockFamily::Makeup, key::MakeupViewLock, 42, 0, 0, LockFamily::Makeup, false},
    {LockFamily::Gajra, key::GajraLock, 2, 0, 0, LockFamily::Gajra, false},
    {LockFamily::HandOrnament, key::HandOrnamentLock, 4, 0, 0, LockFamily::HandOrnament, false},
    // The dress-up's hairstyles and jewellery are the makeup studio's, numbered from 101.
    {LockFamily::Dressup, key::DressupViewLock, 10, 0, 100, LockFamily::Makeup, false},
}};

const FamilyRow& rowOf(LockFamily family) {
    for (const FamilyRow& row : kFamilies) {
        if (row.family == family) return row;
    }
    return kFamilies[0];  // every family has a row; unreachable
}

bool shared(const FamilyRow& row, int k) { return row.sharedAbove > 0 && k > row.sharedAbove; }

bool within(int n, int last) { return n >= 1 && n <= last; }

}  // namespace

std::string lockKey(LockFamily family, int k) {
    const FamilyRow& row = rowOf(family);
    if (shared(row, k)) return lockKey(row.sharedWith, k - row.sharedAbove);
    if (row.tools > 0) return eng::format(row.keyPattern, k / kGroomToolStride, k % kGroomToolStride);
    return eng::format(row.keyPattern, k);
}

bool relockedAtLaunch(LockFamily family, int k) {
    const FamilyRow& row = rowOf(family);
    if (shared(row, k)) return relockedAtLaunch(row.sharedWith, k - row.sharedAbove);
    if (row.tools > 0) return within(k / kGroomToolStride, row.tools) && within(k % kGroomToolStride, row.relocked);
    return within(k, row.relocked);
}

bool flushesUnlock(LockFamily family) { return rowOf(family).flushUnlock; }

void relockVideoLocks() {
    for (const FamilyRow& row : kFamilies) {
        // A family numbered straight counts as one tool.
        for (int tool = 1; tool <= std::max(row.tools, 1); ++tool) {
            for (int n = 1; n <= row.relocked; ++n) {
                const int k = row.tools > 0 ? groomLockNumber(tool, n) : n;
                storeBool(lockKey(row.family, k).c_str(), true);
            }
        }
    }
}
