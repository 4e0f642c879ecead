#include "resources/Families.h"

#include <array>

namespace res {

// A family whose art file is not in the tree yet registers nothing; the manifest check then
// names every resource it lacks. The family's own file replaces these at link time.
[[gnu::weak]] void registerBride(Registry&) {}
[[gnu::weak]] void registerGarlandHands(Registry&) {}
[[gnu::weak]] void registerWedding(Registry&) {}
[[gnu::weak]] void registerKitchen(Registry&) {}
[[gnu::weak]] void registerRoom(Registry&) {}

namespace {
constexpr std::array<Family, 8> kFamilies{{
    {"menus", registerMenus},
    {"bride", registerBride},
    {"garland_hands", registerGarlandHands},
    {"wedding", registerWedding},
    {"kitchen", registerKitchen},
    {"room", registerRoom},
    {"sounds", registerSounds},
    {"files", registerFiles},
}};
}  // namespace

std::span<const Family> families() { return kFamilies; }

const Family* findFamily(const std::string& name) {
    for (const Family& f : kFamilies) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

}  // namespace res
