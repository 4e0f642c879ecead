// A good kitchen player shared by the kitchen's tests and the play-through's recorder: it reads
// each waiting order from the board icons' tags, cooks its fried item, adds the ordered sambhar
// and sweet, serves the plate, and flies the chutney when asked. How a tap reaches the game and
// how time passes is the caller's, so the recorder can write down each one.
#pragma once

#include <functional>

#include "engine/Sprite.h"
#include "game/cooking/CookingServing.h"
#include "game/cooking/KitchenTables.h"

namespace gametest {

// What a seat's customer waits for.
struct Order {
    int fried = -1;    // 0 dosa, 1 medu vada, 2 idli
    int sambhar = -1;  // pot
    int sweet = -1;    // tray
    bool chutney = false;
};

// The order on a seat's board, read from its icons' tags.
inline Order orderOf(const CookingServing& k, int s) {
    Order o;
    for (const eng::Sprite* icon : k.seat(s).icons) {
        const int code = icon->getTag();
        if (code == kitchen::kCoconutCode)
            o.chutney = true;
        else if (code >= 500)
            o.sweet = code - 500;
        else if (code >= 400)
            o.sambhar = code - 400;
        else if (code >= 100)
            o.fried = code / 100 - 1;
    }
    return o;
}

// The seat's board is up and its customer waits for a plate.
inline bool waitsForPlate(const CookingServing& k, int s) {
    const CustomerSeat& seat = k.seat(s);
    return seat.board->getScaleY() >= 1.f && seat.board->getTag() >= 0 && seat.board->getOpacity() == 255 &&
           orderOf(k, s).fried >= 0;
}

// The first seat, in order, whose customer also wants the chutney; -1 for none.
inline int chutneySeat(const CookingServing& k) {
    for (int s = 0; s < kitchen::kSeats; ++s) {
        if (waitsForPlate(k, s) && orderOf(k, s).chutney) return s;
    }
    return -1;
}

// The plate whose fried item is there but no sambhar yet; -1 for none.
inline int plateAwaitingSambhar(const CookingServing& k) {
    for (int l = 0; l < kitchen::kPlates; ++l) {
        if (k.plateSlot(l, 0)->isVisible() && !k.plateSlot(l, 1)->isVisible()) return l;
    }
    return -1;
}

class KitchenPlayer {
public:
    using Kitchen = std::function<CookingServing*()>;   // the running kitchen
    using Tap = std::function<void(const eng::Node*)>;  // a tap on the middle of a node
    using Frames = std::function<void(int)>;            // n frames of 1/60 s pass

    KitchenPlayer(Kitchen kitchen, Tap tap, Frames frames)
        : kitchen_(std::move(kitchen)), tap_(std::move(tap)), frames_(std::move(frames)) {}

    const CookingStation& station(int kind, int p) const { return kitchen_()->station(static_cast<FoodKind>(kind), p); }
    // Starts the fried item and waits until one of its stations has it cooked; -1 when none did.
    int cookFried(int kind) {
        tap_(kitchen_()->source(static_cast<FoodKind>(kind)));
        for (int frame = 0; frame < 6 * 60; ++frame) {
            for (int p = 0; p < kitchen::kStationsPerKind; ++p) {
                if (station(kind, p).state() == kitchen::kStationCooked) return p;
            }
            frames_(1);
        }
        return -1;
    }
    // Cooks the fried item, takes it to the first free plate and adds the sambhar and sweet; the
    // plate that holds it, -1 when the dish could not be made.
    int buildPlate(int fried, int sambhar, int sweet) {
        const int p = cookFried(fried);
        if (p < 0) return -1;
        tap_(station(fried, p).hitPicture());
        const int plate = plateAwaitingSambhar(*kitchen_());
        if (plate < 0) return -1;
        tap_(kitchen_()->sambharPot(sambhar));
        tap_(kitchen_()->sweetTray(sweet));
        return plate;
    }
    // One good step: the right plate for a waiting customer, the chutney when asked, or a short wait.
    void serveOne() {
        for (int s = 0; s < kitchen::kSeats; ++s) {
            if (!waitsForPlate(*kitchen_(), s)) continue;
            const Order o = orderOf(*kitchen_(), s);
            const int plate = buildPlate(o.fried, o.sambhar, o.sweet);
            if (plate >= 0) tap_(kitchen_()->plate(plate));
            if (o.chutney) flyChutney();
            return;
        }
        if (chutneySeat(*kitchen_()) >= 0) flyChutney();
        frames_(kStepFrames);
    }

private:
    // The bowl's flight to the customer takes 1.3 s.
    static constexpr int kChutneyFrames = 78;
    // A step with nothing to do waits 0.2 s.
    static constexpr int kStepFrames = 12;
    void flyChutney() {
        tap_(kitchen_()->coconutBowl());
        frames_(kChutneyFrames);
    }

    Kitchen kitchen_;
    Tap tap_;
    Frames frames_;
};

}  // namespace gametest
