// The living room's pictures fit together where the room scene places them: each slot's five
// variants differ, standing pieces reach the floor, the hanging lamps hang from the ceiling, and
// pieces drawn later never cover the ones they stand beside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "resources/Registry.h"
#include "resources/art_room.h"
#include "tests/resources/ArtFixture.h"

namespace {

using res::room::kSlotFrames;
using res::room::kSlots;
using res::room::kVariants;

// A drawn picture placed in the room: its left edge and bottom edge in room points (y up).
struct Placed {
    const arttest::RenderedPicture* pic = nullptr;
    int w = 0, h = 0;
    double left = 0, bottom = 0;

    int alphaAt(int x, int y) const { return pic->alpha(x, y); }
    // Alpha at a room point.
    int alphaAtRoom(double rx, double ry) const {
        return alphaAt(static_cast<int>(rx - left), static_cast<int>(h - (ry - bottom)));
    }
    // Room y of the lowest and highest rows with solid pixels (alpha > 128) within room x range.
    double lowestSolidY(double x0, double x1) const { return solidRowY(x0, x1, true); }
    double highestSolidY(double x0, double x1) const { return solidRowY(x0, x1, false); }
    // How many pixels pass the test of their alpha.
    template <typename Pred>
    int countPixels(Pred pred) const {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) n += pred(alphaAt(x, y)) ? 1 : 0;
        return n;
    }

private:
    double solidRowY(double x0, double x1, bool fromBottom) const {
        for (int i = 0; i < h; ++i) {
            const int y = fromBottom ? h - 1 - i : i;
            for (int x = std::max(0, static_cast<int>(x0 - left)); x < std::min(w, static_cast<int>(x1 - left)); ++x)
                if (alphaAt(x, y) > 128) return bottom + (h - y);
        }
        return fromBottom ? 1e9 : -1e9;
    }
};

class RoomArt : public arttest::ArtTest<res::registerRoom> {
protected:
    // The picture, drawn once, placed at (left, bottom) in the room.
    Placed place(const std::string& name, double left, double bottom) {
        const arttest::RenderedPicture& p = pic(name);
        return {&p, p.w, p.h, left, bottom};
    }
    Placed item(int slot, int v) {
        const auto& f = kSlotFrames[slot];
        return place(itemName(slot, v), res::room::slotLeft(f), res::room::slotBottom(f));
    }
    // A picture centred on the screen like the background (portrait design centre).
    Placed centred(const std::string& name) {
        Placed p = place(name, 0, 0);
        p.left = res::room::kBgCentreX - p.w / 2.0;
        p.bottom = 512 - p.h / 2.0;
        return p;
    }
    static std::string itemName(int slot, int v, const char* stem = "RoomDeco_UseItm_") {
        return stem + std::to_string(slot) + "_" + std::to_string(v) + ".png";
    }
};

// Mean per-channel difference of two pictures of one size, in 0..255.
double difference(const Placed& a, const Placed& b) {
    if (a.w != b.w || a.h != b.h) return 0;
    double sum = 0;
    size_t n = 0;
    // Every seventh pixel, counted row after row.
    for (int i = 0; i < a.w * a.h; i += 7, ++n) {
        const uint32_t pa = a.pic->argb(i % a.w, i / a.w), pb = b.pic->argb(i % a.w, i / a.w);
        for (int c = 0; c < 32; c += 8)
            sum += std::abs(static_cast<int>((pa >> c) & 0xff) - static_cast<int>((pb >> c) & 0xff));
    }
    return sum / (n * 4.0);
}

// How much of `lower`'s solid area `upper` hides, sampled on a 4-point grid in the room.
double coveredFraction(const Placed& upper, const Placed& lower) {
    int solid = 0, hidden = 0;
    for (double y = lower.bottom; y < lower.bottom + lower.h; y += 4)
        for (double x = lower.left; x < lower.left + lower.w; x += 4) {
            if (lower.alphaAtRoom(x, y) < 200) continue;
            ++solid;
            if (upper.alphaAtRoom(x, y) > 100) ++hidden;
        }
    return solid ? static_cast<double>(hidden) / solid : 0;
}

