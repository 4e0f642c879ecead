// The not-enough popup and the competition's star popup over the dress-up: which one a balance
// opens, their slide in and out, the guard after a press, what play and compete lead to, the star
// count, and the touches and keys they take.
#include <cmath>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/app/CompetitionStarPopup.h"
#include "game/app/NotEnoughCoinPopup.h"
#include "game/styling/DressupView.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/StylingFixture.h"

namespace {

using stylingtest::json;

// The dress-up's competition price.
constexpr int kPrice = 2;

// Tests in this fixture start with a launched game, and most then call openOver, which re-enters
// the dress-up and so can run again inside a loop. The class strings the tests look up are the
// names the nodes report: the C++ type CompetitionStarPopup is found as "CompiteStarPopup".
class StarPopupsTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
    }
    // The dress-up with the balance, and the popup its competition button opens for it, slid in.
    void openOver(int stars) {
        // The balance is stored before the popup opens, because it decides which popup that is.
        // The permission flag is set up front too: the play test compares the whole store across a
        // loading screen, where a first write of the flag would show as a difference.
        ok("set collectStar int " + std::to_string(stars) + "\nset isTrakingPermissionShown bool true");
        enter(SCENE_DRESSUP);
        openCompetitionPopup(screen<DressupView>(), kPrice);
        // The slide is over by 0.55 seconds, as the slide test checks, so callers get a box at
        // rest and can use its coordinates for taps.
        waitSec(0.6);
    }
    int popups(const std::string& className) const { return static_cast<int>(findEvery("class", className).size()); }
    // A press that is accepted plays this sound once, so the count tells presses that got through
    // from touches that were swallowed.
    int taps(double since) const { return plays("buttonup.mp3", since); }
    // The json is a snapshot: the tap goes where the node stood when it was looked up, not to
    // where it has moved since.
    void tapNodeCentre(const json& n) { tapAt(n["wx"].get<float>(), n["wy"].get<float>()); }
    // A missing key reads as -1, so it cannot pass for a balance of 0.
    int storedStars() const { return settings().value("collectStar", -1); }
};

TEST_F(StarPopupsTest, TheBalanceDecidesWhichPopupOpens) {
    struct Case {
        int stars;
        const char* popup;
        int z;
    };
    // The balances sit on both sides of the price of 2: 1 is the largest that falls short and 2
    // the smallest that is enough.
    for (const Case& c : {Case{0, "NotEnoughCoinPopup", 101}, Case{1, "NotEnoughCoinPopup", 101},
                          Case{2, "CompiteStarPopup", 1001}, Case{7, "CompiteStarPopup", 1001}}) {
        SCOPED_TRACE(c.stars);
        openOver(c.stars);
        // A sum of one over both classes also shows that the other popup did not open along with
        // the expected one.
        EXPECT_EQ(popups("NotEnoughCoinPopup") + popups("CompiteStarPopup"), 1);
        const json popup = find("class", c.popup);
        ASSERT_FALSE(popup.is_null());
        EXPECT_EQ(popup["z"], c.z);
        // Opening a popup spends nothing, even when the balance covers the price.
        EXPECT_EQ(storedStars(), c.stars);
    }
}

TEST_F(StarPopupsTest, TheBoxSlidesInFromTheRightOverTheDimming) {
    for (const char* box : {"NotEnoughStarBox.png", "CompeteStarPopup.png"}) {
        SCOPED_TRACE(box);
        // The first letter of the picture picks the balance: N needs too few stars (0), C needs
        // the price (2). openOver is not used here because it waits until the slide is over.
        ok(std::string("set collectStar int ") + (box[0] == 'N' ? "0" : "2"));
        enter(SCENE_DRESSUP);
        openCompetitionPopup(screen<DressupView>(), kPrice);
        waitSec(0.1);
        // At 0.1 seconds both movements must be under way: the box is still right of its resting
        // place and the dimming has not reached its full 150.
        EXPECT_GT(node(box)["wx"].get<float>(), 384.f + 1.f);
        EXPECT_LT(find("type", "LayerColor")["opacity"].get<int>(), 150);
        waitSec(0.45);
        EXPECT_NEAR(node(box)["wx"].get<float>(), 384.f, 0.01);
        EXPECT_NEAR(node(box)["wy"].get<float>(), 512.f, 0.01);
        EXPECT_EQ(find("type", "LayerColor")["opacity"], 150);
    }
}

