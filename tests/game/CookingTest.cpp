// The kitchen: the level drawn from one random number with its clock, the customers and the rules
// of serving, the cooking stations and their taps, the back button, and two players, one good
// and one bad, each playing a whole level. Seeds are found from the draw the test needs, so each
// case says what it depends on.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/cooking/CookingServing.h"
#include "game/cooking/KitchenTables.h"
#include "game/cooking/WellDonePopup.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"
#include "tests/game/KitchenPlayer.h"

namespace {

using gametest::json;
using gametest::worldBox;

// A dosa or vada is cooked 3 s after its gauge has popped up (0.5 s), and burns 10 s later.
constexpr double kCookedSec = 3.6;
// 13.6 s after the batter's tap, a tenth of a second past the moment of burning at 13.5 s.
constexpr double kBurntSec = kCookedSec + 10.0;
// The first customer sits down after 1.5 s and the board pops up in 0.5 s more; the second
// walks in as the first sits.
constexpr double kFirstSeatedSec = 2.1;
// The second customer starts walking at 1.5 s, sits at 3.0 s and has the board open at 3.5 s; the
// rest is margin.
constexpr double kBothSeatedSec = 3.6;

using gametest::Order;

// Fixture for the kitchen tests. A test picks a seed, enters the kitchen and then acts through
// taps and waits, while the station, order and plate helpers read the state back from the kitchen
// on screen. Stations are named by kind (0 dosa, 1 vada, 2 idli) and by their place within that
// kind.
class KitchenSession : public gametest::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch();
        ASSERT_TRUE(waitFor("MainScreen"));
        skipCookingTutorials();
    }
    // The kitchen entered with the random source seeded as given.
    CookingServing* enterKitchen(uint32_t seed) {
        // Seeded right before the scene is entered, because the kitchen's first draws decide the
        // target and the order of the customers; a draw in between would shift both.
        eng::seedRandom(seed);
        enter(SCENE_COOKING);
        return screen<CookingServing>();
    }
    // A seed whose first draw gives the target (5 to 12 customers).
    static uint32_t seedForTarget(int target) {
        // Target 8, for example, needs a first draw that leaves 3 when divided by 8. The search
        // has no upper limit, so a target outside 5 to 12 would loop without end. It leaves the
        // random source used, which is why enterKitchen() seeds it again.
        for (uint32_t s = 1;; ++s) {
            eng::seedRandom(s);
            if (static_cast<int>(eng::random32() % 8) + 5 == target) return s;
        }
    }
    // Looked up at each call, since a test may enter the kitchen several times and a pointer kept
    // from an earlier one would be stale.
    CookingServing* kitchen() const { return screen<CookingServing>(); }
    void tap(const eng::Node* n) {
        // Taps the middle of the picture's box on screen, wherever it has moved or been scaled to.
        const eng::Rect box = worldBox(n);
        tapAt(box.getMidX(), box.getMidY());
    }
    Order orderOf(int s) const { return gametest::orderOf(*kitchen(), s); }
    bool waitsForPlate(int s) const { return gametest::waitsForPlate(*kitchen(), s); }
    const CookingStation& station(int kind, int p) const { return cook.station(kind, p); }
    int cookFried(int kind) { return cook.cookFried(kind); }
    // Callers check that the returned plate index is at least 0 before they tap the plate.
    int buildPlate(int fried, int sambhar, int sweet) { return cook.buildPlate(fried, sambhar, sweet); }
    int played(const std::string& file, double since) const {
        return static_cast<int>(effectsPlayed(file, since).size());
    }
    int chutneySeat() const { return gametest::chutneySeat(*kitchen()); }
    // The good player, tapping and waiting through the session.
    gametest::KitchenPlayer cook{[this] { return kitchen(); }, [this](const eng::Node* n) { tap(n); },
                                 [this](int n) { session->frames(n); }};
    // A seed whose first two customers include one who wants the chutney, and whose plate the
    // other would not take.
    CookingServing* enterWithChutneyCustomer() {
        // Chutney is left out of the comparison because it does not travel on the plate: two
        // orders that differ in nothing else would accept the same plate.
        const auto samePlate = [](const Order& a, const Order& b) {
            return a.fried == b.fried && a.sambhar == b.sambhar && a.sweet == b.sweet;
        };
        for (uint32_t seed = 1; seed < 64; ++seed) {
            enterKitchen(seed);
            // Orders can be read for both seats once both boards are open.
            waitSec(kBothSeatedSec);
            const int s = chutneySeat();
            // If both customers wanted the same plate, it could go to the wrong one and the
            // serving test would count somebody else.
            if (s >= 0 && !samePlate(orderOf(s), orderOf(1 - s))) return kitchen();
        }
        // The failure is recorded without ending the test here, and the last kitchen is still
        // returned so the caller has no null pointer to handle.
        ADD_FAILURE() << "no seed below 64 seats a customer who wants the chutney";
        return kitchen();
    }
};

