// Every item of a styling category is told apart at a glance, in its panel icon and on the figure:
// two items side by side, each cut to where either of them shows (what sets it off from the tile,
// skin or clear ground the category's pictures share) and shrunk to a thumbnail of 8-point cells
// (what a glance at a tablet resolves, so a small item is not blown up), differ in colour by more
// than a least mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Util.h"
#include "resources/Registry.h"
#include "tests/resources/ArtFixture.h"

namespace {

using arttest::RenderedPicture;

// The side of a thumbnail's cell in design points.
constexpr int kCell = 8;
// The ground the pictures are laid on: a mid grey, so that dark, light and clear parts all show.
constexpr int kGround = 128;
// An item shows where a channel stands this far from what its category's pictures share.
constexpr int kShows = 24;
// Two thumbnails of one category differ by at least this mean colour difference (0 to 255 a
// channel). The old near copies come out under it: the lashes on the bride (one dark line and
// lashes each, 3.1), the nose ring icons that cut off the stones below the gold hoops (3.1), the
// groom's two pearl strings (0.8), the mehndi designs that repeated a motif in the same paste
// (0.4), the garland brooches in one gold (2.0).
constexpr double kMinDifference = 3.5;

// A picture over the ground: three channels a pixel, row by row.
struct Flat {
    int w, h;
    std::vector<uint8_t> rgb;
    int at(int x, int y, int k) const { return rgb[size_t((y * w + x) * 3 + k)]; }
};

Flat flatten(const RenderedPicture& p) {
    Flat f{p.w, p.h, std::vector<uint8_t>(size_t(p.w * p.h * 3))};
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const int a = p.alpha(x, y);
            for (int k = 0; k < 3; ++k)
                f.rgb[size_t((y * p.w + x) * 3 + k)] = uint8_t((a * p.channel(x, y, k) + (255 - a) * kGround) / 255);
        }
    }
    return f;
}

// What all the pictures of a category share, pixel by pixel: the median of each channel.
Flat sharedLook(const std::vector<Flat>& pics) {
    Flat m{pics[0].w, pics[0].h, std::vector<uint8_t>(pics[0].rgb.size())};
    std::vector<uint8_t> values(pics.size());
    for (size_t i = 0; i < m.rgb.size(); ++i) {
        for (size_t n = 0; n < pics.size(); ++n) values[n] = pics[n].rgb[i];
        std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
        m.rgb[i] = values[values.size() / 2];
    }
    return m;
}

// A region of a picture, in pixels; empty while x1 <= x0.
struct Box {
    int x0, y0, x1, y1;  // x1, y1 one past the last
    Box joined(const Box& o) const {
        if (o.x1 <= o.x0) return *this;
        if (x1 <= x0) return o;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// Where a picture shows its item: the box of the pixels that stand apart from the shared look.
Box itemBox(const Flat& p, const Flat& shared) {
    Box b{p.w, p.h, 0, 0};
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            bool shows = false;
            for (int k = 0; k < 3; ++k) shows = shows || std::abs(p.at(x, y, k) - shared.at(x, y, k)) > kShows;
            if (shows) b = b.joined({x, y, x + 1, y + 1});
        }
    }
    return b;
}

// The box's pixels averaged into square cells of kCell points.
std::vector<double> thumbnail(const Flat& p, const Box& box) {
    const int cols = (box.x1 - box.x0 + kCell - 1) / kCell, rows = (box.y1 - box.y0 + kCell - 1) / kCell;
    std::vector<double> sum(size_t(cols * rows * 3), 0), count(size_t(cols * rows), 0);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const int c = (x - box.x0) / kCell + cols * ((y - box.y0) / kCell);
            for (int k = 0; k < 3; ++k) sum[size_t(c * 3 + k)] += p.at(x, y, k);
            count[size_t(c)] += 1;
        }
    }
    for (size_t i = 0; i < sum.size(); ++i) sum[i] /= std::max(1.0, count[i / 3]);
    return sum;
}

double meanDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
    return d / double(a.size());
}

// Every category of every styling scene by its ten pictures ("%d" the item number): the panel
// icons and the pieces the figure wears. The dress-up's hair and jewellery are the studio's; the
// groom's icons are his pieces shrunk; the garland's and the ornaments' pieces have no icons.
constexpr std::array<const char*, 42> kCategories = {
    "MV_panelItem_1_%d.png", "MV_panelItem_2_%d.png",  "MV_panelItem_3_%d.png",  "MV_panelItem_4_%d.png",
    "MV_panelItem_5_%d.png", "MV_panelItem_6_%d.png",  "MV_panelItem_7_%d.png",  "MV_panelItem_8_%d.png",
    "MV_panelItem_9_%d.png", "MV_panelItem_10_%d.png", "MV_panelItem_11_%d.png", "MV_Necklace%d.png",
    "MV_LongNecklace%d.png", "MV_Earing%d.png",        "MV_Nosering%d.png",      "MV_Bindi%d.png",
    "MV_Hair%d.png",         "MV_EyeballUsed%d.png",   "MV_EyeLash%d.png",       "MV_EyeShadow%d.png",
    "MV_Lips%d.png",         "MV_Blush%d.png",         "DV_panelItem2_%d.png",   "DV_panelItem3_%d.png",
    "DV_panelItem4_%d.png",  "DV_Dress%d.png",         "DV_BajuBandh%d.png",     "DV_Kamarbandh%d.png",
    "MDV_Panel1_UI%d.png",   "MDV_Panel2_UI%d.png",    "G_Panel1_UI%d.png",      "G_Panel2_UI%d.png",
    "G_Panel3_UI%d.png",     "G_Panel4_UI%d.png",      "HO_Panel1_UI%d.png",     "HO_Panel2_UI%d.png",
    "HO_Panel3_UI%d.png",    "HO_Panel4_UI%d.png",     "LO_Panel1_UI%d.png",     "LO_Panel2_UI%d.png",
    "LO_Panel3_UI%d.png",    "LO_Panel4_UI%d.png",
};

using ItemLooksArt = arttest::ArtTest<res::registerBride, res::registerGarlandHands, res::registerWedding>;

TEST_F(ItemLooksArt, EveryItemOfACategoryDiffersFromItsSiblingsAsAThumbnail) {
    for (const char* pattern : kCategories) {
        std::vector<Flat> pics;
        for (int n = 1; n <= 10; ++n) pics.push_back(flatten(pic(eng::format(pattern, n))));
        const Flat shared = sharedLook(pics);
        std::vector<Box> boxes;
        for (const Flat& p : pics) boxes.push_back(itemBox(p, shared));
        double closest = 1e9;
        int pairA = 0, pairB = 0;
        for (size_t a = 0; a < pics.size(); ++a) {
            for (size_t b = a + 1; b < pics.size(); ++b) {
                const Box box = boxes[a].joined(boxes[b]);
                const double d =
                    box.x1 > box.x0 ? meanDifference(thumbnail(pics[a], box), thumbnail(pics[b], box)) : 0.0;
                if (d < closest) closest = d, pairA = int(a) + 1, pairB = int(b) + 1;
            }
        }
        std::printf("%-24s closest %2d and %2d: %.2f\n", pattern, pairA, pairB, closest);
        EXPECT_GE(closest, kMinDifference)
            << eng::format(pattern, pairA) << " looks like " << eng::format(pattern, pairB);
    }
}

}  // namespace