TEST_F(StarPopupsTest, TwoQuickTapsOnCloseStartOneClosingAndTheSceneStays) {
    for (const char* close : {"NotEnoughCoinPopup", "CompiteStarPopup"}) {
        SCOPED_TRACE(close);
        openOver(close[0] == 'N' ? 1 : 2);
        const double start = now();
        // The close button is reached by position, as the second child of the popup's second
        // child. The picture check below catches a changed child order before a tap lands on
        // something else.
        const json button = find("class", close)["children"][1]["children"][1];
        ASSERT_EQ(button["picture"], "CloseBtn.png");
        tapNodeCentre(button);
        // Measured from the first tap, the second comes at 0.3 seconds and the third at 0.7, when
        // the popup must still exist. By 1.0 it must be gone.
        waitSec(0.3);
        tapNodeCentre(button);
        waitSec(0.4);  // the box is on its way out; a tap on its close button does nothing either
        // The button is looked up again because the box has moved, so the earlier snapshot no
        // longer points at it.
        tapNodeCentre(find("picture", "CloseBtn.png"));
        EXPECT_EQ(taps(start), 1);
        EXPECT_EQ(popups(close), 1);
        waitSec(0.3);
        EXPECT_EQ(popups(close), 0);
        EXPECT_EQ(running(), "DressupView");
        EXPECT_TRUE(events("scene", "replace", start).empty());
        EXPECT_EQ(storedStars(), close[0] == 'N' ? 1 : 2);
    }
}

TEST_F(StarPopupsTest, TouchesOnTheBoxOutsideTheButtonsAndBehindThePopupDoNothing) {
    for (int stars : {1, 2}) {
        SCOPED_TRACE(stars);
        openOver(stars);
        const double start = now();
        tapAt(200, 450);  // on the box, left of the buttons
        tapAt(380, 950);  // behind the popup, on the bride's head
        DressupView* dv = screen<DressupView>();
        tapNode(dv->toolIcon(1));  // behind the dimming, on the first tool
        // The wait outlasts a whole closing and the half second that compete needs, so a touch
        // wrongly taken would have shown its effect by now.
        waitSec(1.0);
        EXPECT_EQ(taps(start), 0);
        EXPECT_EQ(plays("TapButton63.mp3", start), 0);
        // Tool 0 is the current one on entry, so a touch that got through the dimming to tool 1
        // would show here.
        EXPECT_EQ(dv->currentTool(), 0);
        EXPECT_EQ(popups("NotEnoughCoinPopup") + popups("CompiteStarPopup"), 1);
        EXPECT_EQ(find("type", "LayerColor")["opacity"], 150);
    }
}

TEST_F(StarPopupsTest, PlayGoesToTheKitchenChangingNoStoredKey) {
    openOver(1);
    // Taken after openOver, which writes to the store itself; from here on nothing may change.
    const json before = settings();
    const double start = now();
    tapPicture("NotEnoughStar_PlayBtn.png");
    waitSec(0.5);
    const std::vector<json> replaced = events("scene", "replace", start);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]["class"], "LoadingScreen");
    EXPECT_EQ(replaced[0]["fade"], 0);
    ASSERT_TRUE(waitFor("CookingServing"));
    // Compared only once the kitchen is up, so writes made on the way through the loading screen
    // would be caught as well.
    EXPECT_EQ(settings(), before);
}

TEST_F(StarPopupsTest, CompetingSpendsThePriceAtTheEndOfTheSquashAndGoesToTheCompetition) {
    openOver(2);
    const double start = now();
    tapPicture("CompeteStarPopup_LetsCompete.png");
    // The second tap falls inside the squash, where the guard must swallow it. The stars are still
    // there at 0.3 seconds and gone at 0.5, with one sound and one scene change in total.
    waitSec(0.3);
    tapPicture("CompeteStarPopup_LetsCompete.png");
    EXPECT_EQ(storedStars(), 2);
    waitSec(0.2);
    EXPECT_EQ(storedStars(), 0);
    EXPECT_EQ(taps(start), 1);
    const std::vector<json> replaced = events("scene", "replace", start);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]["class"], "LoadingScreen");
    EXPECT_EQ(replaced[0]["fade"], 1);
    ASSERT_TRUE(waitFor("CompititionScreen"));
    // Arriving at the competition must not change the balance again.
    EXPECT_EQ(storedStars(), 0);
}

