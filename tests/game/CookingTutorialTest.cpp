// The kitchen's tutorials: a fresh install runs the four in turn, each Next opening the next one
// and the fifth opening a level; only a tap near the mark counts; the marked pan answers only once
// its dish is cooked; burnt-looking food stays takeable; the back button leaves a tutorial unseen;
// no customer comes and the clock stands still.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/cooking/CookingServing.h"
#include "game/cooking/KitchenTables.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace {

using gametest::json;

// A dosa or vada is cooked 3 s after its gauge has popped up (0.5 s), and looks burnt 10 s later.
constexpr double kCookedSec = 3.6;
constexpr double kBurntSec = kCookedSec + 10.0;
// The overlay shrinks and fades in 0.3 s, then the board pops up in 0.5 s.
constexpr double kTutorialStartSec = 0.9;

class TutorialSession : public gametest::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch();
        ASSERT_TRUE(waitFor("MainScreen"));
    }
    CookingServing* kitchen() const { return screen<CookingServing>(); }
    // The kitchen opened, its overlay shrunk onto the first mark and the board popped up.
    CookingServing* open() {
        enter(SCENE_COOKING);
        waitSec(kTutorialStartSec);
        return kitchen();
    }
    // Where the mark is, in the scene's points.
    eng::Vec2 mark() const { return kitchen()->convertToWorldSpace(kitchen()->tutorialMark()); }
    void tapNear(eng::Vec2 offset) {
        const eng::Vec2 m = mark() + offset;
        tapAt(m.x, m.y);
    }
    // Taps the mark until the tutorial moves on (a cooking station answers only once cooked);
    // false when it never did.
    bool advance() {
        const int before = kitchen()->tutorialStep();
        for (int tries = 0; tries < 8; ++tries) {
            tapNear({0, 0});
            waitSec(1.0);
            if (kitchen()->tutorialStep() > before) return true;
        }
        return false;
    }
    // Every mark of the running tutorial done; the overlay has stood on each target in turn.
    void playThrough() {
        const std::vector<eng::Vec2> targets = kitchen()->tutorialTargets();
        ASSERT_FALSE(targets.empty());
        for (size_t i = 0; i < targets.size(); ++i) {
            ASSERT_EQ(kitchen()->tutorialStep(), static_cast<int>(i));
            EXPECT_LT(kitchen()->tutorialOverlay()->getPosition().distance(targets[i]), 0.01f) << "mark " << i;
            ASSERT_TRUE(advance()) << "mark " << i << " never moved on";
        }
        waitSec(0.5);  // the overlay fades and the Next button shows
    }
    bool seen(int d) const { return settings().value("isDemoPlay_" + std::to_string(d), false); }
    int played(const std::string& file, double since) const {
        return static_cast<int>(effectsPlayed(file, since).size());
    }
};

// What each tutorial shows on its board, and what its last tap sends to the middle.
struct TutorialCase {
    std::vector<std::string> board;
    bool bowlLast;  // the chutney bowl, else plate 0
};
const TutorialCase kTutorialCases[] = {
    {{"ServePlat_FrieItem_0.png", "ServeSambhar_0.png", "ServeSweet_0.png"}, false},
    {{"ServePlat_FrieItem_1.png", "ServeSambhar_1.png", "ServeSweet_1.png"}, false},
    {{"ServePlat_FrieItem_2.png", "ServeSambhar_0.png", "ServeSweet_1.png"}, false},
    {{"ServeCoconut.png"}, true},
};

