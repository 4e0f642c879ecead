// The photo shoot on the virtual clock: the couple rebuilt from the look state, the backdrop
// cycle that reaches the band copies, mirroring by touch, the camera's flash and its second of
// deafness, and the competition button that the first picture or backdrop brings up.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "game/app/CompetitionStarPopup.h"
#include "game/app/Globals.h"
#include "game/styling/BrideFigure.h"
#include "game/styling/GroomFigure.h"
#include "game/styling/LookState.h"
#include "game/wedding/PhotoShoot.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/StylingFixture.h"

namespace {

class PhotoShootTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
    }
    void enterShoot() {
        enter(SCENE_PHOTO_SHOOT);
        waitSec(0.1);
    }
    PhotoShoot* ps() const { return screen<PhotoShoot>(); }
    // The middle of a node's box, tapped.
    void tapMiddle(const eng::Node* n) {
        const eng::Rect b = gametest::worldBox(n);
        tapAt(b.getMidX(), b.getMidY());
    }
    // Taps the area where the other area does not reach: a mirrored groom's area lies partly over
    // the bride's, and the bride is the one tested first.
    void tapOwnPart(const eng::Node* area, const eng::Node* other) {
        const eng::Rect b = gametest::worldBox(area), o = gametest::worldBox(other);
        for (float x = b.getMinX() + 5; x < b.getMaxX(); x += 5) {
            if (o.containsPoint({x, b.getMidY()})) continue;
            tapAt(x, b.getMidY());
            return;
        }
        ADD_FAILURE() << "the area lies wholly under the other";
    }
    // The pictures of the backdrop and of each band copy.
    std::vector<std::string> backdropPictures() const {
        std::vector<std::string> out = {ps()->backdropSprite()->getFileName()};
        for (const eng::Node* child : ps()->backdropSprite()->getChildren()) {
            out.push_back(dynamic_cast<const eng::Sprite*>(child)->getFileName());
        }
        return out;
    }
    int popups(const std::string& className) const { return static_cast<int>(findEvery("class", className).size()); }
    int flashes() const { return static_cast<int>(findEvery("type", "LayerColor").size()); }
};

TEST_F(PhotoShootTest, TheCoupleIsRebuiltFromTheLookStateWithTheGroomOverTheBride) {
    WhichDressTouch = 3;
    WhichHairTouch = 3;
    WhichMenDressTouch[1] = 10;
    WhichMenDressTouch[2] = 4;
    enterShoot();
    EXPECT_EQ(whichLevel, SCENE_PHOTO_SHOOT);
    const BrideFigure& bride = ps()->bride();
    const GroomFigure& groom = ps()->groom();
    // The portrait window stands the couple at 0.92 of their size, on one floor line.
    EXPECT_EQ(bride.layer()->getPosition(), eng::Vec2(120, -30));
    EXPECT_EQ(bride.part(BridePart::Hands)->getPosition(), eng::Vec2(368, 615));
    EXPECT_EQ(bride.part(BridePart::Dress)->getFileName(), "DV_Dress3.png");
    EXPECT_EQ(bride.part(BridePart::DressTop)->getFileName(), "DV_DressUp3.png");
    EXPECT_TRUE(bride.part(BridePart::HairBack)->isVisible());
    EXPECT_EQ(groom.layer()->getPosition(), eng::Vec2(-100, -120));
    EXPECT_EQ(groom.part(GroomPart::FirstItem)->getFileName(), "MDV_Panel1_UI10.png");
    EXPECT_EQ(groom.part(GroomPart::Hands)->getFileName(), "MDV_Hand10.png");
    EXPECT_EQ(groom.part(GroomPart::SecondItem)->getFileName(), "MDV_Panel2_UI4.png");
    // Both at z 0, the bride's first: the groom draws over her.
    const auto& kids = ps()->getChildren();
    const auto at = [&](const eng::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(at(bride.layer()), at(groom.layer()));
    EXPECT_EQ(bride.layer()->getLocalZOrder(), groom.layer()->getLocalZOrder());
    EXPECT_EQ(ps()->competitionButton()->getScaleX(), 0.f);
}

TEST_F(PhotoShootTest, FiveBackdropChangesBringTheFirstBackOnTheBackdropAndBothBands) {
    enterShoot();
    ASSERT_EQ(backdropPictures().size(), 3u);
    for (int change = 1; change <= 5; ++change) {
        tapMiddle(ps()->backdropButton());
        const int want = change % 5 + 1;
        EXPECT_EQ(ps()->backdrop(), want);
        const std::string picture = "PhotoShoot_Bkg" + std::to_string(want) + ".png";
        EXPECT_EQ(backdropPictures(), std::vector<std::string>(3, picture)) << change;
        // The first change brings up the competition button.
        waitSec(0.45);
        EXPECT_EQ(ps()->competitionButton()->getNumberOfRunningActions(), 1);
    }
    EXPECT_EQ(ps()->backdrop(), 1);
    EXPECT_GE(emitters("PhaseCompleteParticle.plist"), 1);
    // A tap while the button still bounces changes nothing.
    tapMiddle(ps()->backdropButton());
    tapMiddle(ps()->backdropButton());
    EXPECT_EQ(ps()->backdrop(), 2);
    // Every celebration burst leaves once its particles are gone.
    waitSec(5.0);
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 0);
}