TEST_F(StarPopupsTest, CompeteReachesOnlyAHundredPointsFromTheButtonsCentre) {
    struct Case {
        float dx, dy;  // from the compete button's centre, design points
        bool competes;
    };
    // With 3 stars a press that counts leaves 3 - 2 = 1, and one that misses leaves 3, so the
    // balance alone tells them apart.
    for (const Case& c : {Case{0, 0, true}, Case{-99, 0, true}, Case{0, -95, true}, Case{-135, 0, false}}) {
        // At most one offset is nonzero in a case, so the sum (0, -99, -95 or -135) names it.
        SCOPED_TRACE(c.dx + c.dy);
        openOver(3);
        const json button = node("CompeteStarPopup_LetsCompete.png");
        const double start = now();
        tapAt(button["wx"].get<float>() + c.dx, button["wy"].get<float>() + c.dy);
        waitSec(0.5);
        EXPECT_EQ(storedStars(), c.competes ? 1 : 3);
        EXPECT_EQ(events("scene", "replace", start).size(), c.competes ? 1u : 0u);
    }
}

TEST_F(StarPopupsTest, EveryDrawnPartOfTheCompeteButtonSpendsAndNothingBesideItDoes) {
    const std::string picture = "CompeteStarPopup_LetsCompete.png";
    const eng::Texture* t = eng::TextureCache::get().load(picture);
    const eng::Vec2 middle{t->width() / 2.f, t->height() / 2.f};
    // Whether the player sees the button at a point of its picture (origin at the lower left).
    const auto drawn = [t](eng::Vec2 p) {
        // The pixel rows run from the top while the point counts from the bottom, so the row is
        // flipped: in a picture 100 high, y = 0.5 reads row 99 and y = 99.5 reads row 0.
        const int x = static_cast<int>(std::floor(p.x)), row = t->height() - 1 - static_cast<int>(std::floor(p.y));
        // Points outside the picture count as not drawn. This keeps the index below in range and
        // ends the walk along a direction at the picture's border.
        if (x < 0 || x >= t->width() || row < 0 || row >= t->height()) return false;
        return gametest::anyInk(&t->rgba()[static_cast<size_t>((row * t->width() + x) * 4)]);
    };
    // Along eight directions from the middle: 3 points inside the drawn edge spends, 3 beyond it not.
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float angle = static_cast<float>(eighth) * 3.14159265f / 4.f;
        const eng::Vec2 dir{std::cos(angle), std::sin(angle)};
        // The edge grows in half-point steps until the next sample is not drawn, so it is the
        // first gap met from the middle, not the farthest ink.
        float edge = 0;
        while (drawn(middle + dir * (edge + 0.5f))) edge += 0.5f;
        for (const float beyond : {-3.f, 3.f}) {
            SCOPED_TRACE("direction " + std::to_string(eighth * 45) + ", " + std::to_string(beyond) + " from the edge");
            // Opened afresh for each tap, since a tap that spends also leaves the dress-up.
            openOver(3);
            const json button = node(picture);
            // Turns distances in the picture into distances on screen: a button 300 wide shown 150
            // wide gives 0.5, so 63 picture points become 31.5. The margin of 3 is scaled along
            // with the edge.
            const float scale = gametest::boxOf(button).size.width / button["w"].get<float>();
            const eng::Vec2 at =
                eng::Vec2(button["wx"].get<float>(), button["wy"].get<float>()) + dir * ((edge + beyond) * scale);
            tapAt(at.x, at.y);
            waitSec(0.5);
            EXPECT_EQ(storedStars(), beyond < 0 ? 3 - kPrice : 3);
        }
    }
}