// ---- the level drawn and its clock

struct TargetCase {
    int target;
    const char* served;     // the panel at the start
    const char* firstTick;  // the clock once its first tick (at the start of play) has run
    int lastsSec;           // 12 s a customer, less one for each whole minute on the clock (m:00 is never shown)
    const char* name;
};

class KitchenTargetTest : public KitchenSession, public testing::WithParamInterface<TargetCase> {};

TEST_P(KitchenTargetTest, OneDrawSetsTheTargetAndItsClockAndAnUnservedLevelEndsLostOnTime) {
    const TargetCase& c = GetParam();
    CookingServing* k = enterKitchen(seedForTarget(c.target));
    EXPECT_EQ(k->targetCount(), c.target);
    EXPECT_EQ(k->servedLabel()->getString(), c.served);
    EXPECT_EQ(k->clockLabel()->getString(), c.firstTick);
    EXPECT_EQ(k->levelLabel()->getString(), "1");
    // The level is checked half a second before its end and again half a second after it, so the
    // clock may be neither short nor long by a whole second.
    waitSec(c.lastsSec - 0.5);
    EXPECT_FALSE(kitchen()->levelOver());
    waitSec(1.0);
    EXPECT_TRUE(kitchen()->levelOver());
    EXPECT_EQ(kitchen()->clockLabel()->getString(), "00:00");
    EXPECT_EQ(kitchen()->servedCount(), 0);
    // Customers whose patience ran out cost a star each; the result is never below 0 stars.
    EXPECT_LT(kitchen()->starsLeft(), 3);
}

// Five customers give 60 s; as 1:00 is skipped the clock starts at 00:59 and lasts 59 s. Twelve
// give 144 s, shown as 02:24, and skipping 2:00 and 1:00 leaves 142 s.
INSTANTIATE_TEST_SUITE_P(Targets, KitchenTargetTest,
                         testing::Values(TargetCase{5, "0/5", "00:59", 59, "Five"},
                                         TargetCase{12, "0/12", "02:24", 142, "Twelve"}),
                         [](const testing::TestParamInfo<TargetCase>& i) { return std::string(i.param.name); });

TEST_F(KitchenSession, ACustomerWaitsFiftySecondsOnceSeatedThenLeavesAndCostsAStar) {
    // The first customer walks in from the start of play (1.5 s), the board pops up (0.5 s) and
    // patience runs 50 s; the second walks in as the first sits down, 1.5 s later.
    enterKitchen(seedForTarget(12));
    // With twelve customers the clock runs for 142 s, so the level is still on when both patiences
    // end.
    const double start = now();
    // Waits until a time counted from the start, not for a length of time, so the checks do not
    // drift apart.
    const auto starsAt = [&](double sec) {
        waitSec(sec - (now() - start));
        return kitchen()->starsLeft();
    };
    constexpr double kMarginSec = 0.05;  // three frames either side
    EXPECT_EQ(starsAt(52.0 - kMarginSec), 3);
    EXPECT_EQ(starsAt(52.0 + kMarginSec), 2);
    EXPECT_EQ(starsAt(53.5 - kMarginSec), 2);
    EXPECT_EQ(starsAt(53.5 + kMarginSec), 1);
}

