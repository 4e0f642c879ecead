#include "game/progress/GameHandler.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/SettingsStore.h"
#include "engine/Util.h"
#include "game/progress/LockFamilies.h"
#include "game/progress/StoredKeys.h"

namespace {

eng::SettingsStore& store() { return eng::SettingsStore::get(); }

// Ranges of the indexed first-run keys (inclusive).
constexpr int kLastDecoItem = 20;
constexpr int kLastDecoThumbItem = 12;
constexpr int kLastDecoThumb = 4;
constexpr int kLastDemoStep = 4;
constexpr int kLastSeededLevel = 19;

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

void GameHandler::initGame() {
    if (!store().getBoolForKey(key::isFirstTime)) writeFirstRunDefaults();
    relockVideoLocks();
}

void GameHandler::writeFirstRunDefaults() {
    storeBool(key::isFirstTime, true);
    storeInt(key::userEnterInGameCount, 1);
    storeInt(key::userCoin, 0);
    storeInt(key::collectStar, 0);
    storeInt(key::reachLevel, 1);
    for (int item = 0; item <= kLastDecoItem; ++item) {
        storeBool(eng::format(key::unlockDecoItem, item).c_str(), false);
        storeInt(eng::format(key::whichItmUsedInDeco, item).c_str(), -1);
    }
    storeBool(key::isDecoDemoPlay, false);
    storeBool(key::isExtraWindowOpn, false);
    storeInt(key::whichWindowItmUsed, -1);
    for (int item = 0; item <= kLastDecoThumbItem; ++item) {
        for (int thumb = 0; thumb <= kLastDecoThumb; ++thumb) {
            storeBool(eng::format(key::isDecoThumbUnlock, item, thumb).c_str(), false);
        }
    }
    for (int n = 0; n <= kLastDemoStep; ++n) storeBool(eng::format(key::isDemoPlay, n).c_str(), false);
    for (int level = 0; level <= kLastSeededLevel; ++level) {
        storeInt(eng::format(key::levelStar, level).c_str(), 0);
    }
}

void GameHandler::setStar(bool add, int count) {
    // A damaged store may hold any int: a negative balance counts as none, and the wide
    // arithmetic keeps the sum from overflowing, so the balance stays within 0 to INT_MAX.
    const int64_t stars = std::max(0, getStar());
    const int64_t next = add ? stars + 1 : std::max<int64_t>(0, stars - count);
    storeInt(key::collectStar, static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int>::max())));
}

int GameHandler::getStar() { return store().getIntegerForKey(key::collectStar); }

void GameHandler::setLevel(int level) { storeInt(key::reachLevel, level); }

int GameHandler::getLevel() { return store().getIntegerForKey(key::reachLevel); }

void GameHandler::setLevelStar(int stars) {
    storeInt(eng::format(key::levelStar, getLevel()).c_str(), stars);
}

int GameHandler::getLevelStar(int level) {
    return store().getIntegerForKey(eng::format(key::levelStar, level));
}

void GameHandler::setDemoPlayed(int n) { storeBool(eng::format(key::isDemoPlay, n).c_str(), true); }

bool GameHandler::getDemoPlayed(int n) { return store().getBoolForKey(eng::format(key::isDemoPlay, n)); }

void GameHandler::setDecoUnlockItm(int item) {
    storeBool(eng::format(key::unlockDecoItem, item).c_str(), true);
}

bool GameHandler::getDecoUnlockItm(int item) {
    return store().getBoolForKey(eng::format(key::unlockDecoItem, item));
}

void GameHandler::setDecoItem(int item, int choice) {
    storeInt(eng::format(key::whichItmUsedInDeco, item).c_str(), choice);
}

int GameHandler::getDecoItem(int item) {
    return store().getIntegerForKey(eng::format(key::whichItmUsedInDeco, item));
}

void GameHandler::setDecoSubThumbOpen(int item, int thumb) {
    storeBool(eng::format(key::isDecoThumbUnlock, item, thumb).c_str(), true);
}

bool GameHandler::getDecoSubThumbOpen(int item, int thumb) {
    return store().getBoolForKey(eng::format(key::isDecoThumbUnlock, item, thumb));
}

void GameHandler::setDecoDemoPlayed() { storeBool(key::isDecoDemoPlay, true); }

bool GameHandler::getDecoDemoPlayed() { return store().getBoolForKey(key::isDecoDemoPlay); }

void GameHandler::setExtraWindowOpen() { storeBool(key::isExtraWindowOpn, true); }

bool GameHandler::getExtraWindowOpen() { return store().getBoolForKey(key::isExtraWindowOpn); }

void GameHandler::setExtraWindowItem(int item) { storeInt(key::whichWindowItmUsed, item); }

int GameHandler::getExtraWindowItem(int) { return store().getIntegerForKey(key::whichWindowItmUsed); }
