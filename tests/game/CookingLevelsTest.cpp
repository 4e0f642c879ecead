// The cooking level map: the page the reached level picks, its locks and earned stars, the star
// balance, and where its taps lead.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/cooking/LevelScreen_Cooking.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// Each test starts from a launched game. show() stores the reached level and then enters the map,
// so the page, locks and stars are checked as built from those settings. The helpers take a
// button's index on the page, counted from 0, and not its level: on the second page index 0 is
// level 21.
class CookingLevelsTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch();
        ok("set isTrakingPermissionShown bool true");
    }
    // The map for a reached level, with the extra keys set first.
    LevelScreen_Cooking* show(int reached, const std::string& keys = "") {
        // The settings go out as one text with a command on each line; without extra keys no
        // newline is added, so no empty command follows.
        ok("set reachLevel int " + std::to_string(reached) + (keys.empty() ? "" : "\n" + keys));
        enter(SCENE_COOKING_LEVELS);
        return screen<LevelScreen_Cooking>();
    }
    static std::string number(const LevelScreen_Cooking* map, int i) {
        // The level number is a label among the button's children, next to pictures, so it is
        // picked by type. A button without a label gives an empty string, which matches no
        // expected number.
        for (eng::Node* child : map->levelButton(i)->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
        }
        return "";
    }
    void tapButton(const LevelScreen_Cooking* map, int i) {
        const eng::Sprite* b = map->levelButton(i);
        // The button's position is relative to its parent, while the tap needs a point on the
        // whole screen.
        const eng::Vec2 p = b->getParent()->convertToWorldSpace(b->getPosition());
        tapAt(p.x, p.y);
    }
};

TEST_F(CookingLevelsTest, TheReachedLevelPicksThePageAndOpensItAndThoseBeforeIt) {
    struct Case {
        int reached;
        int first;     // the first button's level
        int unlocked;  // buttons open from the first
    };
    // Pages hold 20 levels: 20 is the last on the page that starts at 1, and 21 opens the next
    // with one button unlocked. Level 35 leaves 35 - 21 + 1 = 15 open. Level 0 counts as 1, and
    // the largest int acts like 99999: its page starts at 99981 and 19 buttons are open.
    for (const Case& c : {Case{1, 1, 1}, Case{20, 1, 20}, Case{21, 21, 1}, Case{35, 21, 15}, Case{0, 1, 1},
                          Case{2147483647, 99981, 19}}) {
        SCOPED_TRACE(c.reached);
        const LevelScreen_Cooking* map = show(c.reached);
        for (int i = 0; i < LevelScreen_Cooking::kPageLevels; ++i) {
            EXPECT_EQ(number(map, i), std::to_string(c.first + i));
            EXPECT_EQ(map->lock(i)->isVisible(), i >= c.unlocked) << "button " << i;
        }
    }
}

TEST_F(CookingLevelsTest, OpenLevelsShowTheirEarnedStarsTopStarFirst) {
    // Level 5 holds stars but lies past the reached level 4: it shows none.
    const LevelScreen_Cooking* map =
        show(4, "set levelStar_1 int 3\nset levelStar_2 int 1\nset levelStar_3 int 0\nset levelStar_5 int 3");
    // One row for each of levels 1 to 5, with the top star first. One earned star lights the top
    // one; a stored 0 and a level with nothing stored both show none.
    const std::vector<std::vector<bool>> shown = {
        {true, true, true}, {true, false, false}, {false, false, false}, {false, false, false}, {false, false, false}};
    for (int i = 0; i < 5; ++i) {
        for (int k = 0; k < LevelScreen_Cooking::kStarsPerLevel; ++k) {
            EXPECT_EQ(map->star(i, k)->isVisible(), shown[static_cast<size_t>(i)][static_cast<size_t>(k)])
                << i << "," << k;
        }
    }
    EXPECT_EQ(map->star(0, 0)->getScaleX(), 1.f);
    EXPECT_EQ(map->star(0, 1)->getScaleX(), 0.75f);
    EXPECT_EQ(map->star(0, 2)->getScaleX(), 0.75f);
    // World y grows upward, so the larger y is the higher star.
    EXPECT_GT(map->star(0, 0)->getPosition().y, map->star(0, 1)->getPosition().y);
}

TEST_F(CookingLevelsTest, TheBalanceShowsOnTheSmallStarPanelShrunkWhenWide) {
    const LevelScreen_Cooking* map = show(1, "set collectStar int 123456789");
    eng::Label* balance = map->balanceLabel();
    EXPECT_EQ(balance->getString(), "123456789");
    // The width is measured inside the panel, before the panel's own 0.65 scale. Nine digits are
    // wide enough to make the label shrink to 160.
    EXPECT_NEAR(balance->getContentSize().width * balance->getScaleX(), 160.f, 0.01);
    EXPECT_EQ(balance->getParent()->getScaleX(), 0.65f);
}