TEST_F(KitchenSession, AClockOf1m12sCountsDownWithoutEverShowingMinutesAndZeroSeconds) {
    CookingServing* k = enterKitchen(seedForTarget(6));
    std::vector<std::string> shown{k->clockLabel()->getString()};
    // Two samples a second catch each reading, and repeats are dropped. The 72 s sampled cover the
    // 71 s that the clock takes, as it skips one value.
    for (int half = 0; half < 2 * 72; ++half) {
        waitSec(0.5);
        const std::string now = kitchen()->clockLabel()->getString();
        if (now != shown.back()) shown.push_back(now);
    }
    // Six customers give 72 s: 01:12 down to 01:01, then straight to 00:59 and on to 00:00.
    std::vector<std::string> expected;
    for (int s = 12; s >= 1; --s) expected.push_back(eng::format("01:%02d", s));
    for (int s = 59; s >= 0; --s) expected.push_back(eng::format("00:%02d", s));
    EXPECT_EQ(shown, expected);
}

TEST_F(KitchenSession, AFirstShuffleDrawThatIsAMultipleOf13KeepsTheCustomersInOrder) {
    uint32_t seed = 1;
    for (;; ++seed) {
        eng::seedRandom(seed);
        // The first draw sets the target, so it is thrown away here; the shuffle begins with the
        // second.
        eng::random32();
        if (eng::random32() % 13 == 0) break;
    }
    const std::vector<int> inOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(enterKitchen(seed)->customerLooks(), inOrder);
    // The next seed serves as the contrast and must give a real shuffle. Sorting it afterwards
    // shows that the ten looks are still there, with none lost or doubled.
    std::vector<int> shuffled = enterKitchen(seed + 1)->customerLooks();
    EXPECT_NE(shuffled, inOrder);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, inOrder);
}

TEST_F(KitchenSession, TheSecondCustomerWalksInAsTheFirstSitsDown) {
    enterKitchen(1);
    waitSec(kFirstSeatedSec);
    // Which seat the first customer takes depends on the seed, so the seat is recognised by its
    // board having reached full height.
    const int seated = kitchen()->seat(0).board->getScaleY() >= 1.f ? 0 : 1;
    EXPECT_TRUE(waitsForPlate(seated));
    EXPECT_EQ(kitchen()->seat(1 - seated).customer->getTag(), 1) << "the second customer is walking in";
    // Waits for the difference, as the first 2.1 s have already passed.
    waitSec(kBothSeatedSec - kFirstSeatedSec);
    EXPECT_TRUE(waitsForPlate(0) && waitsForPlate(1));
}

// ---- serving

class KitchenServeTest : public KitchenSession, public testing::WithParamInterface<bool> {};

TEST_P(KitchenServeTest, AFullOrderCountsTheCustomerOnceWhicheverOfPlateAndChutneyComesLast) {
    const bool chutneyFirst = GetParam();
    enterWithChutneyCustomer();
    // The seat is looked up again because the helper returns the kitchen and not the seat it
    // found.
    const int s = chutneySeat();
    ASSERT_GE(s, 0);
    const Order o = orderOf(s);
    if (chutneyFirst) {
        tap(kitchen()->coconutBowl());
        // Gives the chutney time to reach the customer before the count is read.
        waitSec(1.3);
        EXPECT_EQ(kitchen()->servedCount(), 0) << "the customer still waits for the plate";
    }
    const int plate = buildPlate(o.fried, o.sambhar, o.sweet);
    ASSERT_GE(plate, 0);
    tap(kitchen()->plate(plate));
    waitSec(1.2);
    if (!chutneyFirst) {
        EXPECT_EQ(kitchen()->servedCount(), 0) << "a complete plate waits for the chutney";
        // The customer's tag is still 1, so the plate alone has not sent them away.
        EXPECT_EQ(kitchen()->seat(s).customer->getTag(), 1);
        tap(kitchen()->coconutBowl());
        waitSec(1.3);
    }
    EXPECT_EQ(kitchen()->servedCount(), 1);
    EXPECT_EQ(played("Sparkle105.mp3", 0), 1);
    // Long enough for later checks of the same customer to run, in case one of them counted the
    // serve again.
    waitSec(3);
    EXPECT_EQ(kitchen()->servedCount(), 1) << "counted once";
    // The bursts of the serve have removed themselves.
    EXPECT_TRUE(findEvery("file", "CookPopupStarPart.plist").empty());
    EXPECT_TRUE(findEvery("file", "ToolCompleteParticle.plist").empty());
    EXPECT_TRUE(findEvery("file", "ItemPutInOilParticle.plist").empty());
}