TEST_F(PhotoShootTest, TouchingAFigureMirrorsItAndASecondTouchRestoresIt) {
    enterShoot();
    struct Case {
        const char* who;
        eng::Layer* layer;
        eng::Sprite* area;
        eng::Sprite* other;
    };
    for (const Case& c : {Case{"bride", ps()->bride().layer(), ps()->brideArea(), ps()->groomArea()},
                          Case{"groom", ps()->groom().layer(), ps()->groomArea(), ps()->brideArea()}}) {
        SCOPED_TRACE(c.who);
        const float size = c.layer->getScaleX();
        EXPECT_EQ(c.layer->getTag(), -1);
        tapMiddle(c.area);
        EXPECT_EQ(c.layer->getTag(), 1);
        EXPECT_EQ(c.layer->getScaleX(), -size);
        // The area turns with its figure, to the other side of the screen's middle.
        tapOwnPart(c.area, c.other);
        EXPECT_EQ(c.layer->getTag(), -1);
        EXPECT_EQ(c.layer->getScaleX(), size);
    }
    // Only the touched figure turns.
    tapMiddle(ps()->brideArea());
    EXPECT_GT(ps()->groom().layer()->getScaleX(), 0.f);
}

TEST_F(PhotoShootTest, TheCameraFlashesAndLeavesTheSceneDeafForASecond) {
    enterShoot();
    double t = now();
    tapMiddle(ps()->cameraButton());
    EXPECT_EQ(plays("camera.mp3", t), 1);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(ps()->menuButton()->getOpacity(), 254);
    waitSec(0.5);
    // A second picture and a backdrop change within the second are ignored.
    tapMiddle(ps()->cameraButton());
    tapMiddle(ps()->backdropButton());
    EXPECT_EQ(plays("camera.mp3", t), 1);
    EXPECT_EQ(ps()->backdrop(), 1);
    EXPECT_EQ(ps()->competitionButton()->getNumberOfRunningActions(), 1);
    // The flash has blinked out and gone; the scene listens again.
    waitSec(0.6);
    EXPECT_EQ(flashes(), 0);
    EXPECT_EQ(ps()->menuButton()->getOpacity(), 255);
    t = now();
    tapMiddle(ps()->cameraButton());
    EXPECT_EQ(plays("camera.mp3", t), 1);
}

TEST_F(PhotoShootTest, ACameraTapTakesThePictureAndTurnsNoFigureBehindIt) {
    for (const gametest::Window& win :
         {gametest::Window{"portrait", 768, 1024}, gametest::Window{"landscape", 1024, 768}}) {
        SCOPED_TRACE(win.name);
        launch(gametest::windowed(win));
        enterShoot();
        // The tap lands on the camera where a figure's area lies behind it, when one does.
        const eng::Rect camera = gametest::worldBox(ps()->cameraButton());
        eng::Vec2 at{camera.getMidX(), camera.getMidY()};
        for (const eng::Node* area : {ps()->brideArea(), ps()->groomArea()}) {
            const eng::Rect shared = gametest::clipped(camera, gametest::worldBox(area));
            if (shared.size.width > 0) at = {shared.getMidX(), shared.getMidY()};
        }
        const double t = now();
        tapAt(at.x, at.y);
        EXPECT_EQ(plays("camera.mp3", t), 1);
        EXPECT_EQ(flashes(), 1);
        // A turned figure's scale is mirrored: neither turned.
        EXPECT_GT(ps()->bride().layer()->getScaleX(), 0.f);
        EXPECT_GT(ps()->groom().layer()->getScaleX(), 0.f);
    }
}

