/*
 * Holds the player's choices in plain globals and ties each of the bride's to a category and a
 * reset rule through one table. The table stores addresses, so a value written straight to a
 * global and one written through lookEntry are the same value. The groom's and the hand's choices
 * are arrays outside the table.
 */
#include "game/styling/LookState.h"

#include <algorithm>
#include <array>
#include <iterator>

int WhichDressTouch = 0;
int WhichHairTouch = 0;
int WhichBlushTouch = 0;
int WhichEyeShadowTouch = 0;
int WhichEyeLashTouch = 0;
int WhichLipstickTouch = 0;
int WhichEyeBallTouch = 0;
int WhichEarringTouch = 0;
int WhichNecklaceTouch = 0;
int WhichLongNecklaceTouch = 0;
int WhichNoseRingTouch = 0;
int WhichBindiTouch = 0;
int WhichBajuBandhTouch = 0;
int WhichKamarBandhTouch = 0;
int WhichMenDressTouch[10] = {};
int WhichHandOrnamentTouch[30] = {};

namespace {

using C = BrideCategory;
using R = TitleReset;

// A new bride category needs a row here as well as its global; without one, lookEntry would fall
// through to the dress.
const std::array<LookEntry, 14> kBrideLook = {{
    {"WhichDressTouch", &WhichDressTouch, C::Dress, R::Clears},
    {"WhichHairTouch", &WhichHairTouch, C::Hair, R::Clears},
    {"WhichBlushTouch", &WhichBlushTouch, C::Blush, R::Clears},
    {"WhichEyeShadowTouch", &WhichEyeShadowTouch, C::EyeShadow, R::Clears},
    {"WhichEyeLashTouch", &WhichEyeLashTouch, C::EyeLash, R::Clears},
    {"WhichLipstickTouch", &WhichLipstickTouch, C::Lipstick, R::Clears},
    {"WhichEyeBallTouch", &WhichEyeBallTouch, C::EyeBall, R::Clears},
    {"WhichEaringTouch", &WhichEarringTouch, C::Earring, R::Clears},
    {"WhichNecklaceTouch", &WhichNecklaceTouch, C::Necklace, R::Clears},
    {"WhichLongNecklaceTouch", &WhichLongNecklaceTouch, C::LongNecklace, R::Keeps},
    {"WhichNoseRingTouch", &WhichNoseRingTouch, C::NoseRing, R::Clears},
    {"WhichBindiTouch", &WhichBindiTouch, C::Bindi, R::Keeps},
    {"WhichBajuBandhTouch", &WhichBajuBandhTouch, C::BajuBandh, R::Keeps},
    {"WhichKamarBandhTouch", &WhichKamarBandhTouch, C::KamarBandh, R::Keeps},
}};

}  // namespace

// The view stays valid for the whole run. Its rows are read-only, yet the value pointers in them
// still let a caller change the globals.
std::span<const LookEntry> brideLook() { return kBrideLook; }

// Returns a reference, so callers can both read and set the choice.
int& lookEntry(BrideCategory category) {
    for (const LookEntry& e : kBrideLook) {
        if (e.category == category) return *e.value;
    }
    return *kBrideLook[0].value;  // every category has a row; unreachable
}

// Rows marked Keeps hold their value, and so do the hand's designs, which are not touched here.
void resetLookForNewPlay() {
    for (const LookEntry& e : kBrideLook) {
        if (e.reset == TitleReset::Clears) *e.value = 0;
    }
    // The groom's element 0 is unused and left alone.
    std::fill(std::next(std::begin(WhichMenDressTouch)), std::end(WhichMenDressTouch), 0);
}