TEST_F(RoomArt, TheFiveVariantsOfEverySlotAndTheirThumbnailsDiffer) {
    for (int s = 0; s < kSlots; ++s) {
        for (const char* stem : {"RoomDeco_UseItm_", "RoomDeco_SubThumb_"}) {
            for (int a = 0; a < kVariants; ++a) {
                const Placed pa = place(itemName(s, a, stem), 0, 0);
                const int solid = pa.countPixels([](int alpha) { return alpha > 128; });
                EXPECT_GT(solid, pa.w * pa.h / 50) << itemName(s, a, stem) << " is nearly empty";
                for (int b = a + 1; b < kVariants; ++b)
                    EXPECT_GT(difference(pa, place(itemName(s, b, stem), 0, 0)), 4.0)
                        << itemName(s, a, stem) << " and variant " << b << " look alike";
            }
        }
    }
}

// The sofa, sideboard, footstool and side tables stand on the floor: their lowest solid row is
// at the wall line's skirting or in front of it, and no more than a few points above their own
// bottom edge.
TEST_F(RoomArt, StandingPiecesReachTheFloor) {
    for (int s : {2, 5, 6, 9}) {
        for (int v = 0; v < kVariants; ++v) {
            SCOPED_TRACE(itemName(s, v));
            const Placed p = item(s, v);
            const double feet = p.lowestSolidY(p.left, p.left + p.w);
            EXPECT_LE(feet, res::room::kFloorY + 4);
            EXPECT_LE(feet, p.bottom + 6);
        }
    }
}

// The lamp's chain starts at the ceiling, and the arch and shelf drawn after it stay below the
// lamp and below its mirrored twin on the other side of the room.
TEST_F(RoomArt, HangingLampsHangFromTheCeilingAboveTheArchAndShelf) {
    for (int v = 0; v < kVariants; ++v) {
        SCOPED_TRACE(itemName(4, v));
        const Placed lamp = item(4, v);
        EXPECT_GE(lamp.highestSolidY(lamp.left, lamp.left + lamp.w), res::room::kCeilingY - 6);
        const double lampBottom = lamp.lowestSolidY(lamp.left, lamp.left + lamp.w);
        for (int a = 0; a < kVariants; ++a) {
            const Placed wall = item(7, a);
            for (double centre : {kSlotFrames[4].x, res::room::kTwinX})
                EXPECT_LT(wall.highestSolidY(centre - lamp.w / 2.0, centre + lamp.w / 2.0), lampBottom)
                    << "wall variant " << a << " reaches into the lamp at x " << centre;
        }
    }
}

// Pieces drawn later in the room (the wall arch and shelf, the side tables, the fixed furniture
// and the pillars) leave the sofa, the table, the wall art and the lamps in view.
TEST_F(RoomArt, LaterPiecesLeaveTheirNeighboursInView) {
    const Placed furniture = centred("RoomDeco_Furniture.png");
    const Placed pillars = centred("RoomDeco_Thambhlo.png");
    for (int v = 0; v < kVariants; ++v) {
        for (int lowerSlot : {1, 2, 3, 4}) {
            const Placed lower = item(lowerSlot, v);
            SCOPED_TRACE(itemName(lowerSlot, v));
            EXPECT_LT(coveredFraction(furniture, lower), 0.02) << "the fixed furniture";
            EXPECT_LT(coveredFraction(pillars, lower), 0.02) << "the pillars";
            for (int a = 0; a < kVariants; ++a) {
                EXPECT_LT(coveredFraction(item(7, a), lower), 0.02) << itemName(7, a);
                EXPECT_LT(coveredFraction(item(9, a), lower), 0.02) << itemName(9, a);
            }
        }
    }
}

TEST_F(RoomArt, BackgroundIsOpaqueEverywhere) {
    const Placed bg = place("RoomDeco_BG.png", 0, 0);
    EXPECT_EQ(bg.countPixels([](int alpha) { return alpha != 255; }), 0);
}

}  // namespace