TEST_F(PhotoShootTest, TheCompetitionOpensThePopupOfTheBalanceAtThreeStars) {
    struct Case {
        int stars;
        const char* popup;
    };
    for (const Case& c : {Case{2, "NotEnoughCoinPopup"}, Case{3, "CompiteStarPopup"}}) {
        SCOPED_TRACE(c.stars);
        launchFresh();
        ok("set collectStar int " + std::to_string(c.stars));
        enterShoot();
        tapNode(ps()->competitionButton());  // scale 0: cannot be hit
        waitSec(0.6);
        EXPECT_EQ(popups(c.popup), 0);
        tapMiddle(ps()->backdropButton());
        waitSec(1.0);
        const double start = now();
        tapMiddle(ps()->competitionButton());
        waitSec(0.6);
        EXPECT_EQ(popups(c.popup), 1);
        EXPECT_EQ(popups("NotEnoughCoinPopup") + popups("CompiteStarPopup"), 1);
        for (eng::Node* child : ps()->getChildren()) {
            if (auto* star = dynamic_cast<CompetitionStarPopup*>(child)) {
                EXPECT_EQ(star->price(), 3);
            }
        }
        EXPECT_TRUE(events("scene", "replace", start).empty());
        EXPECT_EQ(settings().value("collectStar", -1), c.stars);
    }
}

TEST_F(PhotoShootTest, MenuAndBackKeyLeaveOnceForTheMap) {
    expectMenuAndBackLeaveOnce([&] { enterShoot(); }, [&] { return ps()->menuButton(); });
}

eng::Rect joined(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    return {x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0};
}

// Where a figure's drawn pixels land on screen: every shown picture of its layer.
eng::Rect figureInk(const eng::Node* node) {
    eng::Rect all;
    bool any = false;
    for (const eng::Node* child : node->getChildren()) {
        if (!child->isVisible() || child->getOpacity() == 0) continue;
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        if (sprite && !sprite->getFileName().empty()) {
            const eng::Rect ink = gametest::inkBox(sprite->getFileName());
            if (ink.size.width > 0) {
                const eng::Rect r = gametest::worldRect(sprite, ink);
                all = any ? joined(all, r) : r;
                any = true;
            }
        }
        const eng::Rect inner = figureInk(child);
        if (inner.size.width > 0) {
            all = any ? joined(all, inner) : inner;
            any = true;
        }
    }
    return all;
}

// In a portrait window the bride and the groom stand at one scale, her hem and his feet on one
// floor line, both whole on screen.
class PhotoShootCoupleTest : public PhotoShootTest, public testing::WithParamInterface<gametest::Window> {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch(gametest::windowed(GetParam()));
    }
};

TEST_P(PhotoShootCoupleTest, TheCoupleStandsAtOneScaleOnOneFloorLine) {
    enterShoot();
    const eng::Layer* bride = ps()->bride().layer();
    const eng::Layer* groom = ps()->groom().layer();
    EXPECT_EQ(bride->getScaleX(), groom->getScaleX());
    EXPECT_EQ(bride->getScaleY(), groom->getScaleY());
    const eng::Rect her = figureInk(bride), his = figureInk(groom);
    EXPECT_NEAR(her.getMinY(), his.getMinY(), 3.f)
        << "her hem " << gametest::str(her) << ", his feet " << gametest::str(his);
    for (const eng::Rect& r : {her, his})
        EXPECT_TRUE(gametest::inside(r, gametest::designArea(GetParam()))) << gametest::str(r);
}

INSTANTIATE_TEST_SUITE_P(Portrait, PhotoShootCoupleTest, testing::ValuesIn(gametest::kPortraitWindows),
                         [](const testing::TestParamInfo<gametest::Window>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
