// The game's globals for the scene dump, so the host lists what the game has without knowing it.
#include <iterator>

#include "game/app/Globals.h"
#include "game/styling/LookState.h"

namespace {

constexpr const char* kLook = "look";

std::vector<int> elements(const int* first, int count) { return {first, first + count}; }

}  // namespace

std::vector<GlobalValue> exportGlobals() {
    std::vector<GlobalValue> out = {
        {"", "whichLevel", whichLevel}, {"", "Music", Music},           {"", "keyBackPopupAction", keyBackPopupAction},
        {"", "isPhone", isPhone},       {"", "phoneScale", phoneScale}, {"", "phonePosChange", phonePosChange},
    };
    for (const LookEntry& e : brideLook()) out.push_back({kLook, e.name, *e.value});
    const int groomItems = static_cast<int>(std::size(WhichMenDressTouch));
    out.push_back({kLook, "WhichMenDressTouch", elements(WhichMenDressTouch, groomItems)});
    out.push_back({kLook, "WhichHandOrnamentTouch", elements(WhichHandOrnamentTouch, kHandOrnamentsUsed)});
    return out;
}
