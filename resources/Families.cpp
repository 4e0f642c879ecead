/*
 * Holds the constant table of families and finds one by exact name; the span and pointers handed
 * out refer to static storage, so they stay valid.
 */
#include "resources/Families.h"

#include <array>

namespace res {

namespace {
// Adding a row means raising the 8.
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
