// The shared round buttons tell their jobs apart at a glance: the way on to the next step does not
// look like the page arrows, the back button or the menu button beside it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "resources/Registry.h"
#include "tests/resources/ArtFixture.h"

namespace {

using ButtonArt = arttest::ArtTest<res::registerMenus, res::registerBride>;

// The mean colour of the picture's solid pixels.
std::array<double, 3> meanColour(const arttest::RenderedPicture& p) {
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            if (p.alpha(x, y) < 250) continue;
            ++n;
            for (int c = 0; c < 3; ++c) sum[c] += p.channel(x, y, c);
        }
    }
    for (double& v : sum) v /= n > 0 ? n : 1;
    return sum;
}

TEST_F(ButtonArt, TheWayOnStandsApartFromPageBackAndMenuButtons) {
    const std::array<double, 3> onward = meanColour(pic("setting_next.png"));
    for (const char* other : {"Panel_next.png", "settingBackBtn.png", "setting_Menu.png"}) {
        const std::array<double, 3> c = meanColour(pic(other));
        const double distance = std::hypot(onward[0] - c[0], onward[1] - c[1], onward[2] - c[2]);
        EXPECT_GT(distance, 60.0) << other << " is coloured like the way on";
    }
}

}  // namespace