TEST_F(CookingLevelsTest, AnOpenLevelStartsTheKitchenAfterAThirdOfASecondAndASecondTapDoesNothing) {
    const LevelScreen_Cooking* map = show(3);
    const double start = now();
    tapButton(map, 0);  // an earlier level: the kitchen plays the reached one all the same
    waitSec(0.1);
    // Both taps fall inside the delay after the first one. Neither may add a sound or a second
    // scene change, which the counts of one and zero below confirm.
    tapButton(map, 2);
    tapPicture("setting_Menu.png");
    waitSec(0.1);
    EXPECT_TRUE(events("scene", "replace", start).empty()) << "0.25 s after the tap";
    // This wait carries the time from about 0.25 s to 0.35 s after the first tap, across the third
    // of a second at which the scene changes.
    waitSec(0.1);
    const std::vector<json> replaced = events("scene", "replace", start);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]["class"], "LoadingScreen");
    EXPECT_EQ(replaced[0]["fade"], 0);
    EXPECT_EQ(effectsPlayed("common tap.mp3", start).size(), 1u);
    EXPECT_EQ(effectsPlayed("buttonup.mp3", start).size(), 0u);
    EXPECT_TRUE(waitFor("CookingServing"));
    EXPECT_TRUE(hostCalls("ShowFullScreenAd", start).empty());
}

TEST_F(CookingLevelsTest, ALockedLevelAndTheBackKeyDoNothing) {
    const LevelScreen_Cooking* map = show(2);
    const double start = now();
    // With level 2 reached, buttons 0 and 1 are open: index 2 is the first locked button and 19
    // the last on the page.
    tapButton(map, 2);
    tapButton(map, 19);
    ok("back");
    // A full second outlasts the delay of an accepted tap, so a scene change that was merely late
    // would still be caught.
    waitSec(1.0);
    EXPECT_TRUE(events("scene", "replace", start).empty());
    EXPECT_TRUE(effectsPlayed("common tap.mp3", start).empty());
    EXPECT_EQ(running(), "LevelScreen_Cooking");
}

TEST_F(CookingLevelsTest, TheBackButtonLeadsToTheActivityMapAndShutsTheLevels) {
    const LevelScreen_Cooking* map = show(2);
    const double start = now();
    tapPicture("setting_Menu.png");
    // Level 1 is open, so this tap would start the kitchen had the back button not been pressed
    // first.
    tapButton(map, 0);
    waitSec(0.5);
    EXPECT_TRUE(effectsPlayed("common tap.mp3", start).empty());
    const std::vector<json> replaced = events("scene", "replace", start);
    ASSERT_EQ(replaced.size(), 1u);
    // The way back fades, unlike the start of a level, which is replaced with fade 0.
    EXPECT_EQ(replaced[0]["fade"], 1);
    EXPECT_TRUE(waitFor("LevelScreen"));
}

TEST_F(CookingLevelsTest, InEveryWindowThePageLiesClearOfTheTitleTheBackButtonAndTheStarPanel) {
    for (const Window& win : kAllWindows) {
        SCOPED_TRACE(win.name);
        launch(windowed(win));
        // Three stars everywhere: each button shows its full height.
        std::string keys;
        for (int level = 1; level <= 20; ++level) keys += "set levelStar_" + std::to_string(level) + " int 3\n";
        // Reaching level 20 keeps the first page up with each of its buttons open; a locked level
        // would hide its stars and make the measured box too low.
        const LevelScreen_Cooking* map = show(20, keys);
        const std::vector<eng::Rect> others = {worldBox(map->backButton()), worldBox(map->balanceLabel()->getParent()),
                                               boxOf(node("CookingLS_Text.png"))};
        for (int i = 0; i < LevelScreen_Cooking::kPageLevels; ++i) {
            // The button and its top star, the highest of the three.
            const eng::Rect b = worldBox(map->levelButton(i)), top = worldBox(map->star(i, 0));
            // The box runs from the button's bottom edge to the top edge of its top star, at the
            // button's width.
            const eng::Rect page(b.getMinX(), b.getMinY(), b.size.width, top.getMaxY() - b.getMinY());
            EXPECT_TRUE(inside(page, designArea(win))) << "button " << i << " " << str(page);
            for (const eng::Rect& other : others) {
                EXPECT_FALSE(page.intersectsRect(other))
                    << "button " << i << " " << str(page) << " meets " << str(other);
            }
        }
    }
}

}  // namespace
}  // namespace gametest
