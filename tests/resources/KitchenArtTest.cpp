// The kitchen's pictures fit each other where the scene stacks them: blinks close the eyes of
// every customer of their group, cooked food covers the raw food it fades in over, the kadai's
// lip sits on its rim, and the tutorial's spotlight leaves the tap gate clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "resources/Registry.h"
#include "tests/resources/ArtFixture.h"

namespace {

using Image = arttest::RenderedPicture;
using KitchenArt = arttest::ArtTest<res::registerKitchen>;

bool nearWhite(const Image& img, int x, int y) {
    return img.alpha(x, y) > 200 && img.channel(x, y, 0) > 235 && img.channel(x, y, 1) > 235 &&
           img.channel(x, y, 2) > 235;
}

// Customers 0–4 blink with the men's picture, 5–9 with the women's; the blink is drawn at the
// customer's centre, so both pictures share one frame.
TEST_F(KitchenArt, BlinkClosesTheEyesOfEveryCustomerOfItsGroup) {
    for (int v = 0; v < 10; ++v) {
        SCOPED_TRACE("customer " + std::to_string(v));
        const Image& face = pic("Customer_" + std::to_string(v) + ".png");
        const Image& blink = pic(v > 4 ? "GirlEyeBlink.png" : "BoyEyeBlink.png");
        ASSERT_EQ(face.w, blink.w);
        ASSERT_EQ(face.h, blink.h);
        int x0 = blink.w, y0 = blink.h, x1 = -1, y1 = -1, lidPixels = 0, offFace = 0;
        int edge = 0, edgeMatches = 0;
        for (int y = 0; y < blink.h; ++y) {
            for (int x = 0; x < blink.w; ++x) {
                if (blink.alpha(x, y) < 250) continue;
                ++lidPixels;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                if (face.alpha(x, y) < 250) ++offFace;
                // At the rim of a lid the face underneath is skin: the lid must be that skin.
                const bool rim = blink.alpha(x - 1, y) == 0 || blink.alpha(x + 1, y) == 0 ||
                                 blink.alpha(x, y - 1) == 0 || blink.alpha(x, y + 1) == 0;
                if (rim) {
                    ++edge;
                    int diff = 0;
                    for (int c = 0; c < 3; ++c)
                        diff = std::max(diff, std::abs(face.channel(x, y, c) - blink.channel(x, y, c)));
                    if (diff < 24) ++edgeMatches;
                }
            }
        }
        ASSERT_GT(lidPixels, 200);
        EXPECT_EQ(offFace, 0) << "a lid hangs off the face";
        EXPECT_GE(edgeMatches * 4, edge * 3) << edgeMatches << " of " << edge << " lid rim pixels match the skin";
        // No eye white may peek out around the closed lids.
        int peeking = 0;
        for (int y = std::max(0, y0 - 4); y <= std::min(face.h - 1, y1 + 4); ++y) {
            for (int x = std::max(0, x0 - 4); x <= std::min(face.w - 1, x1 + 4); ++x) {
                if (nearWhite(face, x, y) && blink.alpha(x, y) < 250) ++peeking;
            }
        }
        EXPECT_EQ(peeking, 0) << "eye white outside the blink";
    }
}

// The scene keeps the earlier picture of a station and fades the next one in over it (raw vada
// under fried under burnt, idli batter under steamed idlis), or cross-fades the dosa: the later
// picture must hide the earlier one.
TEST_F(KitchenArt, LaterCookingStageCoversTheEarlierOne) {
    const std::pair<const char*, const char*> stacks[] = {
        {"FrieMenduVada_0.png", "FrieMenduVada_1.png"}, {"FrieMenduVada_1.png", "FrieMenduVada_2.png"},
        {"FrieIdli_0.png", "FrieIdli_1.png"},           {"FrieDhosa_0.png", "FrieDhosa_1.png"},
        {"FrieDhosa_1.png", "FrieDhosa_2.png"},
    };
    for (const auto& [under, over] : stacks) {
        SCOPED_TRACE(std::string(under) + " under " + over);
        const Image &a = pic(under), &b = pic(over);
        ASSERT_EQ(a.w, b.w);
        ASSERT_EQ(a.h, b.h);
        int shown = 0, hidden = 0;
        for (int y = 0; y < a.h; ++y) {
            for (int x = 0; x < a.w; ++x) {
                if (a.alpha(x, y) < 128) continue;
                ++shown;
                if (b.alpha(x, y) >= 128) ++hidden;
            }
        }
        ASSERT_GT(shown, 100);
        EXPECT_GE(hidden * 100, shown * 99) << hidden << " of " << shown;
    }
}

// The kadai's lip is a sprite placed 8 points higher than the kadai; drawn there, every pixel of
// it must land on the kadai's own rim and body.
TEST_F(KitchenArt, KadaiLipLandsOnTheKadaiWhenRaisedEightPoints) {
    const Image &body = pic("MenduVada_Kadai_0.png"), &lip = pic("MenduVada_Kadai_1.png");
    ASSERT_EQ(body.w, lip.w);
    ASSERT_EQ(body.h, lip.h);
    int lipPixels = 0, offBody = 0;
    for (int y = 0; y < lip.h; ++y) {
        for (int x = 0; x < lip.w; ++x) {
            if (lip.alpha(x, y) < 128) continue;
            ++lipPixels;
            if (body.alpha(x, y - 8) < 128) ++offBody;
        }
    }
    ASSERT_GT(lipPixels, 300);
    EXPECT_EQ(offBody, 0);
}

// Only taps within 50 points of the mark count in the tutorial, so that circle must be clear
// while the rest of the screen is dimmed.
TEST_F(KitchenArt, SpotlightLeavesTheTapGateClear) {
    const Image& spot = pic("DemoTransparent.png");
    const int cx = spot.w / 2, cy = spot.h / 2;
    for (int y = cy - 50; y <= cy + 50; ++y) {
        for (int x = cx - 50; x <= cx + 50; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > 50 * 50) continue;
            ASSERT_LT(spot.alpha(x, y), 16) << "at " << x - cx << ", " << y - cy;
        }
    }
    // Wherever the mark moves on the 1024-point screen, the overlay still reaches every edge dimmed.
    for (const auto& [x, y] : {std::pair{cx - 1023, cy}, {cx + 1023, cy}, {cx, cy - 1023}, {cx, cy + 1023}}) {
        EXPECT_GT(spot.alpha(x, y), 120) << x << ", " << y;
    }
}

