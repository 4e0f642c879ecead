// The pictures a window's bands show beside or above and below a background: what stands in the
// scene's middle (the garland bride's hair, the title's gem-studded pillars, the festoons, the
// studio's mirror arch, the dress-up's teal arch, the groom's arches and runner, the stage's festoons and drapes, the
// photo shoot's mandap, heart and moon) never appears in the part of them a band shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "resources/Draw.h"
#include "resources/Registry.h"
#include "tests/resources/ArtFixture.h"

namespace {

using arttest::RenderedPicture;

class BandArt : public arttest::ArtTest<res::registerMenus, res::registerBride, res::registerGarlandHands,
                                        res::registerWedding, res::registerKitchen> {
protected:
    // Pixels of the rectangle [x0, x1) × [y0, y1) that are opaque and within `tolerance` of c.
    int pixelsLike(const RenderedPicture& p, int x0, int y0, int x1, int y1, res::draw::Rgb c, int tolerance) {
        const int want[3] = {int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5)};
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (p.alpha(x, y) < 250) continue;
                int diff = 0;
                for (int ch = 0; ch < 3; ++ch) diff = std::max(diff, std::abs(p.channel(x, y, ch) - want[ch]));
                if (diff <= tolerance) ++count;
            }
        }
        return count;
    }
};

// The parts of a 1024 × 1024 background a band shows, in picture pixels: above and below the
// portrait scene (whose width shows columns 128 to 896) as deep as on a 9 × 19.5 phone, and beside
// the wide window's portrait stage as far as on a 16 × 9 screen.
struct Region {
    int x0, y0, x1, y1;
};
constexpr Region kTallTop{128, 0, 896, 320};
constexpr Region kTallFoot{128, 704, 896, 1024};
constexpr Region kWideLeft{0, 0, 400, 1024};
constexpr Region kWideRight{624, 0, 1024, 1024};

TEST_F(BandArt, BandsShowNoneOfWhatStandsInTheSceneMiddle) {
    struct Case {
        const char* scene;
        const char* band;
        Region region;
        res::draw::Rgb mark;  // the colour only the scene's middle piece has
        int tolerance;
    };
    constexpr res::draw::Rgb kHair = res::draw::hex(0x24140E);
    constexpr res::draw::Rgb kSkirt = res::draw::hex(0xC8102E);
    constexpr res::draw::Rgb kMoon = res::draw::hex(0xFBF4D4);
    const res::draw::Rgb mirrorArch = res::draw::darker(res::draw::pal::gold, 0.1);
    const Case cases[] = {
        // Past the cap of her head, which reaches 25 pixels into the band above.
        {"G_bg.png", "G_bg_TallBand.png", {128, 30, 896, 320}, kHair, 24},
        {"G_bg.png", "G_bg_WideBand.png", kWideLeft, kSkirt, 24},
        {"G_bg.png", "G_bg_WideBand.png", kWideRight, kHair, 24},
        // The festoon, turned over, would close into a chain above the title.
        {"MS_background.png", "MS_background_TallBand.png", {128, 0, 896, 60}, res::draw::pal::magenta, 24},
        {"MS_background.png", "MS_background_WideBand.png", kWideLeft, res::draw::pal::teal, 24},
        {"MS_background.png", "MS_background_WideBand.png", kWideRight, res::draw::pal::teal, 24},
        {"HO_bg.png", "HO_bg_TallBand.png", {128, 0, 896, 60}, res::draw::pal::magenta, 24},
        {"Makeup Bg.png", "Makeup Bg_TallBand.png", kTallTop, mirrorArch, 6},
        {"Makeup Bg.png", "Makeup Bg_WideBand.png", kWideRight, mirrorArch, 6},
        {"DV_Bg.png", "DV_Bg_TallBand.png", kTallTop, res::draw::pal::teal, 30},
        {"DV_Bg.png", "DV_Bg_TallBand.png", kTallFoot, res::draw::pal::teal, 30},
        {"DV_Bg.png", "DV_Bg_WideBand.png", kWideLeft, res::draw::pal::teal, 30},
        {"DV_Bg.png", "DV_Bg_WideBand.png", kWideRight, res::draw::pal::teal, 30},
        // The groom's arch tips above him, and his runner beside him.
        {"MD_Bg.jpg", "MD_Bg_TallBand.jpg", kTallTop, res::draw::hex(0x138D90), 12},
        {"MD_Bg.jpg", "MD_Bg_WideBand.jpg", {0, 800, 400, 1024}, res::draw::hex(0xC8102E), 12},
        // The competition stage's festoons above it.
        {"Compitition_BG.png", "Compitition_BG_TallBand.png", kTallTop, res::draw::pal::magenta, 24},
        // The photo shoot's mandap canopy, heart frame and moon.
        {"PhotoShoot_Bkg1.png", "PhotoShoot_Bkg1_TallBand.png", kTallTop, res::draw::pal::magenta, 6},
        {"PhotoShoot_Bkg1.png", "PhotoShoot_Bkg1_WideBand.png", kWideLeft, res::draw::pal::magenta, 6},
        {"PhotoShoot_Bkg3.png", "PhotoShoot_Bkg3_WideBand.png", kWideLeft, res::draw::pal::gold, 6},
        {"PhotoShoot_Bkg4.png", "PhotoShoot_Bkg4_TallBand.png", kTallTop, kMoon, 12},
        {"PhotoShoot_Bkg4.png", "PhotoShoot_Bkg4_WideBand.png", kWideRight, kMoon, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.band) + " at " + std::to_string(c.region.x0) + "," + std::to_string(c.region.y0));
        const Region& r = c.region;
        // The scene itself shows the piece there: a band copying it would show it twice. In the
        // band a stray pixel of that colour may come of the scenery's own blends (stars over the
        // fairy lights), a hundredth of the piece at most.
        const int inScene = pixelsLike(pic(c.scene), r.x0, r.y0, r.x1, r.y1, c.mark, c.tolerance);
        EXPECT_GT(inScene, 100);
        EXPECT_LE(pixelsLike(pic(c.band), r.x0, r.y0, r.x1, r.y1, c.mark, c.tolerance), inScene / 100);
        EXPECT_EQ(pic(c.band).w, pic(c.scene).w);
        EXPECT_EQ(pic(c.band).h, pic(c.scene).h);
    }
}