TEST_F(TutorialSession, AFreshInstallRunsTheFourTutorialsInTurnEachNextOpeningTheNextAndThenALevel) {
    CookingServing* k = open();
    for (int d = 0; d < kitchen::kTutorials; ++d) {
        const TutorialCase& c = kTutorialCases[d];
        ASSERT_TRUE(k->tutorialActive()) << d;
        ASSERT_EQ(k->tutorialIndex(), d);
        const std::string clock = k->clockLabel()->getString();
        std::vector<std::string> board;
        for (const eng::Node* icon : k->tutorialBoard()->getChildren()) {
            board.push_back(static_cast<const eng::Sprite*>(icon)->getFileName());
        }
        EXPECT_EQ(board, c.board) << d;
        EXPECT_FLOAT_EQ(k->tutorialBoard()->getScaleX(), 1.f) << "the board has popped up";
        playThrough();
        // No customer came and the clock never moved.
        for (int s = 0; s < kitchen::kSeats; ++s) EXPECT_EQ(k->seat(s).customer->getTag(), 0) << d;
        EXPECT_EQ(k->clockLabel()->getString(), clock) << d;
        EXPECT_EQ(k->servedCount(), 0);
        const eng::Sprite* last = c.bowlLast ? k->coconutBowl() : k->plate(0);
        EXPECT_LT(last->getPosition().distance(designCentre()), 0.01f)
            << d << ": the last element jumped to the middle";
        EXPECT_FLOAT_EQ(last->getScaleX(), 2.f);
        EXPECT_FLOAT_EQ(k->tutorialBoard()->getScaleX(), 0.f) << "the board has gone";
        EXPECT_EQ(find("type", "LayerColor")["opacity"], 150) << "the kitchen is dimmed";
        ASSERT_TRUE(k->tutorialNextButton()->isVisible());
        EXPECT_FALSE(seen(d)) << "nothing is stored before Next";
        const double t0 = now();
        const eng::Vec2 next =
            k->tutorialNextButton()->getParent()->convertToWorldSpace(k->tutorialNextButton()->getPosition());
        tapAt(next.x, next.y);
        waitSec(0.6);
        EXPECT_TRUE(seen(d)) << d;
        const std::vector<json> changes = events("scene", "replace", t0);
        ASSERT_EQ(changes.size(), 1u) << d;
        EXPECT_EQ(changes[0]["class"], "CookingServing") << "Next opens the kitchen itself, not a loading screen";
        EXPECT_EQ(changes[0]["fade"], 0);
        k = kitchen();
        waitSec(kTutorialStartSec);
    }
    // The fifth opening plays a level: a customer walks in and the clock runs.
    EXPECT_FALSE(k->tutorialActive());
    const std::string clock = k->clockLabel()->getString();
    waitSec(2.2);
    EXPECT_NE(k->clockLabel()->getString(), clock);
    EXPECT_TRUE(k->seat(0).customer->getTag() == 1 || k->seat(1).customer->getTag() == 1);
}

struct GateCase {
    eng::Vec2 offset;  // from the mark on the dosa source
    bool starts;       // the dosa goes on pan 0
    const char* name;
};

class TutorialGateTest : public TutorialSession, public testing::WithParamInterface<GateCase> {};

