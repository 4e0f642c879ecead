// The makeup studio's item icons tell every item of a tool apart at a glance: no two icons of one
// tool are near copies of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "resources/Registry.h"
#include "tests/resources/ArtFixture.h"

namespace {

using MakeupArt = arttest::ArtTest<res::registerBride>;

// The share, in percent, of the pixels of two pictures of one size that differ plainly (by more
// than 24 of 255 in some channel): what the eye notices at a glance.
double plainDifference(const arttest::RenderedPicture& a, const arttest::RenderedPicture& b) {
    int differ = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            int d = std::abs(a.alpha(x, y) - b.alpha(x, y));
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.channel(x, y, c) - b.channel(x, y, c)));
            if (d > 24) ++differ;
        }
    }
    return 100.0 * differ / (a.w * a.h);
}

TEST_F(MakeupArt, EveryItemOfAToolLooksUnlikeItsSiblingsInThePanel) {
    struct Tool {
        int number;
        const char* what;
    };
    for (const Tool& t : {Tool{4, "nose rings"}, Tool{8, "eyelashes"}, Tool{9, "eye shadows"}, Tool{11, "blushes"}}) {
        double closest = 1e9;
        int pairA = 0, pairB = 0;
        const auto icon = [&](int n) -> const arttest::RenderedPicture& {
            return pic("MV_panelItem_" + std::to_string(t.number) + "_" + std::to_string(n) + ".png");
        };
        for (int a = 1; a <= 10; ++a) {
            for (int b = a + 1; b <= 10; ++b) {
                const double d = plainDifference(icon(a), icon(b));
                if (d < closest) closest = d, pairA = a, pairB = b;
            }
        }
        std::printf("%s: the closest pair %d and %d differ in %.2f %% of the pixels\n", t.what, pairA, pairB, closest);
        EXPECT_GT(closest, 2.0) << t.what << " " << pairA << " and " << pairB << " look alike";
    }
}

}  // namespace
