// The cooking game's pictures: the level map, the kitchen with its food and stations, the
// customers, the tutorial and the result popup.
#include "resources/art_kitchen.h"

namespace res {

void registerKitchen(Registry& r) {
    kitchen::registerFood(r);
    kitchen::registerPeople(r);
    kitchen::registerScreens(r);
}

}  // namespace res