// A number shrunk to its room must stand on one plain dark window: in every column of the room, on
// the rows the digits take, the picture shows the window's own colour (no icon, no edge, no body).
// The generated picture file, read back: the panels' words would load a font whose caches outlive
// the test if the panel were drawn here.
std::unique_ptr<Image> generated(const std::string& name) {
    const std::string path = std::string(VERNOLIA_RESOURCE_DIR) + "/" + name;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    auto img = std::make_unique<Image>(res::Picture{name, w, h, [png](cairo_t* cr, int, int) {
                                                        cairo_set_source_surface(cr, png, 0, 0);
                                                        cairo_paint(cr);
                                                    }});
    cairo_surface_destroy(png);
    return img;
}

TEST(NumberWindowArt, EveryNumbersRoomLiesOnItsPlainWindow) {
    struct Room {
        const char* picture;
        double centreX, widthPt, yFromBottom;  // as the scene places and shrinks its label
        const char* what;
    };
    const Room rooms[] = {
        {"CookingTopPanel.png", 116, 75, 49, "the served count"},
        {"CookingTopPanel.png", 221, 60, 47, "the clock"},
        {"StarPanel.png", 175, 160, 56, "the star balance"},
    };
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.what);
        const std::unique_ptr<Image> drawn = generated(r.picture);
        ASSERT_GT(drawn->w, 1) << r.picture << " was not generated";
        const Image& img = *drawn;
        const int x0 = static_cast<int>(r.centreX - r.widthPt / 2), x1 = static_cast<int>(r.centreX + r.widthPt / 2);
        const int mid = img.h - static_cast<int>(r.yFromBottom);
        int off = 0;
        for (int y = mid - 10; y <= mid + 10; ++y) {
            for (int x = x0; x <= x1; ++x) {
                int diff = 255 - img.alpha(x, y);
                for (int c = 0; c < 3; ++c)
                    diff = std::max(diff, std::abs(img.channel(x, y, c) - img.channel(int(r.centreX), y, c)));
                if (diff > 8) ++off;
            }
        }
        EXPECT_EQ(off, 0) << off << " pixels of the room are not the window";
    }
}

}  // namespace
