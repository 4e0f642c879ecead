#include "game/menus/MenuShared.h"

#include <limits>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "game/app/SharedFunctions.h"
#include "game/menus/RatePopup.h"
#include "game/progress/StoredKeys.h"

namespace {
constexpr float kRandomSpanSec = 3.f;
constexpr int kRateEvery = 5;
constexpr int kRatePopupZ = 200;

// The visits counted so far. The game keeps the count below 5, so a count with no room for one
// more visit comes only from a damaged store; it starts again from 0 instead of overflowing.
int countedVisits(const eng::SettingsStore& store) {
    const int count = store.getIntegerForKey(key::userEnterInGameCount);
    return count == std::numeric_limits<int>::max() ? 0 : count;
}
}  // namespace

float randomWaitSec(float a) { return randomSpan(a, kRandomSpanSec); }

void runIdlePulse(eng::Node* node) {
    node->runAction(eng::repeatForever(
        eng::sequence(eng::delay(randomWaitSec(3.f)), eng::scaleTo(0.2f, 0.9f), eng::scaleTo(0.2f, 1.f))));
}

void offerRating(eng::Node* screen) {
    eng::SettingsStore& store = eng::SettingsStore::get();
    if (store.getBoolForKey(key::isRateNever)) return;
    int count = countedVisits(store) + 1;
    if (count % kRateEvery == 0) {
        screen->addChild(RatePopup::create(), kRatePopupZ);
        count = 0;
    }
    storeInt(key::userEnterInGameCount, count);
}
