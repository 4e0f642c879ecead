// What the player reads stands clear on the portrait windows (the tablet and the phone): the level
// result's balance beside the kitchen's top panel, each level number of the cooking map past its
// lock with the stars on its own tile, and the living room's hint hand on screen.
#include <string>
#include <vector>

#include "engine/Director.h"
#include "game/cooking/WellDonePopup.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class ReadableLayoutTest : public GameSession, public testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch(windowed(GetParam()));
        ok("set isTrakingPermissionShown bool true");
    }
    // The picture's visible pixels in design points, as the node shows them.
    static eng::Rect inkOf(const json& sprite) {
        return onScreen(sprite, inkBox(sprite["picture"].get<std::string>()));
    }
};

TEST_P(ReadableLayoutTest, TheResultsBalanceStandsClearOfTheKitchensTopPanel) {
    skipCookingTutorials();
    enter(SCENE_COOKING);
    runningScreen()->addChild(WellDonePopup::create(true, 3, 5, 5), 1000);
    waitSec(1.0);
    const json top = node("CookingTopPanel.png"), balance = node("StarPanel.png"),
               board = node("LevelCompletePopup.png");
    ASSERT_FALSE(top.is_null() || balance.is_null() || board.is_null());
    const eng::Rect shown = inkOf(balance);
    EXPECT_TRUE(inside(shown, designArea(GetParam()))) << str(shown);
    EXPECT_EQ(clipped(shown, inkOf(top)).size.width, 0.f) << str(shown) << " over " << str(inkOf(top));
    EXPECT_EQ(clipped(shown, inkOf(board)).size.width, 0.f) << str(shown) << " over " << str(inkOf(board));
}

TEST_P(ReadableLayoutTest, EveryLevelNumberShowsPastItsLockAndItsStarsSitOnItsTile) {
    ok("set reachLevel int 3\nset levelStar_1 int 3\nset levelStar_2 int 2");
    enter(SCENE_COOKING_LEVELS);
    std::vector<json> tiles = findEvery("picture", "CookingLS_LvlBtn.png");
    ASSERT_EQ(tiles.size(), 20u);
    int locks = 0, stars = 0;
    for (const json& tile : tiles) {
        const eng::Rect tileInk = inkOf(tile);
        eng::Rect number;
        for (const json& c : tile["children"]) {
            if (c.contains("text")) number = boxOf(c);
        }
        ASSERT_GT(number.size.width, 0.f);
        for (const json& c : tile["children"]) {
            if (!c.value("visible", false) || !c.contains("picture")) continue;
            const eng::Rect ink = inkOf(c);
            if (c["picture"] == "CookingLS_LvlBtnLock.png") {
                ++locks;
                EXPECT_EQ(clipped(ink, number).size.width, 0.f) << "a lock over " << str(number);
            } else {
                ++stars;
                EXPECT_TRUE(inside(ink, tileInk)) << "a star at " << str(ink) << " off its tile " << str(tileInk);
                EXPECT_EQ(clipped(ink, number).size.width, 0.f) << "a star over " << str(number);
            }
        }
    }
    EXPECT_EQ(locks, 17);
    EXPECT_EQ(stars, 5);
}

TEST_P(ReadableLayoutTest, TheRoomsHintHandPointsAtTheCookingButtonFromOnScreen) {
    enter(SCENE_ROOM_DECORATION);
    waitSec(1.38);  // the hand's pulse at its largest
    const json hand = node("Hand_Hint.png");
    ASSERT_FALSE(hand.is_null());
    const eng::Rect ink = inkOf(hand);
    EXPECT_TRUE(inside(ink, designArea(GetParam()))) << str(ink);
    EXPECT_TRUE(ink.intersectsRect(boxOf(node("DecoPlayBtn.png")))) << "the hand is away from its button";
}

INSTANTIATE_TEST_SUITE_P(Portrait, ReadableLayoutTest, testing::ValuesIn(kPortraitWindows),
                         [](const testing::TestParamInfo<Window>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gametest