TEST_F(StarPopupsTest, ThePriceAndTheStarsShowAndWideCountsShrinkToAHundredAndSixtyPoints) {
    openOver(2);
    // The popup is expected as the dress-up's last child; with another node on top the cast gives
    // null and the test stops here.
    auto* popup = dynamic_cast<CompetitionStarPopup*>(screen<DressupView>()->getChildren().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->price(), kPrice);
    EXPECT_EQ(find("size", 70)["text"], "2");
    eng::Label* stars = popup->starLabel();
    EXPECT_EQ(stars->getString(), "2");
    EXPECT_EQ(stars->getScaleX(), 1.f);
    // The count follows the store from the next frame on; no count shows wider than 160 points,
    // and one that would is shrunk to exactly that.
    for (const char* count : {"1000", "1000000"}) {
        // The store changes under the open popup, and the short wait lets a frame pass so the
        // label can pick up the new count.
        ok(std::string("set collectStar int ") + count + "\nwait 0.02");
        EXPECT_EQ(stars->getString(), count);
        const float width = stars->getContentSize().width;
        EXPECT_LE(width * stars->getScaleX(), 160.f + 0.01f) << count;
        // The content width ignores the scale, so it tells which rule applies: a width of 200 must
        // be scaled to 0.8, one of 120 must stay at 1.
        if (width > 160.f) {
            EXPECT_NEAR(width * stars->getScaleX(), 160.f, 0.01) << count;
        } else {
            EXPECT_EQ(stars->getScaleX(), 1.f) << count;
        }
    }
    // The label still holds the last count of the loop. Without this check a narrower font would
    // leave the shrinking untested.
    EXPECT_GT(stars->getContentSize().width, 160.f) << "a million is wide enough to need the shrink";
    // Going back to a short count must also undo the shrink, not just change the text.
    ok("set collectStar int 5\nwait 0.02");
    EXPECT_EQ(stars->getString(), "5");
    EXPECT_EQ(stars->getScaleX(), 1.f);
}

TEST_F(StarPopupsTest, ThePopupsIgnoreTheBackKey) {
    for (const char* className : {"NotEnoughCoinPopup", "CompiteStarPopup"}) {
        SCOPED_TRACE(className);
        // The first popup brings its own scene, while the second is a node that has to be added to
        // one. Either way the popup must end up as the running screen for the cast below.
        eng::Scene* scene = className[0] == 'N' ? NotEnoughCoinPopup::createScene() : eng::Scene::create();
        if (className[0] == 'C') scene->addChild(CompetitionStarPopup::create(kPrice));
        enter(scene, className);
        auto* popup = dynamic_cast<SlidingPopup*>(gametest::runningScreen());
        ASSERT_NE(popup, nullptr);
        popup->HoldKeyBackOFF(0.5f);
        const double start = now();
        // The first press comes within the 0.5 seconds passed to HoldKeyBackOFF and the second
        // after them, so the key must do nothing both during and after that time.
        ok("back\nwait 0.6\nback\nwait 0.5");
        EXPECT_EQ(running(), className);
        EXPECT_TRUE(events("scene", "replace", start).empty());
        EXPECT_EQ(popups(className), 1);
    }
}

// Every button of both popups lies inside a portrait screen, and a tap on its middle acts.
class StarPopupsShapeTest : public StarPopupsTest, public testing::WithParamInterface<const char*> {};

TEST_P(StarPopupsShapeTest, EveryButtonIsOnScreenAndItsMiddleActs) {
    host::Options opts;
    ASSERT_TRUE(host::parseWindowSize(GetParam(), opts.windowWidthPx, opts.windowHeightPx));
    struct Case {
        int stars;
        const char* picture;
        const char* leadsTo;  // "" for a close
    };
    const std::vector<Case> cases = {
        {1, "NotEnoughStar_PlayBtn.png", "CookingServing"},
        {1, "CloseBtn.png", ""},
        {2, "CompeteStarPopup_LetsCompete.png", "CompititionScreen"},
        {2, "CloseBtn.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " with " + std::to_string(c.stars));
        // The window size goes in at launch, so the default game from SetUp is replaced, and each
        // case starts again because the one before may have left the dress-up.
        launch(opts);
        openOver(c.stars);
        // The list covers the panels of both popups; those that do not belong to the open one are
        // not found and are skipped.
        for (const char* picture : {"NotEnoughStarBox.png", "CompeteStarPopup.png", "StarPanel.png", c.picture}) {
            const json n = find("picture", picture);
            if (n.is_null()) continue;
            const json& b = n["box"];
            EXPECT_GE(b[0].get<float>(), 0.f) << picture;
            EXPECT_GE(b[1].get<float>(), 0.f) << picture;
            EXPECT_LE(b[0].get<float>() + b[2].get<float>(), 768.f) << picture;
            EXPECT_LE(b[1].get<float>() + b[3].get<float>(), 1024.f) << picture;
        }
        tapPicture(c.picture);
        waitSec(1.0);
        if (*c.leadsTo) {
            EXPECT_TRUE(waitFor(c.leadsTo));
        } else {
            // A second after the tap the closing has run its course, so neither popup may be left.
            EXPECT_EQ(popups("NotEnoughCoinPopup") + popups("CompiteStarPopup"), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Portrait, StarPopupsShapeTest, testing::Values("768x1024", "1080x1920"));

}  // namespace
