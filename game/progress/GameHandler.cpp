#include "game/progress/GameHandler.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "engine/Util.h"
#include "game/progress/LockFamilies.h"
#include "game/progress/StoredKeys.h"

namespace {

eng::SettingsStore& store() { return eng::SettingsStore::get(); }

// Ranges of the indexed first-run keys (inclusive).
constexpr int kLastDecoItem = 20;
// Items 13 to 20 have an unlock and a choice key but get no per-variant defaults.
constexpr int kLastDecoThumbItem = 12;
constexpr int kLastDecoThumb = 4;
constexpr int kLastDemoStep = 4;
constexpr int kLastSeededLevel = 19;

// What the game can use of a stored number. A damaged or edited store may hold any int: beyond
// the range it is read as the nearest end (`nearest`) or as `outside`, with one warning a launch.
struct StoredRange {
    const char* what;  // for the warning
    int lo, hi;
    bool nearest;
    int outside;  // when not `nearest`
};
// More stars than a lifetime of levels pays, more levels than anyone plays: every count the
// screens show and every sum of them stays far from overflowing.
constexpr StoredRange kStars{"star balance", 0, 999999999, true, 0};
constexpr StoredRange kLevels{"level", 1, 99999, true, 1};
constexpr StoredRange kLevelStars{"level's stars", 0, 3, true, 0};
constexpr StoredRange kVariants{"variant", -1, kLastDecoThumb, false, -1};

// Keys already warned about in this run.
std::set<std::string>& warnedKeys() {
    static std::set<std::string> keys;
    return keys;
}

int storedInt(const std::string& k, const StoredRange& r) {
    const int v = store().getIntegerForKey(k);
    if (v >= r.lo && v <= r.hi) return v;
    const int used = r.nearest ? std::clamp(v, r.lo, r.hi) : r.outside;
    if (store().hasKey(k) && warnedKeys().insert(k).second)
        eng::logWarning("progress: the stored %s %s is %d, beyond %d to %d; the game uses %d", r.what, k.c_str(), v,
                        r.lo, r.hi, used);
    return used;
}

}  // namespace

void storeBool(const char* k, bool value) {
    store().setBoolForKey(k, value);
    store().flush();
}

void storeInt(const char* k, int value) {
    store().setIntegerForKey(k, value);
    store().flush();
}

void storeFloat(const char* k, float value) {
    store().setFloatForKey(k, value);
    store().flush();
}

GameHandler* GameHandler::_handler = nullptr;

GameHandler* GameHandler::get() {
    if (!_handler) _handler = new GameHandler();
    return _handler;
}

namespace {

// One first-run default: a bool or an int key and its value.
struct FirstRunDefault {
    // An owned string, because the indexed keys are formatted into temporaries that a bare pointer
    // would outlive.
    std::string key;
    bool isBool;
    int value;  // the bool's 0 or 1, or the int
};

// Every first-run default, in the order the first launch writes them.
std::vector<FirstRunDefault> firstRunDefaults() {
    // The flag leads the list, so after an interrupted first launch the next one no longer counts
    // as a first run and fills only the gaps, keeping progress already stored.
    std::vector<FirstRunDefault> d = {{key::isFirstTime, true, 1},
                                      {key::userEnterInGameCount, false, 1},
                                      {key::userCoin, false, 0},
                                      {key::collectStar, false, 0},
                                      {key::reachLevel, false, 1}};
    for (int item = 0; item <= kLastDecoItem; ++item) {
        d.push_back({eng::format(key::unlockDecoItem, item), true, 0});
        // -1 stands for no choice, since 0 is a valid variant number.
        d.push_back({eng::format(key::whichItmUsedInDeco, item), false, -1});
    }
    d.push_back({key::isDecoDemoPlay, true, 0});
    d.push_back({key::isExtraWindowOpn, true, 0});
    d.push_back({key::whichWindowItmUsed, false, -1});
    for (int item = 0; item <= kLastDecoThumbItem; ++item) {
        for (int thumb = 0; thumb <= kLastDecoThumb; ++thumb) {
            d.push_back({eng::format(key::isDecoThumbUnlock, item, thumb), true, 0});
        }
    }
    for (int n = 0; n <= kLastDemoStep; ++n) d.push_back({eng::format(key::isDemoPlay, n), true, 0});
    for (int level = 0; level <= kLastSeededLevel; ++level) {
        d.push_back({eng::format(key::levelStar, level), false, 0});
    }
    return d;
}

// A default gives way to what the store's file holds, should the file be unreadable just now.
void storeDefault(const FirstRunDefault& d) {
    if (d.isBool) {
        store().setDefault(d.key, d.value != 0);
    } else {
        store().setDefault(d.key, d.value);
    }
    store().flush();
}

}  // namespace

void GameHandler::initGame() {
    warnedKeys().clear();
    const bool firstRun = !store().getBoolForKey(key::isFirstTime);
    for (const FirstRunDefault& d : firstRunDefaults()) {
        // A first launch cut short by a kill left later defaults unwritten: every launch gives
        // each missing one its first-run value and leaves every key that is there alone.
        if (firstRun || !store().hasKey(d.key)) storeDefault(d);
    }
    relockVideoLocks();
    settleDecoPreviews();
}