// The parameter says whether the chutney goes first, so true is the case in which the plate
// arrives last.
INSTANTIATE_TEST_SUITE_P(LastToArrive, KitchenServeTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Plate" : "Chutney"; });

TEST_F(KitchenSession, APlateWithTheWrongSambharIsRefused) {
    enterKitchen(1);
    waitSec(kBothSeatedSec);
    const int s = waitsForPlate(0) ? 0 : 1;
    const Order o = orderOf(s);
    // The two sambhars are numbered 0 and 1, so 1 - o.sambhar is the other one; the rest of the
    // plate matches the order.
    const int plate = buildPlate(o.fried, 1 - o.sambhar, o.sweet);
    ASSERT_GE(plate, 0);
    // Without this guard the plate could rightly go to the neighbour, and the refusal would not be
    // tested.
    ASSERT_FALSE(kitchen()->checkItemMatch(plate, 1 - s, 0)) << "the other customer must not want this plate";
    tap(kitchen()->plate(plate));
    waitSec(1.2);
    EXPECT_EQ(kitchen()->plateSlot(plate, 1)->getTag(), kitchen::sambharCode(1 - o.sambhar)) << "the plate stays";
    EXPECT_GE(kitchen()->seat(s).board->getTag(), 0) << "the board was not closed";
    EXPECT_EQ(kitchen()->servedCount(), 0);
}

// ---- cooking

TEST_F(KitchenSession, AThirdBatterTapWithBothPansBusyOnlySquashes) {
    CookingServing* k = enterKitchen(1);
    const double t0 = now();
    // The first two taps fill the two dosa pans, and the third finds none free.
    for (int i = 0; i < 3; ++i) {
        tap(k->source(FoodKind::Dosa));
        waitSec(0.2);
    }
    // Each tap makes the tap sound, but the pouring sound comes just for the two that started a
    // pan.
    EXPECT_EQ(played("TapButton63.mp3", t0), 3);
    EXPECT_EQ(played("donut cream bowl add.mp3", t0), 2);
    EXPECT_GT(k->source(FoodKind::Dosa)->getNumberOfRunningActions(), 0) << "the squash";
    EXPECT_FALSE(station(0, 0).isFree());
    EXPECT_FALSE(station(0, 1).isFree());
}

TEST_F(KitchenSession, EachStationCooksAndBurnsOnItsTimes) {
    // From the batter's tap: the gauge pops up in 0.5 s and cooking takes 3 s; a dosa or a medu
    // vada then burns 10 s later, idlis never do.
    const struct {
        const char* name;
        FoodKind kind;
        double cookedSec, burntSec;  // burntSec 0: never burns
    } cases[] = {
        {"dosa", FoodKind::Dosa, 3.5, 13.5},
        {"medu vada", FoodKind::Vada, 3.5, 13.5},
        {"idli", FoodKind::Idli, 3.5, 0},
    };
    constexpr double kMarginSec = 0.05;  // three frames either side
    for (const auto& c : cases) {
        enterKitchen(1);
        tap(kitchen()->source(c.kind));
        const double start = now();
        // Times count from the batter's tap, so each check lands on its own moment however many
        // came before it.
        const auto stateAt = [&](double sec) {
            waitSec(sec - (now() - start));
            // The food kinds have the same numbers as the stations, so the kind serves directly as
            // the first index.
            return station(static_cast<int>(c.kind), 0).state();
        };
        // A station that is still cooking reads as idle. To learn whether it can take food, ask
        // isFree() and not the state.
        EXPECT_EQ(stateAt(c.cookedSec - kMarginSec), kitchen::kStationIdle) << c.name;
        EXPECT_EQ(stateAt(c.cookedSec + kMarginSec), kitchen::kStationCooked) << c.name;
        if (c.burntSec > 0) {
            EXPECT_EQ(stateAt(c.burntSec - kMarginSec), kitchen::kStationCooked) << c.name;
            EXPECT_EQ(stateAt(c.burntSec + kMarginSec), kitchen::kStationBurnt) << c.name;
        } else {
            // At 30 s a dosa or vada would have been burnt for more than 16 s.
            EXPECT_EQ(stateAt(30), kitchen::kStationCooked) << c.name;
        }
    }
}

TEST_F(KitchenSession, ADosaTakenWithinItsCountdownNeverBurns) {
    enterKitchen(1);
    const int p = cookFried(0);
    ASSERT_EQ(p, 0);
    // Eight of the ten seconds before burning, so the dosa is taken while its countdown is still
    // running.
    waitSec(8);
    tap(station(0, 0).hitPicture());
    EXPECT_EQ(kitchen()->plateSlot(0, 0)->getTag(), kitchen::friedCode(0));
    EXPECT_TRUE(station(0, 0).isFree());
    // Runs well past the moment at which the dosa would have burnt; a countdown left going on the
    // emptied pan would make the sound and cost a star.
    waitSec(12);
    EXPECT_EQ(played("L18_food burn.mp3", 0), 0);
    EXPECT_EQ(kitchen()->starsLeft(), 3);
}

struct BurnCase {
    int kind;
    int stateAfter;  // the pan's state once thrown away
    int starsLeft;
};

// Runs the same steps for a dosa and a vada, which differ in the state their pan is left in and in
// the stars lost.
class KitchenBurnTest : public KitchenSession, public testing::WithParamInterface<BurnCase> {};

TEST_P(KitchenBurnTest, BurntFoodGoesOnASecondQuickTapAndOnlyADosaCostsAStar) {
    const BurnCase& c = GetParam();
    enterKitchen(1);
    tap(kitchen()->source(static_cast<FoodKind>(c.kind)));
    waitSec(kBurntSec);
    ASSERT_EQ(station(c.kind, 0).state(), kitchen::kStationBurnt);
    EXPECT_EQ(played("L18_food burn.mp3", 0), 1);
    tap(station(c.kind, 0).hitPicture());
    // Half a second between the taps still counts as quick; the slow case below waits 1.2 s.
    waitSec(0.5);
    EXPECT_EQ(station(c.kind, 0).state(), kitchen::kStationBurnt) << "one tap does nothing visible";
    EXPECT_EQ(played("dustbin throw.mp3", 0), 0);
    tap(station(c.kind, 0).hitPicture());
    EXPECT_EQ(played("dustbin throw.mp3", 0), 1);
    EXPECT_EQ(station(c.kind, 0).state(), c.stateAfter);
    // The state differs by kind at this point, yet either pan can take new batter.
    EXPECT_TRUE(station(c.kind, 0).isFree());
    EXPECT_EQ(kitchen()->starsLeft(), c.starsLeft);
}

// A dosa pan ends as thrown away and the level drops from 3 stars to 2; a vada pan goes back to
// idle and keeps all 3.
INSTANTIATE_TEST_SUITE_P(Kinds, KitchenBurnTest,
                         testing::Values(BurnCase{0, kitchen::kStationThrownAway, 2},
                                         BurnCase{1, kitchen::kStationIdle, 3}),
                         [](const testing::TestParamInfo<BurnCase>& i) { return i.param.kind == 0 ? "Dosa" : "Vada"; });

TEST_F(KitchenSession, TwoSlowTapsOnBurntFoodThrowNothingAway) {
    enterKitchen(1);
    tap(kitchen()->source(FoodKind::Dosa));
    waitSec(kBurntSec);
    tap(station(0, 0).hitPicture());
    // Longer than the time allowed between the two taps, so they do not count as a pair.
    waitSec(1.2);
    tap(station(0, 0).hitPicture());
    EXPECT_EQ(station(0, 0).state(), kitchen::kStationBurnt);
    EXPECT_EQ(played("dustbin throw.mp3", 0), 0);
}

TEST_F(KitchenSession, BurntDosaPan0ThenPlate0ThrowsThePlateAway) {
    CookingServing* k = enterKitchen(1);
    // Both are started together; at 3.6 s the vada moves to plate 0 while the dosa is left to
    // burn.
    tap(k->source(FoodKind::Vada));
    tap(k->source(FoodKind::Dosa));
    waitSec(kCookedSec);
    tap(station(1, 0).hitPicture());
    ASSERT_EQ(k->plateSlot(0, 0)->getTag(), kitchen::friedCode(1));
    // The remaining ten seconds, which bring the total since the batter to 13.6 s.
    waitSec(kBurntSec - kCookedSec);
    ASSERT_EQ(station(0, 0).state(), kitchen::kStationBurnt);
    // One tap on the burnt pan and one on the plate with the same index act together as a double
    // tap, and what is tapped last is thrown away.
    tap(station(0, 0).hitPicture());
    tap(kitchen()->plate(0));
    EXPECT_EQ(played("dustbin throw.mp3", 0), 1);
    EXPECT_FALSE(kitchen()->plateSlot(0, 0)->isVisible());
    EXPECT_EQ(kitchen()->plateSlot(0, 0)->getTag(), kitchen::kNoDish);
    EXPECT_EQ(station(0, 0).state(), kitchen::kStationBurnt) << "the dosa stays";
    // Two of the three stars are gone although the dosa is still in its pan: its star was lost by
    // burning, not by being thrown away.
    EXPECT_EQ(kitchen()->starsLeft(), 1) << "the burnt dosa and the plate";
    waitSec(0.6);
    EXPECT_FLOAT_EQ(kitchen()->plate(0)->getScaleX(), 1.f) << "the plate is back";
}

TEST_F(KitchenSession, SambharNeedsAFriedItemAndASweetNeedsSambhar) {
    CookingServing* k = enterKitchen(1);
    // The plates are still empty, so neither tap may add anything; the missing sound shows it.
    tap(k->sambharPot(0));
    tap(k->sweetTray(0));
    EXPECT_EQ(played("donut cream bowl add.mp3", 0), 0);
    const int p = cookFried(2);
    ASSERT_GE(p, 0);
    tap(station(2, p).hitPicture());
    // The plate holds idlis but no sambhar yet, so its sweet slot stays hidden. Slot 0 is the
    // fried or steamed item, 1 the sambhar and 2 the sweet.
    tap(kitchen()->sweetTray(1));
    EXPECT_FALSE(kitchen()->plateSlot(0, 2)->isVisible());
    tap(kitchen()->sambharPot(1));
    // The same tap as before is accepted now that the sambhar is on the plate.
    tap(kitchen()->sweetTray(1));
    EXPECT_EQ(kitchen()->plateSlot(0, 1)->getTag(), kitchen::sambharCode(1));
    EXPECT_EQ(kitchen()->plateSlot(0, 1)->getFileName(), "ServeSambhar_1.png");
    EXPECT_EQ(kitchen()->plateSlot(0, 2)->getTag(), kitchen::sweetCode(1));
}

TEST_F(KitchenSession, WithEveryPlateHoldingFoodACookedDishStaysOnItsStation) {
    CookingServing* k = enterKitchen(1);
    // Fills both dosa pans, both vada pans and the steamer, one dish more than there are plates.
    for (FoodKind kind : {FoodKind::Dosa, FoodKind::Dosa, FoodKind::Vada, FoodKind::Vada, FoodKind::Idli}) {
        tap(k->source(kind));
    }
    waitSec(kCookedSec);
    for (int kind = 0; kind < 2; ++kind) {
        for (int p = 0; p < 2; ++p) tap(station(kind, p).hitPicture());
    }
    // Makes sure that no plate is left empty, or the idlis would have somewhere to go.
    for (int l = 0; l < kitchen::kPlates; ++l) ASSERT_NE(k->plateSlot(l, 0)->getTag(), kitchen::kNoDish) << l;
    tap(station(2, 0).hitPicture());
    EXPECT_EQ(station(2, 0).state(), kitchen::kStationCooked);
    EXPECT_EQ(station(2, 0).food[1]->getOpacity(), 255) << "the idlis stay in the steamer";
}

TEST_F(KitchenSession, WithNoCustomerWaitingForChutneyTheBowlOnlyWobbles) {
    CookingServing* k = enterKitchen(1);
    const eng::Vec2 home = k->coconutBowl()->getPosition();
    // Nobody sits down before 1.5 s, so at this point no customer can be waiting for chutney.
    tap(k->coconutBowl());
    waitSec(0.3);
    // In a real serve the bowl would leave its place; full opacity and the old position show that
    // it did not.
    EXPECT_EQ(k->coconutBowl()->getOpacity(), 255);
    EXPECT_EQ(k->coconutBowl()->getPosition(), home);
    EXPECT_EQ(played("TapButton63.mp3", 0), 1);
}

TEST_F(KitchenSession, AfterTheBackButtonNothingIsHandledAndTheTimersStandStill) {
    CookingServing* k = enterKitchen(1);
    tap(k->source(FoodKind::Idli));
    // Stops halfway through the cooking, where the gauge is moving and a timer that kept running
    // would show.
    waitSec(2);
    const float cooking = station(2, 0).timer->getPercentage();
    const std::string clock = k->clockLabel()->getString();
    tap(k->backButton());
    // Taken after the back button, so sounds made earlier do not count.
    const double t0 = now();
    tap(k->source(FoodKind::Dosa));
    waitSec(0.3);
    EXPECT_EQ(played("TapButton63.mp3", t0), 0);
    EXPECT_FLOAT_EQ(station(2, 0).timer->getPercentage(), cooking);
    EXPECT_EQ(kitchen()->clockLabel()->getString(), clock);
    EXPECT_TRUE(waitFor("LoadingScreen", 1.0));
    EXPECT_TRUE(waitFor("LevelScreen_Cooking", 6.0));
}

// ---- whole levels

// Players of whole levels, one step at a time until the level is over.
class KitchenBotTest : public KitchenSession {
public:
    // Public because the tests hand &KitchenBotTest::serveOne to play(), and C++ does not let a
    // derived class form such a pointer to a protected member of its base.
    void serveOne() { cook.serveOne(); }
    // One bad step: the right dish with the other sambhar, so no plate is ever taken.
    void serveWrong() {
        // Handles the first waiting customer found and then stops, so one step makes at most one
        // plate.
        for (int s = 0; s < 2; ++s) {
            if (!waitsForPlate(s)) continue;
            const Order o = orderOf(s);
            const int plate = buildPlate(o.fried, 1 - o.sambhar, o.sweet);
            if (plate >= 0) tap(kitchen()->plate(plate));
            break;
        }
        // Time passes even when nobody waits or no plate could be built, so repeated steps always
        // reach the end of the clock.
        waitSec(0.5);
    }
    // The result board over the kitchen; null when none shows.
    const WellDonePopup* resultBoard() const {
        // The board is added as a direct child of the kitchen, which keeps owning it; the pointer
        // returned is for reading and tapping.
        for (const eng::Node* n : kitchen()->getChildren()) {
            if (auto* p = dynamic_cast<const WellDonePopup*>(n)) return p;
        }
        return nullptr;
    }
    void play(void (KitchenBotTest::*step)()) {
        // The limit on steps stops a level that does not end from hanging the run; the tests check
        // levelOver() afterwards.
        for (int steps = 0; steps < 2000 && !kitchen()->levelOver(); ++steps) (this->*step)();
    }
};

TEST_F(KitchenBotTest, AGoodPlayerServesEveryCustomerInTimeWinsAndIsPaidEvenWhenLeavingAtOnce) {
    const int balance = settings().value("collectStar", -1);
    enterKitchen(seedForTarget(8));
    const double t0 = now();
    play(&KitchenBotTest::serveOne);
    EXPECT_TRUE(kitchen()->levelOver());
    EXPECT_EQ(kitchen()->servedCount(), 8);
    // The clock of 8 customers starts from 96 s and lasts 95 s as 1:00 is skipped, so finishing in
    // under 94 s means winning by serving.
    EXPECT_LT(now() - t0, 8 * 12 - 2) << "before the clock ran out";
    EXPECT_EQ(kitchen()->starsLeft(), 3);
    const WellDonePopup* result = resultBoard();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->board()->getFileName(), "LevelCompletePopup.png");
    // The next button the moment the board has popped up, with every star still to fly.
    waitSec(0.65);
    tap(result->nextButton());
    ASSERT_TRUE(waitFor("LoadingScreen", 2.0));
    // Read while the loading screen is up, so the result must be stored by the time the player has
    // left.
    EXPECT_EQ(settings().value("levelStar_1", -1), 3);
    EXPECT_EQ(settings().value("reachLevel", -1), 2);
    EXPECT_EQ(settings().value("collectStar", -1), balance + 3);
    ASSERT_TRUE(waitFor("CookingServing", 6.0));
    EXPECT_EQ(kitchen()->levelLabel()->getString(), "2");
}

