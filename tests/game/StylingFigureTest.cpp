// The bride figure: what the bust and the full figure show when built, the select rule, and the
// look state put back on a rebuilt figure.
#include <set>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/styling/BrideFigure.h"
#include "tests/game/StylingFixture.h"

namespace {

using P = BridePart;
using C = BrideCategory;

// Figures are built on the plain host node, without a styling scene, so what a test sees comes
// from the figure and the look globals alone. Several figures may share the host. The launch
// clears the look, so each test starts with nothing chosen.
class BrideFigureTest : public stylingtest::FigureHostSession {
protected:
    // The parts of the figure that are shown, with their pictures.
    static std::set<std::pair<P, std::string>> shown(const BrideFigure& f) {
        std::set<std::pair<P, std::string>> out;
        for (int i = 0; i < static_cast<int>(P::Count); ++i) {
            // A figure lacks the parts it does not draw: the bust has no body and the full figure
            // no shoulders, so the pointer can be null. The result is a set, so it says nothing
            // about drawing order.
            const eng::Sprite* s = f.part(static_cast<P>(i));
            if (s && s->isVisible()) out.insert({static_cast<P>(i), s->getFileName()});
        }
        return out;
    }
};

TEST_F(BrideFigureTest, BustWithNothingChosenShowsTheBareBride) {
    BrideFigure f = BrideFigure::bust(host);
    // With no item chosen this must leave the default pictures as they are.
    f.applyLookState();
    const std::set<std::pair<P, std::string>> expected = {{P::Shoulders, "SV_Character1.png"},
                                                          {P::Face, "SV_Character2.png"},
                                                          {P::Eyeballs, "MV_EyeballUsed0.png"},
                                                          {P::FaceOverlay, "SV_Character5.png"},
                                                          {P::EyeLash, "MV_EyeLash0.png"},
                                                          {P::Lips, "MV_Lips0.png"},
                                                          {P::Hair, "MV_Hair0.png"}};
    EXPECT_EQ(shown(f), expected);
    EXPECT_EQ(f.layer()->getPosition(), eng::Vec2(50, 0));
    EXPECT_EQ(f.part(P::Body), nullptr);
    // The hair draws over the face, the earrings over the hair.
    const auto& kids = f.layer()->getChildren();
    // Gives the part's place among the layer's children, where a later child is drawn on top. A
    // part that is not a child would get the number of children, as if it were last.
    auto at = [&](P p) { return std::find(kids.begin(), kids.end(), f.part(p)) - kids.begin(); };
    EXPECT_LT(at(P::Face), at(P::Hair));
    EXPECT_LT(at(P::Hair), at(P::Earrings));
    EXPECT_LT(at(P::HairBack), at(P::FaceOverlay));
}

TEST_F(BrideFigureTest, HairThreeBringsTheHairBackAndAnotherHairTakesItAway) {
    BrideFigure f = BrideFigure::bust(host);
    f.select(C::Hair, 3);
    EXPECT_TRUE(f.part(P::HairBack)->isVisible());
    EXPECT_EQ(f.part(P::HairBack)->getFileName(), "MV_HairBack3.png");
    EXPECT_EQ(f.part(P::Hair)->getFileName(), "MV_Hair3.png");
    // Choosing another hair has to hide the back part explicitly, or the one from hair 3 would
    // stay behind hair 5.
    f.select(C::Hair, 5);
    EXPECT_FALSE(f.part(P::HairBack)->isVisible());
    EXPECT_EQ(f.part(P::Hair)->getFileName(), "MV_Hair5.png");
    // Besides dressing the figure, select writes the choice to the look state, which later figures
    // are built from.
    EXPECT_EQ(WhichHairTouch, 5);
}

TEST_F(BrideFigureTest, FullFigureShrinksTheHeadOntoTheBody) {
    BrideFigure f = BrideFigure::full(host, {});
    ASSERT_NE(f.headLayer(), nullptr);
    EXPECT_EQ(f.part(P::Shoulders), nullptr);
    EXPECT_EQ(f.part(P::Necklace)->getParent(), f.headLayer());
    // Positions are relative to the parent, here the head layer, so they do not yet contain its
    // shrinking and shifting.
    EXPECT_EQ(f.part(P::Necklace)->getPosition(), eng::Vec2(332, 230));
    EXPECT_EQ(f.part(P::Face)->getPosition(), eng::Vec2(341, 628));
    // In the portrait design the face lands above the body, about (365, 893) of the body layer.
    const eng::Vec2 face = f.headLayer()->convertToWorldSpace(f.part(P::Face)->getPosition());
    EXPECT_NEAR(face.x, 365.25f, 0.01f);
    EXPECT_NEAR(face.y, 893.0f, 0.5f);
    EXPECT_EQ(f.part(P::Hands)->getPosition(), eng::Vec2(367, 615));
    // The second value of the placement is the x of the hands: 368 instead of the default 367,
    // while y stays 615.
    EXPECT_EQ(BrideFigure::full(host, {{120, -80}, 368.f}).part(P::Hands)->getPosition(), eng::Vec2(368, 615));
}

TEST_F(BrideFigureTest, TheHeadSitsOnTheBodyInWideWindowsToo) {
    for (const char* window : {"1024x768", "1920x1080"}) {
        SCOPED_TRACE(window);
        host::Options opts;
        ASSERT_TRUE(host::parseWindowSize(window, opts.windowWidthPx, opts.windowHeightPx));
        launch(opts);
        // The new launch has replaced the scene that owned the old host, so a new one is needed
        // before a figure can be built.
        host = eng::Node::create();
        eng::Director::get().getRunningScene()->addChild(host);
        BrideFigure f = BrideFigure::full(host, {});
        // The face lands where it does on a tall window, above the body.
        const eng::Vec2 face =
            f.layer()->convertToNodeSpace(f.headLayer()->convertToWorldSpace(f.part(P::Face)->getPosition()));
        // The face goes from the head layer to the world and back into the body layer, which
        // cancels the window's own offset, so the same numbers hold for each window.
        EXPECT_NEAR(face.x, 365.25f, 0.01f);
        EXPECT_NEAR(face.y, 893.0f, 0.5f);
    }
}

TEST_F(BrideFigureTest, DressThreeTopIsTheChosenPictureWhenPickedAndTheOtherWhenRebuilt) {
    BrideFigure picked = BrideFigure::full(host, {});
    picked.select(C::Dress, 3);
    EXPECT_TRUE(picked.part(P::DressTop)->isVisible());
    EXPECT_EQ(picked.part(P::DressTop)->getFileName(), "DV_DressUpper3.png");
    EXPECT_EQ(picked.part(P::Dress)->getFileName(), "DV_Dress3.png");

    // Nothing is selected on this figure: it finds dress 3 in the look state, where the select
    // above left it.
    BrideFigure rebuilt = BrideFigure::full(host, {});
    rebuilt.applyLookState();
    EXPECT_TRUE(rebuilt.part(P::DressTop)->isVisible());
    EXPECT_EQ(rebuilt.part(P::DressTop)->getFileName(), "DV_DressUp3.png");

    picked.select(C::Dress, 6);
    EXPECT_FALSE(picked.part(P::DressTop)->isVisible());
    EXPECT_EQ(WhichDressTouch, 6);

    // The competition's opponent wears the chosen picture and leaves the player's look alone.
    BrideFigure opponent = BrideFigure::full(host, {});
    // Unlike select, wear changes the figure only. The state still says 6 from the select before,
    // although this figure wears dress 3.
    opponent.wear(C::Dress, 3, DressTopPicture::Chosen);
    EXPECT_EQ(opponent.part(P::DressTop)->getFileName(), "DV_DressUpper3.png");
    EXPECT_EQ(WhichDressTouch, 6);
}

TEST_F(BrideFigureTest, RebuiltFiguresWearTheLookStateInTheirFixedOrder) {
    // Six categories are set and the others stay at 0. Bindi is set last here but must be worn
    // before the hair, so the order comes from the figure and not from the choices.
    WhichKamarBandhTouch = 2;
    WhichDressTouch = 4;
    WhichNecklaceTouch = 7;
    WhichHairTouch = 3;
    WhichLipstickTouch = 9;
    WhichBindiTouch = 1;
    std::vector<std::pair<C, int>> fullOrder, bustOrder;
    BrideFigure full = BrideFigure::full(host, {});
    // The callback is given each category put on, in turn; the ones at 0 are not reported, which
    // leaves six calls.
    full.applyLookState([&](C c, int n) { fullOrder.push_back({c, n}); });
    BrideFigure bust = BrideFigure::bust(host);
    bust.applyLookState([&](C c, int n) { bustOrder.push_back({c, n}); });
    const std::vector<std::pair<C, int>> expectedFull = {{C::KamarBandh, 2}, {C::Dress, 4}, {C::Necklace, 7},
                                                         {C::Bindi, 1},      {C::Hair, 3},  {C::Lipstick, 9}};
    EXPECT_EQ(fullOrder, expectedFull);
    // The bust has no waist belt and no dress, so its order is the full one without the first two
    // entries.
    const std::vector<std::pair<C, int>> expectedBust(expectedFull.begin() + 2, expectedFull.end());
    EXPECT_EQ(bustOrder, expectedBust);
    EXPECT_TRUE(full.part(P::WaistBelt)->isVisible());
    EXPECT_EQ(full.part(P::WaistBelt)->getFileName(), "DV_Kamarbandh2.png");
    EXPECT_TRUE(bust.part(P::HairBack)->isVisible());
    EXPECT_TRUE(full.part(P::HairBack)->isVisible());
    // Dress 4 comes without a top, unlike dress 3.
    EXPECT_FALSE(full.part(P::DressTop)->isVisible());
    EXPECT_EQ(bust.part(P::Necklace)->getFileName(), "MV_Necklace7.png");
}

TEST_F(BrideFigureTest, ItemsOutsideTheRangeLeaveTheDefaults) {
    // Items run from 1 to 10, so 11 is the first number past the end and -1 lies below the start.
    for (int bad : {-1, 11, 1000}) {
        // The bad number gets in by both ways: written straight into the look state for the
        // eyeballs, and passed to select for the blush. Either way the picture stays at its
        // default, and select does not store the number, so the blush entry remains 0.
        WhichEyeBallTouch = bad;
        BrideFigure f = BrideFigure::bust(host);
        f.applyLookState();
        f.select(C::Blush, bad);
        EXPECT_EQ(f.part(P::Eyeballs)->getFileName(), "MV_EyeballUsed0.png") << bad;
        EXPECT_FALSE(f.part(P::Blush)->isVisible()) << bad;
        EXPECT_EQ(WhichBlushTouch, 0) << bad;
    }
}

}  // namespace
