// The living room's ten decoration slots as one table (where each piece stands, how it is
// anchored and layered, what it costs, where its plus marker sits and how its change sparkles),
// and the pieces built from it, which the room and its photo share.
#pragma once

#include <array>
#include <string>

#include "engine/Types.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

inline constexpr int kDecoSlots = 10;
inline constexpr int kDecoVariants = 5;
// The hanging piece of this slot has a mirrored twin at the room's other end.
inline constexpr int kTwinSlot = 4;
// The floor: it has a reflection, and answers touches only low in the room.
inline constexpr int kFloorSlot = 0;
// The side tables, with a touch area beside each lamp.
inline constexpr int kSideTableSlot = 9;

// Where a slot's change sparkles, around its piece (x, y) of width w.
struct SlotBurst {
    eng::Vec2 offset;  // from the piece's position, points
    float widthShare;  // ... plus this share of the piece's width
    bool pair;         // a second burst mirrored in x (the offset and share subtracted)
};

struct DecoSlot {
    eng::Vec2 at;          // position in the room layer
    bool atBackgroundX;    // x is the background's x instead of at.x
    eng::Vec2 anchor;      // anchor point of the piece
    int z;                 // z-order in the room layer
    int price;             // stars, every variant alike
    eng::Vec2 plusOffset;  // the plus marker from the piece's position
    SlotBurst burst;       // where DecorationItemChange sparkles
};

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kBottom{0.5f, 0.f};
constexpr eng::Vec2 kTop{0.5f, 1.f};

// clang-format off
inline constexpr std::array<DecoSlot, kDecoSlots> kDecoSlotTable = {{
    //  position               bg x   anchor   z  price  plus offset     burst
    {{0.f, -230.f},            true,  kBottom, 0, 5,     {-600.f, 350.f}, {{-600.f, 350.f}, 0.f, false}},
    {{362.5f, 784.38f},        false, kCentre, 0, 3,     {-150.f, 100.f}, {{0.f, 0.f}, 0.f, false}},
    {{369.66f, 301.06f},       false, kBottom, 0, 6,     {-200.f, 250.f}, {{-200.f, 150.f}, 0.f, true}},
    {{353.28f, 174.08f},       false, kCentre, 0, 8,     {0.f, 0.f},      {{0.f, 0.f}, 0.f, false}},
    {{-418.07f, 909.31f},      false, kTop,    0, 4,     {-150.f, -100.f}, {{0.f, 0.f}, 0.f, false}},
    {{1233.18f, 417.79f},      false, kCentre, 1, 2,     {-200.f, 30.f},  {{0.f, 0.f}, -0.5f, true}},
    {{1194.26f, 264.19f},      false, kBottom, 1, 3,     {0.f, 30.f},     {{0.f, 0.f}, 0.f, false}},
    {{0.f, 476.16f},           true,  kCentre, 0, 7,     {-930.f, 0.f},   {{0.f, 0.f}, -1.f / 3.f, true}},
    {{0.f, 1006.59f},          true,  kCentre, 1, 9,     {-450.f, -80.f}, {{0.f, 0.f}, 0.f, false}},
    {{385.14f, 440.32f},       false, kCentre, 1, 9,     {-470.f, 0.f},   {{0.f, 0.f}, -0.5f, true}},
}};
// clang-format on

// The twin of the hanging piece, mirrored at the room's other end (anchored at its top).
inline constexpr eng::Vec2 kTwinAt{1204.5f, 913.88f};

// The picture of a slot's variant in the room.
std::string roomItemPicture(int slot, int variant);
// The slot's price in stars.
int decoPrice(int slot);

// The ten pieces and the twin of the hanging one, placed in `room` as the store says: the chosen
// variant's picture, shown at full opacity once the slot is bought, else hidden at opacity 254.
struct RoomPieces {
    std::array<eng::Sprite*, kDecoSlots> items{};  // by slot
    eng::Sprite* twin = nullptr;                   // mirrored copy of the hanging piece
};
RoomPieces createRoomPieces(eng::Node* room, float backgroundX);
// Whether the pillars get their top stretched above the room: the room does, where the screen's
// edge cuts it; the photo does not, as it would stand out above the picture.
enum class PillarTop { Stretched, None };
// The fixed furniture and the pillars, at the design centre.
void createRoomDecor(eng::Node* room, PillarTop top);