TEST_F(KitchenBotTest, TheLastTwoCustomersCountedInOneCheckWinAndThePanelStopsAtTheTarget) {
    enterKitchen(seedForTarget(5));
    // One customer at a time, each served before the next step, up to one short of the target.
    while (kitchen()->servedCount() < 4 && !kitchen()->levelOver()) {
        serveOne();
        // Lets the plate arrive and the customer be counted before the loop looks at the count
        // again.
        waitSec(1.2);
    }
    ASSERT_EQ(kitchen()->servedCount(), 4);
    // Gives the last two customers up to 600 frames to sit down, one frame at a time, so the test
    // goes on as soon as both wait.
    for (int frame = 0; frame < 10 * 60 && !(waitsForPlate(0) && waitsForPlate(1)); ++frame) session->frames(1);
    ASSERT_TRUE(waitsForPlate(0) && waitsForPlate(1));
    const auto wantsChutney = [this] {
        for (int s = 0; s < 2; ++s) {
            for (const eng::Sprite* icon : kitchen()->seat(s).icons) {
                // A chutney icon at full opacity is one that has not been served yet.
                if (icon->getTag() == kitchen::kCoconutCode && icon->getOpacity() == 255) return true;
            }
        }
        return false;
    };
    // One bowl may be needed for each seat, so at most two flights. With the chutney delivered
    // first, the plates alone complete both orders.
    for (int flights = 0; flights < 2 && wantsChutney(); ++flights) {
        tap(kitchen()->coconutBowl());
        waitSec(2);
    }
    ASSERT_FALSE(wantsChutney());
    std::vector<int> plates;
    // Both plates are finished before either is sent, since building the second one takes time.
    for (int s = 0; s < 2; ++s) {
        const Order o = orderOf(s);
        plates.push_back(buildPlate(o.fried, o.sambhar, o.sweet));
        ASSERT_GE(plates.back(), 0);
    }
    // Both plates leave in the same frame, so both customers are counted before the next check.
    std::string taps;
    for (int plate : plates) {
        const eng::Rect box = worldBox(kitchen()->plate(plate));
        const std::string at = std::to_string(box.getMidX()) + " " + std::to_string(box.getMidY());
        taps += "down " + at + "\nup " + at + "\n";
    }
    // All four touches go out in one command text, which puts both taps in the same frame.
    ok(taps);
    waitSec(1.2);
    // The count itself passes the target, 4 + 2 = 6 of 5, while the panel stops at 5/5.
    EXPECT_EQ(kitchen()->servedCount(), 6);
    EXPECT_EQ(kitchen()->servedLabel()->getString(), "5/5");
    waitSec(2.1);
    EXPECT_TRUE(kitchen()->levelOver()) << "won two seconds after the target, not when the clock runs out";
    const WellDonePopup* result = resultBoard();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->board()->getFileName(), "LevelCompletePopup.png");
}

TEST_F(KitchenBotTest, APlayerWhoMixesUpTheSambharServesNobodyLosesAndStoresNothing) {
    // The whole settings are kept for comparison, so a change to any stored value shows and not
    // just to the level and stars.
    const json before = settings();
    enterKitchen(seedForTarget(5));
    play(&KitchenBotTest::serveWrong);
    EXPECT_TRUE(kitchen()->levelOver());
    EXPECT_EQ(kitchen()->servedCount(), 0);
    EXPECT_EQ(kitchen()->clockLabel()->getString(), "00:00");
    // The clock of 5 customers lasts 59 s, and the first two give up at 52 s and 53.5 s: 3 - 2
    // leaves at most one star.
    EXPECT_LE(kitchen()->starsLeft(), 1);
    const WellDonePopup* result = resultBoard();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->board()->getFileName(), "LevelTryAgainPopup.png");
    // A won level is stored once the board has popped up, so the wait gives a wrong write time to
    // happen.
    waitSec(3);
    EXPECT_EQ(settings(), before);
}

}  // namespace
