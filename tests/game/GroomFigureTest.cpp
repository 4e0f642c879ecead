// The groom figure: the parts as built (with the competition's offset), the hands rule, and the
// dress rule for unchosen and chosen items.
#include <array>
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/styling/GroomFigure.h"
#include "game/styling/LookState.h"
#include "tests/game/StylingFixture.h"

namespace {

using P = GroomPart;

using GroomFigureTest = stylingtest::FigureHostSession;

TEST_F(GroomFigureTest, PartsStandWhereTheSceneAsksWithTheOffsetOnEveryX) {
    struct Case {
        float offset;
        std::array<float, 4> xs;  // body, first, second, hands
    };
    // The second row is the first plus 42: the body goes from 342 to 384, the first item and the
    // hands from 358 to 400, the second item from 351 to 393. The y values do not change.
    for (const Case c : {Case{0.f, {342, 358, 351, 358}}, Case{kCompetitionGroomOffsetX, {384, 400, 393, 400}}}) {
        GroomFigure f = GroomFigure::create(host, {50, 0}, c.offset);
        // The offset must land on the parts and not on the layer, which stays at (50, 0) in both
        // cases.
        EXPECT_EQ(f.layer()->getPosition(), eng::Vec2(50, 0));
        const std::array<P, 4> parts = {P::Body, P::FirstItem, P::SecondItem, P::Hands};
        const std::array<float, 4> ys = {863, 452, 692, 452};
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(f.part(parts[i])->getPosition(), eng::Vec2(c.xs[i], ys[i]))
                << "offset " << c.offset << " part " << i;
        }
        EXPECT_TRUE(f.part(P::Body)->isVisible());
        EXPECT_EQ(f.part(P::FirstItem)->getFileName(), "MDV_Panel1_UI1.png");
        EXPECT_FALSE(f.part(P::SecondItem)->isVisible());
        EXPECT_FALSE(f.part(P::Hands)->isVisible());
        // The second item draws over the first, the hands beside the first.
        EXPECT_EQ(f.part(P::SecondItem)->getLocalZOrder(), 4);
        EXPECT_EQ(f.part(P::Hands)->getLocalZOrder(), 3);
    }
}

TEST_F(GroomFigureTest, HandsShowExactlyWithFirstItemsFourEightAndTen) {
    GroomFigure f = GroomFigure::create(host, {});
    // One figure wears the items in turn, so going from 4 to 5 or from 8 to 9 also shows that a
    // later item hides the hands again.
    for (int n = 1; n <= kGroomItems; ++n) {
        f.wear(1, n);
        const bool folded = n == 4 || n == 8 || n == 10;
        EXPECT_EQ(f.part(P::Hands)->isVisible(), folded) << n;
        if (folded) {
            EXPECT_EQ(f.part(P::Hands)->getFileName(), "MDV_Hand" + std::to_string(n) + ".png");
        }
        EXPECT_EQ(f.part(P::FirstItem)->getFileName(), "MDV_Panel1_UI" + std::to_string(n) + ".png");
    }
    // The second item never touches the hands.
    f.wear(1, 8);
    // Item 3 is not one of the numbers that show the hands, so a hands rule applied to the second
    // item by mistake would hide what item 8 has just shown.
    f.wear(2, 3);
    EXPECT_TRUE(f.part(P::Hands)->isVisible());
    EXPECT_EQ(f.part(P::SecondItem)->getFileName(), "MDV_Panel2_UI3.png");
}

TEST_F(GroomFigureTest, DressShowsExactlyTheChosenItemsAndNothingForZero) {
    struct Case {
        int first, second;
        std::string firstPicture;  // the first item's picture afterwards
        bool secondShown, handsShown;
    };
    GroomFigure f = GroomFigure::create(host, {});
    // The cases share one figure and their order matters: after {8, 5}, the pair {0, 0} has to
    // bring picture 1 back and hide the second item and the hands. 11 and -1 lie outside the items
    // and count as unchosen, like 0.
    for (const Case& c :
         {Case{8, 5, "MDV_Panel1_UI8.png", true, true}, Case{0, 0, "MDV_Panel1_UI1.png", false, false},
          Case{5, 0, "MDV_Panel1_UI5.png", false, false}, Case{11, -1, "MDV_Panel1_UI1.png", false, false},
          Case{10, 10, "MDV_Panel1_UI10.png", true, true}}) {
        f.dress(c.first, c.second);
        EXPECT_EQ(f.part(P::FirstItem)->getFileName(), c.firstPicture) << c.first;
        EXPECT_TRUE(f.part(P::FirstItem)->isVisible());
        EXPECT_EQ(f.part(P::SecondItem)->isVisible(), c.secondShown) << c.second;
        EXPECT_EQ(f.part(P::Hands)->isVisible(), c.handsShown) << c.first;
    }
    // Wearing nothing valid leaves the figure as it is.
    f.wear(3, 2);
    // Neither slot 3 nor item 0 is valid, so the second item keeps picture 10 from the last case.
    f.wear(2, 0);
    EXPECT_EQ(f.part(P::SecondItem)->getFileName(), "MDV_Panel2_UI10.png");
}

TEST_F(GroomFigureTest, LookStateEntriesOneAndTwoDressTheGroom) {
    // Entry 1 picks the first item and entry 2 the second; 4 is a number that also shows the
    // hands.
    WhichMenDressTouch[1] = 4;
    WhichMenDressTouch[2] = 7;
    GroomFigure f = GroomFigure::create(host, {-100, 0});
    f.applyLookState();
    EXPECT_EQ(f.part(P::FirstItem)->getFileName(), "MDV_Panel1_UI4.png");
    EXPECT_EQ(f.part(P::Hands)->getFileName(), "MDV_Hand4.png");
    EXPECT_EQ(f.part(P::SecondItem)->getFileName(), "MDV_Panel2_UI7.png");
    EXPECT_TRUE(f.part(P::SecondItem)->isVisible());
}

}  // namespace