// The tall band's foot holds the garland bride's skirt going on, and its top the cap of her head.
TEST_F(BandArt, TheGarlandBrideGoesOnPastTheTallSceneEdges) {
    const RenderedPicture& band = pic("G_bg_TallBand.png");
    const RenderedPicture& scene = pic("G_bg.png");
    for (int x : {480, 628, 760}) {
        SCOPED_TRACE(x);
        // The row by the foot continues the scene's last row (the skirt), the head's cap the first.
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_NEAR(band.channel(x, 1023, ch), scene.channel(x, 1023, ch), 12);
            EXPECT_NEAR(band.channel(x, 800, ch), scene.channel(x, 1023, ch), 12);
        }
    }
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(band.channel(628, 0, ch), scene.channel(628, 0, ch), 24);
}

// Beside a wide window's kitchen the tiled wall goes on without a seam: the band's column shown j
// pixels past an edge holds what the tile grid holds there, the scene's column two tiles (96
// pixels) back. A copy of the scene itself would leave a doubled gap where an edge cuts a row.
TEST_F(BandArt, TheKitchenTilesGoOnBesideAWideScene) {
    const RenderedPicture& scene = pic("Cook_BG.png");
    const RenderedPicture& band = pic("Cook_BG_WideBand.png");
    for (int side : {0, 1}) {
        SCOPED_TRACE(side ? "right" : "left");
        int compared = 0, differing = 0;
        for (int y = 340; y < 1024; y += 3) {
            for (int past = 0; past < 48; ++past) {
                // The band pixel shown `past` pixels beyond the edge, and the scene pixel a grid
                // period of 96 pixels towards the middle from there.
                const int bandX = side ? scene.w - 1 - past : past;
                const int sceneX = side ? scene.w - 1 + past + 1 - 96 : 95 - past;
                ++compared;
                for (int ch = 0; ch < 3; ++ch) {
                    if (std::abs(band.channel(bandX, y, ch) - scene.channel(sceneX, y, ch)) > 12) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        EXPECT_LT(differing, compared / 100) << differing << " of " << compared;
    }
}

// The hand and leg panel's foot meets its mirror below a tall window's scene: no rim runs along
// it, which the mirror would double into a gold seam.
TEST_F(BandArt, TheLimbPanelsFootHasNoRimToDouble) {
    const RenderedPicture& panel = pic("HO_panel.png");
    const int foot = panel.h - 1;
    EXPECT_EQ(pixelsLike(panel, 8, foot - 3, panel.w - 8, panel.h, res::draw::pal::gold, 40), 0);
    // Its sides keep their rim down to the foot.
    EXPECT_GT(pixelsLike(panel, 0, foot - 3, 4, panel.h, res::draw::pal::gold, 40), 0);
}

}  // namespace