void GameHandler::settleDecoPreviews() {
    bool changed = false;
    for (int item = 0; item <= kLastDecoThumbItem; ++item) {
        const int placed = getPlacedDecoItem(item);
        if (getDecoItem(item) == placed) continue;
        store().setIntegerForKey(eng::format(key::whichItmUsedInDeco, item), placed);
        changed = true;
    }
    if (changed) store().flush();
}

namespace {

// The balance changed by `delta` stars, kept within what the game uses.
int balancePlus(int64_t delta) {
    const int64_t next = storedInt(key::collectStar, kStars) + delta;
    return static_cast<int>(std::clamp<int64_t>(next, kStars.lo, kStars.hi));
}

}  // namespace

void GameHandler::addStar() { storeInt(key::collectStar, balancePlus(1)); }

void GameHandler::spendStars(int count) { storeInt(key::collectStar, balancePlus(-static_cast<int64_t>(count))); }

int GameHandler::getStar() { return storedInt(key::collectStar, kStars); }

void GameHandler::setLevel(int level) { storeInt(key::reachLevel, level); }

int GameHandler::getLevel() { return storedInt(key::reachLevel, kLevels); }

void GameHandler::setLevelStar(int stars) { storeInt(eng::format(key::levelStar, getLevel()).c_str(), stars); }

int GameHandler::getLevelStar(int level) { return storedInt(eng::format(key::levelStar, level), kLevelStars); }

void GameHandler::setLevelWon(int stars) {
    const int level = getLevel();
    store().setIntegerForKey(eng::format(key::levelStar, level), stars);
    // The last level the game counts stays where it is.
    store().setIntegerForKey(key::reachLevel, std::min(level + 1, kLevels.hi));
    store().setIntegerForKey(key::collectStar, balancePlus(stars));
    store().flush();
}

void GameHandler::setDemoPlayed(int n) { storeBool(eng::format(key::isDemoPlay, n).c_str(), true); }

bool GameHandler::getDemoPlayed(int n) { return store().getBoolForKey(eng::format(key::isDemoPlay, n)); }

void GameHandler::setDecoUnlockItm(int item) { storeBool(eng::format(key::unlockDecoItem, item).c_str(), true); }

bool GameHandler::getDecoUnlockItm(int item) { return store().getBoolForKey(eng::format(key::unlockDecoItem, item)); }

// Ownership is not checked here, so a mere preview can be stored; getPlacedDecoItem does the
// checking.
void GameHandler::setDecoItem(int item, int choice) {
    storeInt(eng::format(key::whichItmUsedInDeco, item).c_str(), choice);
}

int GameHandler::getDecoItem(int item) { return storedInt(eng::format(key::whichItmUsedInDeco, item), kVariants); }

// Marks only the variant as owned; the balance, the placed choice and the item's own unlock flag
// stay as they are.
void GameHandler::setDecoSubThumbOpen(int item, int thumb) {
    storeBool(eng::format(key::isDecoThumbUnlock, item, thumb).c_str(), true);
}

bool GameHandler::getDecoSubThumbOpen(int item, int thumb) {
    return store().getBoolForKey(eng::format(key::isDecoThumbUnlock, item, thumb));
}

bool GameHandler::buyDecoVariant(int item, int thumb, int price) {
    const int stars = getStar();
    if (price < 0 || stars < price) return false;
    store().setBoolForKey(eng::format(key::isDecoThumbUnlock, item, thumb), true);
    store().setBoolForKey(eng::format(key::unlockDecoItem, item), true);
    store().setIntegerForKey(eng::format(key::whichItmUsedInDeco, item), thumb);
    store().setIntegerForKey(key::collectStar, stars - price);
    store().flush();
    return true;
}

int GameHandler::getPlacedDecoItem(int item) {
    const int stored = getDecoItem(item);
    // The range test rejects -1 and damaged values before a key is formed from them. If 3 is
    // stored but only 1 and 2 are owned, the result is 1, and the stored 3 is left untouched.
    if (stored >= 0 && stored <= kLastDecoThumb && getDecoSubThumbOpen(item, stored)) return stored;
    return getFirstOwnedDecoItem(item);
}

int GameHandler::getFirstOwnedDecoItem(int item) {
    // Variants are tried in ascending order, so the lowest owned number wins.
    for (int thumb = 0; thumb <= kLastDecoThumb; ++thumb) {
        if (getDecoSubThumbOpen(item, thumb)) return thumb;
    }
    return -1;
}

void GameHandler::setDecoDemoPlayed() { storeBool(key::isDecoDemoPlay, true); }

bool GameHandler::getDecoDemoPlayed() { return store().getBoolForKey(key::isDecoDemoPlay); }

void GameHandler::setExtraWindowOpen() { storeBool(key::isExtraWindowOpn, true); }

bool GameHandler::getExtraWindowOpen() { return store().getBoolForKey(key::isExtraWindowOpn); }

void GameHandler::setExtraWindowItem(int item) { storeInt(key::whichWindowItmUsed, item); }

// The argument is ignored, as one key holds the choice for the whole window.
int GameHandler::getExtraWindowItem(int) { return store().getIntegerForKey(key::whichWindowItmUsed); }