// The source's picture reaches 75 points to each side of its centre: a tap 55 points off still lies on it.
TEST_P(TutorialGateTest, OnlyATapWithin50PointsOfTheMarkCountsEvenOnAnActiveElement) {
    const GateCase& c = GetParam();
    CookingServing* k = open();
    ASSERT_EQ(k->tutorialStep(), 0);
    const double t0 = now();
    tapNear(c.offset);
    waitSec(1.0);
    EXPECT_EQ(!k->station(FoodKind::Dosa, 0).isFree(), c.starts);
    EXPECT_EQ(k->tutorialStep(), c.starts ? 1 : 0);
    EXPECT_EQ(played("TapButton63.mp3", t0), c.starts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, TutorialGateTest,
                         testing::Values(GateCase{{0, 0}, true, "OnTheMark"},
                                         GateCase{{45, 0}, true, "FortyFivePointsOff"},
                                         GateCase{{55, 0}, false, "FiftyFivePointsOffOnTheSource"}),
                         [](const testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

TEST_F(TutorialSession, AnotherActiveElementFarFromTheMarkIgnoresATap) {
    CookingServing* k = open();
    const double t0 = now();
    const eng::Vec2 vada =
        k->source(FoodKind::Vada)->getParent()->convertToWorldSpace(k->source(FoodKind::Vada)->getPosition());
    tapAt(vada.x, vada.y);
    waitSec(1.0);
    EXPECT_TRUE(k->station(FoodKind::Vada, 0).isFree());
    EXPECT_EQ(played("TapButton63.mp3", t0), 0);
    EXPECT_EQ(k->tutorialStep(), 0);
}

TEST_F(TutorialSession, TheMarkedPanAnswersOnlyOnceItsDosaIsCooked) {
    CookingServing* k = open();
    ASSERT_TRUE(advance());
    const eng::Vec2 onPan = k->tutorialOverlay()->getPosition();
    EXPECT_LT(onPan.distance(k->tutorialTargets()[1]), 0.01f);
    tapNear({0, 0});
    waitSec(0.5);
    EXPECT_EQ(k->tutorialStep(), 1) << "the dosa still cooks";
    EXPECT_EQ(k->tutorialOverlay()->getPosition(), onPan) << "the mark stays";
    EXPECT_FALSE(k->plateSlot(0, 0)->isVisible());
    waitSec(kCookedSec);
    tapNear({0, 0});
    EXPECT_EQ(k->tutorialStep(), 2);
    EXPECT_EQ(k->plateSlot(0, 0)->getTag(), kitchen::friedCode(0));
}

// The chutney bowl's picture overlaps plate 0 within 50 points of the plate's mark: a tap there
// serves the marked plate alone, and the tutorial ends once.
TEST_F(TutorialSession, ATapOnBowlAndMarkedPlateTogetherEndsTheTutorialOnceWithThePlate) {
    CookingServing* k = open();
    for (int m = 0; m < 4; ++m) ASSERT_TRUE(advance()) << m;
    ASSERT_EQ(k->tutorialStep(), 4);
    const eng::Vec2 bowlHome = k->coconutBowl()->getPosition();
    const eng::Vec2 m = mark();
    const eng::Vec2 onBoth{m.x, gametest::worldBox(k->coconutBowl()).getMaxY() - 2.f};
    ASSERT_LE(onBoth.distance(m), 50.f) << "the test needs a point of the bowl near the mark";
    ASSERT_TRUE(gametest::worldBox(k->plate(0)).containsPoint(onBoth));
    tapAt(onBoth.x, onBoth.y);
    waitSec(1.0);
    EXPECT_EQ(k->tutorialStep(), 5);
    EXPECT_EQ(k->coconutBowl()->getPosition(), bowlHome) << "the bowl only wobbled";
    EXPECT_LT(k->plate(0)->getPosition().distance(designCentre()), 0.01f);
    EXPECT_EQ(findEvery("type", "LayerColor").size(), 1u) << "dimmed once";
}

TEST_F(TutorialSession, ATapBeforeTheFirstMarkShowsDoesNothing) {
    enter(SCENE_COOKING);
    CookingServing* k = kitchen();
    ASSERT_EQ(k->tutorialStep(), -1);
    const double t0 = now();
    tapNear({0, 0});
    waitSec(kTutorialStartSec);
    EXPECT_EQ(played("TapButton63.mp3", t0), 0);
    EXPECT_EQ(k->tutorialStep(), 0);
}

class TutorialBurnTest : public TutorialSession, public testing::WithParamInterface<int> {};

TEST_P(TutorialBurnTest, FoodLeftOnItsStationLooksBurntButStaysTakeable) {
    const int kind = GetParam();
    for (int d = 0; d < kind; ++d) ok("set isDemoPlay_" + std::to_string(d) + " bool true");
    CookingServing* k = open();
    ASSERT_EQ(k->tutorialIndex(), kind);
    ASSERT_TRUE(advance());
    waitSec(kBurntSec);
    const CookingStation& st = k->station(static_cast<FoodKind>(kind), 0);
    EXPECT_EQ(st.food[2]->getOpacity(), 255) << "it looks burnt";
    EXPECT_EQ(st.state(), kitchen::kStationCooked);
    EXPECT_EQ(played("L18_food burn.mp3", 0), 0);
    tapNear({0, 0});
    EXPECT_EQ(k->plateSlot(0, 0)->getTag(), kitchen::friedCode(kind));
    EXPECT_EQ(k->tutorialStep(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TutorialBurnTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) { return i.param == 0 ? "Dosa" : "Vada"; });

TEST_F(TutorialSession, TheBackButtonLeavesTheTutorialUnseen) {
    CookingServing* k = open();
    ASSERT_TRUE(advance());
    const eng::Vec2 back = k->backButton()->getParent()->convertToWorldSpace(k->backButton()->getPosition());
    tapAt(back.x, back.y);
    ASSERT_TRUE(waitFor("LevelScreen_Cooking", 6.0));
    EXPECT_FALSE(seen(0));
    CookingServing* again = open();
    EXPECT_TRUE(again->tutorialActive());
    EXPECT_EQ(again->tutorialIndex(), 0);
    EXPECT_EQ(again->tutorialStep(), 0);
}

}  // namespace
