// The groom's, the garland's and the ornaments' pictures fit where their scenes stack them:
// mehndi stays on the skin, jewellery rests on the wrist, thumb, ankle and toes, garland pieces
// sit on the hair, the groom's collar closes under his chin, the trophy's rays turn about its
// cup; and the ten designs of every piece are ten different pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "resources/Registry.h"
#include "tests/resources/ArtFixture.h"

namespace {

using arttest::RenderedPicture;

class WeddingArt : public arttest::ArtTest<res::registerGarlandHands, res::registerWedding> {
protected:
    // A picture placed with its centre at (x, yUp) of a 1024-high layer.
    struct Placed {
        std::string name;
        double x, yUp;
    };
    // Of the clearly visible pixels of `top`, the share that lands where `under` satisfies `pred`.
    double shareOver(const Placed& top, const Placed& under,
                     const std::function<bool(const RenderedPicture&, int, int)>& pred) {
        const RenderedPicture& a = pic(top.name);
        const RenderedPicture& b = pic(under.name);
        const double ax = top.x - a.w / 2.0, ay = (1024 - top.yUp) - a.h / 2.0;
        const double bx = under.x - b.w / 2.0, by = (1024 - under.yUp) - b.h / 2.0;
        long seen = 0, over = 0;
        for (int j = 0; j < a.h; ++j) {
            for (int i = 0; i < a.w; ++i) {
                if (a.alpha(i, j) < 128) continue;
                ++seen;
                if (pred(b, int(std::floor(ax + i + 0.5 - bx)), int(std::floor(ay + j + 0.5 - by)))) ++over;
            }
        }
        EXPECT_GT(seen, 0) << top.name << " shows nothing";
        return seen ? double(over) / seen : 0;
    }
    static bool opaque(const RenderedPicture& p, int x, int y) { return p.alpha(x, y) > 200; }
    static bool darkHair(const RenderedPicture& p, int x, int y) {
        return p.alpha(x, y) > 200 && p.channel(x, y, 0) + p.channel(x, y, 1) + p.channel(x, y, 2) < 300;
    }
};

std::string design(const char* prefix, int piece, int n) {
    return std::string(prefix) + "_Panel" + std::to_string(piece) + "_UI" + std::to_string(n) + ".png";
}

TEST_F(WeddingArt, OrnamentsLieOnTheHandAndTheFoot) {
    struct Case {
        const char* prefix;
        int piece;
        double x, yUp;    // where the scene puts the piece
        double minShare;  // how much of it must cover the limb
    };
    // Mehndi is painted on the skin, so all of it lies there; chains and bells may hang a little.
    const Case cases[] = {
        {"HO", 1, 290, 464, 0.85}, {"HO", 2, 430, 614, 1.0}, {"HO", 3, 728, 837, 0.85}, {"HO", 4, 396, 609, 0.9},
        {"LO", 1, 376, 586, 1.0},  {"LO", 2, 498, 796, 0.8}, {"LO", 3, 357, 556, 0.9},  {"LO", 4, 265, 408, 0.85},
    };
    for (const Case& c : cases) {
        const Placed limb =
            std::string(c.prefix) == "HO" ? Placed{"HO_hand.png", 384, 612} : Placed{"LO_leg.png", 387, 718};
        for (int n = 1; n <= 10; ++n) {
            const std::string name = design(c.prefix, c.piece, n);
            EXPECT_GE(shareOver({name, c.x, c.yUp}, limb, opaque), c.minShare) << name;
        }
    }
}

TEST_F(WeddingArt, GarlandPiecesSitOnTheHair) {
    struct Case {
        int piece;
        double x, yUp;
        double minShare;
    };
    // The tassel hangs below the braid's end and is left out; the others rest on the bun and braid.
    const Case cases[] = {{1, 506, 813, 0.6}, {2, 488, 872, 0.95}, {4, 500, 849, 0.75}};
    const Placed background{"G_bg.png", 384, 512};
    for (const Case& c : cases) {
        for (int n = 1; n <= 10; ++n) {
            const std::string name = "G_Panel" + std::to_string(c.piece) + "_UI" + std::to_string(n) + ".png";
            EXPECT_GE(shareOver({name, c.x, c.yUp}, background, darkHair), c.minShare) << name;
        }
    }
    // The tassel's cap closes the braid: its top rows overlap the hair.
    const RenderedPicture& tassel = pic("G_Panel3_UI1.png");
    const RenderedPicture& bg = pic("G_bg.png");
    const int top = [&] {
        for (int j = 0; j < tassel.h; ++j)
            for (int i = 0; i < tassel.w; ++i)
                if (tassel.alpha(i, j) > 128) return j;
        return tassel.h;
    }();
    const double designTop = (1024 - 340) - tassel.h / 2.0 + top;
    EXPECT_TRUE(darkHair(bg, 499 + 128, int(designTop) - 2)) << "the braid ends above the tassel's cap";
}

TEST_F(WeddingArt, GroomsCollarClosesUnderHisChin) {
    // Along his axis, from the chin to the chest, the face picture or the outfit covers every row.
    for (int n = 1; n <= 10; ++n) {
        const RenderedPicture& face = pic("MD_Face.png");
        const RenderedPicture& outfit = pic("MDV_Panel1_UI" + std::to_string(n) + ".png");
        for (int yDown = 180; yDown <= 400; ++yDown) {
            const int fy = int(yDown - ((1024 - 863) - face.h / 2.0));
            const int oy = int(yDown - ((1024 - 452) - outfit.h / 2.0));
            // His axis, x 342 of the layer, in each picture.
            const int fx = int(342 - (342 - face.w / 2.0)), ox = int(342 - (358 - outfit.w / 2.0));
            const bool covered = opaque(face, fx, fy) || opaque(outfit, ox, oy);
            ASSERT_TRUE(covered) << "outfit " << n << " leaves a gap at layer row " << yDown;
        }
    }
}

TEST_F(WeddingArt, FoldedHandsMeetTheSleeves) {
    for (int n : {4, 8, 10}) {
        const std::string hands = "MDV_Hand" + std::to_string(n) + ".png";
        const std::string outfit = "MDV_Panel1_UI" + std::to_string(n) + ".png";
        EXPECT_GE(shareOver({hands, 358, 452}, {outfit, 358, 452}, opaque), 0.9) << hands;
    }
}

TEST_F(WeddingArt, RaysTurnAboutTheTrophysCup) {
    // The rays sit at (95, 265) of the trophy, measured from its lower-left corner.
    for (int k = 0; k < 3; ++k) {
        const RenderedPicture& t = pic("Trophy_" + std::to_string(k) + ".png");
        EXPECT_EQ(t.alpha(95, t.h - 265), 255) << "trophy " << k;
    }
}

TEST_F(WeddingArt, TenDesignsOfEveryPieceDiffer) {
    // A coarse colour signature of each design; two designs must differ in it clearly.
    auto signature = [](const RenderedPicture& p) {
        std::vector<double> s;
        const int cells = 12;
        for (int cy = 0; cy < cells; ++cy) {
            for (int cx = 0; cx < cells; ++cx) {
                double sum[4] = {0, 0, 0, 0};
                int count = 0;
                for (int y = cy * p.h / cells; y < (cy + 1) * p.h / cells; y += 2) {
                    for (int x = cx * p.w / cells; x < (cx + 1) * p.w / cells; x += 2) {
                        const double a = p.alpha(x, y) / 255.0;
                        for (int c = 0; c < 3; ++c) sum[c] += a * p.channel(x, y, c);
                        sum[3] += 255 * a;
                        ++count;
                    }
                }
                for (double v : sum) s.push_back(count ? v / count : 0);
            }
        }
        return s;
    };
    std::vector<std::function<std::string(int)>> families;
    for (const char* prefix : {"G", "HO", "LO"}) {
        for (int k = 1; k <= 4; ++k) families.push_back([prefix, k](int n) { return design(prefix, k, n); });
    }
    for (int t = 1; t <= 2; ++t)
        families.push_back([t](int n) { return "MDV_Panel" + std::to_string(t) + "_UI" + std::to_string(n) + ".png"; });
    for (const auto& name : families) {
        std::vector<std::vector<double>> sigs;
        for (int n = 1; n <= 10; ++n) sigs.push_back(signature(pic(name(n))));
        for (int a = 0; a < 10; ++a) {
            for (int b = a + 1; b < 10; ++b) {
                double d = 0;
                for (size_t i = 0; i < sigs[a].size(); ++i) d = std::max(d, std::abs(sigs[a][i] - sigs[b][i]));
                EXPECT_GT(d, 12.0) << name(a + 1) << " looks like " << name(b + 1);
            }
        }
    }
}

// Touching a figure in the photo shoot turns it round: its dress and outfit are drawn so that the
// turn shows, each at least a tenth of its solid pixels away from its mirror image.
using FigureFacingArt = arttest::ArtTest<res::registerBride, res::registerWedding>;

TEST_F(FigureFacingArt, EveryDressAndOutfitShowsWhichWayItFaces) {
    for (int n = 1; n <= 10; ++n) {
        for (const std::string& name :
             {"DV_Dress" + std::to_string(n) + ".png", "MDV_Panel1_UI" + std::to_string(n) + ".png"}) {
            SCOPED_TRACE(name);
            const arttest::RenderedPicture& p = pic(name);
            // The mirror line is the figure's own middle: halfway between its outermost solid columns.
            int left = p.w, right = -1;
            for (int y = 0; y < p.h; ++y) {
                for (int x = 0; x < p.w; ++x) {
                    if (p.alpha(x, y) >= 128) left = std::min(left, x), right = std::max(right, x);
                }
            }
            const auto mirrored = [&](int x) { return left + right - x; };
            int solid = 0, unlike = 0;
            for (int y = 0; y < p.h; ++y) {
                for (int x = left; x <= right; ++x) {
                    const int m = mirrored(x);
                    if (p.alpha(x, y) < 128 && p.alpha(m, y) < 128) continue;
                    ++solid;
                    int diff = std::abs(p.alpha(x, y) - p.alpha(m, y));
                    for (int c = 0; c < 3; ++c)
                        diff = std::max(diff, std::abs(p.channel(x, y, c) - p.channel(m, y, c)));
                    if (diff > 48) ++unlike;
                }
            }
            ASSERT_GT(solid, 1000);
            EXPECT_GT(unlike * 10, solid) << unlike << " of " << solid << " pixels differ from the mirror image";
        }
    }
}

}  // namespace
