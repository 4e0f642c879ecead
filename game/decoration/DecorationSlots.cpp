/*
 * Builds the living room's sprites from the slot table and the stored progress. createRoomPieces
 * places the slots' pieces and then derives the twin from the finished hanging one, while
 * createRoomDecor adds the furniture and pillars that belong to no slot. Neither keeps any state,
 * so later changes have to be applied to the returned sprites.
 */
#include "game/decoration/DecorationSlots.h"

#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "game/progress/GameHandler.h"

namespace {

// A piece that is not bought waits hidden, and its opacity keeps it from answering touches.
constexpr uint8_t kNotBoughtOpacity = 254;
// The pillar's top is stretched upwards over the ceiling.
constexpr float kPillarTopStretch = 5.f;
// The picture a slot shows before anything was chosen.
constexpr int kDefaultVariant = 4;

}  // namespace

std::string roomItemPicture(int slot, int variant) { return eng::format("RoomDeco_UseItm_%d_%d.png", slot, variant); }

int decoPrice(int slot) { return kDecoSlotTable.at(idx(slot)).price; }

RoomPieces createRoomPieces(eng::Node* room, float backgroundX) {
    RoomPieces pieces;
    GameHandler* progress = GameHandler::get();
    for (int slot = 0; slot < kDecoSlots; ++slot) {
        const DecoSlot& row = at(kDecoSlotTable, slot);
        // Slot 7, for example, stands at x backgroundX and y 476.16; its table x of 0 is ignored.
        const eng::Vec2 at{row.atBackgroundX ? backgroundX : row.at.x, row.at.y};
        eng::Sprite* item =
            createSprite(room, roomItemPicture(slot, kDefaultVariant), at, static_cast<unsigned>(row.z));
        item->setAnchorPoint(row.anchor);
        item->setVisible(false);
        item->setOpacity(kNotBoughtOpacity);
        const int variant = progress->getPlacedDecoItem(slot);
        // A stored variant changes only the picture; whether the piece shows depends on the slot
        // being bought. A negative one leaves the default picture.
        if (variant >= 0) item->setTexture(roomItemPicture(slot, variant));
        if (progress->getDecoUnlockItm(slot)) {
            item->setVisible(true);
            item->setOpacity(255);
        }
        pieces.items[idx(slot)] = item;
    }
    // Read after the loop, so the twin copies the variant set there and not the default.
    eng::Sprite* hanging = pieces.items[kTwinSlot];
    pieces.twin = createSprite(room, hanging->getFileName(), kTwinAt, 0);
    pieces.twin->setAnchorPoint(kTop);
    pieces.twin->setFlippedX(true);
    pieces.twin->setVisible(progress->getDecoUnlockItm(kTwinSlot));
    return pieces;
}

void createRoomDecor(eng::Node* room, PillarTop withTop) {
    createSprite(room, "RoomDeco_Furniture.png", designCentre(), 0);
    eng::Sprite* pillar = createSprite(room, "RoomDeco_Thambhlo.png", designCentre(), 0);
    if (withTop == PillarTop::None) return;
    const eng::Size p = pillar->getContentSize();
    // Its bottom edge is anchored at the pillar's upper edge, so the stretch grows upwards only.
    eng::Sprite* top =
        createSprite(pillar, "RoomDeco_StambTop.png", {p.width / 2, p.height}, 0, 1.f, kPillarTopStretch);
    top->setLocalZOrder(-1);
    top->setAnchorPoint(kBottom);
}
