// Drawn controls where the player can use them: the map card's Play button inside the card's
// start area, the studio's item icons clear of the page arrows and of each other, the title
// screen's and the studio's corner pictures inside a portrait screen, and the rate popup's close
// button clear of the heading drawn on the board.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// The board's vermilion heading letters (227, 66, 52), told apart from its gold and maroon.
bool headingRed(Rgba p) {
    return p[3] > 200 && std::abs(p[0] - 227) < 30 && std::abs(p[1] - 66) < 30 && std::abs(p[2] - 52) < 30;
}

class DrawnControlsTest : public GameSession {
protected:
    void launchIn(const Window& win) {
        launchFresh(windowed(win));
        ASSERT_TRUE(waitFor("MainScreen"));
    }
};

// A finger a little off the drawn button still starts the level.
constexpr float kPlayMarginPt = 10.f;

TEST_F(DrawnControlsTest, TheMapCardsPlayButtonStartsItsLevelAllOver) {
    for (const Window& win : kAllWindows) {
        launchIn(win);
        ok("set isRateNever bool true");  // no rate popup over the map on every fifth visit
        whichLevel = 0;
        enter(SCENE_LEVELS);
        const eng::Rect button =
            grown(onScreen(node("BigLevel1.png"), inkBox("BigLevel1.png", playGreen)), kPlayMarginPt);
        ASSERT_GT(button.size.width, 60.f) << "the card draws a Play button";
        const eng::Vec2 spots[] = {{button.getMidX(), button.getMidY()},
                                   {button.getMinX(), button.getMinY()},
                                   {button.getMaxX(), button.getMinY()},
                                   {button.getMinX(), button.getMaxY()},
                                   {button.getMaxX(), button.getMaxY()}};
        for (const eng::Vec2& p : spots) {
            whichLevel = 0;
            enter(SCENE_LEVELS);
            tapAt(p.x, p.y);
            const json g = globals();
            EXPECT_TRUE(g["keyBackPopupAction"] == 10 && g["whichLevel"] == SCENE_ROOM_DECORATION)
                << win.name << ": a tap at " << p.x << ", " << p.y << " does not start the living room";
        }
    }
}

// Boxes of shown item icons and of what they carry (the lock badges) stand this far apart from the
// page arrows and from each other.
constexpr float kItemClearPt = 4.f;

// The item icon boxes of the tool that show, each with its visible children's boxes.
std::vector<std::vector<eng::Rect>> shownItems(const json& root, int tool) {
    std::vector<std::vector<eng::Rect>> out;
    for (int n = 1; n <= 10; ++n) {
        const std::string picture = "MV_panelItem_" + std::to_string(tool) + "_" + std::to_string(n) + ".png";
        const json* icon = hosttest::findNode(root, "picture", picture);
        if (!icon || (*icon)["sx"].get<float>() <= 0.f) continue;
        std::vector<eng::Rect> parts = {boxOf(*icon)};
        for (const json& child : (*icon)["children"]) {
            if (child["visible"].get<bool>() && child["opacity"].get<int>() > 0) parts.push_back(boxOf(child));
        }
        out.push_back(parts);
    }
    return out;
}

TEST_F(DrawnControlsTest, MakeupItemIconsClearThePageArrowsAndEachOther) {
    launchIn(kPortraitWindows[0]);
    enter(SCENE_MAKEUP);
    waitSec(1.05);
    int pagesSeen = 0;
    for (int tool = 1; tool <= 11; ++tool) {
        if (tool % 2 == 1 && tool > 1) {
            tapAt(718, 140);  // the next tool page, in the tablet window
            waitSec(0.45);
        }
        tapPicture("MV_panel_tools_" + std::to_string(tool) + ".png");
        waitSec(1.05);
        for (int page = 0;; ++page) {
            waitSec(0.9);  // the page's icons grow in with an overshoot
            const json r = root();
            std::vector<const json*> nexts;
            findAll(r, "picture", "Panel_next.png", nexts);
            std::vector<const json*> arrows;
            for (const json* n : nexts) {
                if (std::abs(std::abs((*n)["rot"].get<float>()) - 90.f) < 1e-3f) arrows.push_back(n);
            }
            ASSERT_EQ(arrows.size(), 2u);
            const std::vector<std::vector<eng::Rect>> items = shownItems(r, tool);
            ASSERT_FALSE(items.empty()) << "tool " << tool << " page " << page;
            ++pagesSeen;
            for (size_t i = 0; i < items.size(); ++i) {
                for (const eng::Rect& part : items[i]) {
                    const eng::Rect clear = grown(part, kItemClearPt);
                    for (const json* a : arrows) {
                        EXPECT_FALSE(clear.intersectsRect(boxOf(*a)))
                            << "tool " << tool << " page " << page << " item box " << str(part) << " arrow "
                            << str(boxOf(*a));
                    }
                    for (size_t k = i + 1; k < items.size(); ++k) {
                        EXPECT_FALSE(clear.intersectsRect(items[k][0])) << "tool " << tool << " page " << page;
                    }
                }
            }
            const json* nextPage = (*arrows[0])["wy"] < (*arrows[1])["wy"] ? arrows[0] : arrows[1];
            if ((*nextPage)["opacity"] != 255) break;
            tapAt((*nextPage)["wx"].get<float>(), (*nextPage)["wy"].get<float>());
        }
    }
    EXPECT_EQ(pagesSeen, 10 * 4 + 5) << "four pages of three for ten tools, five of two for the long necklaces";
}

struct CornerCase {
    SceneId sceneId;
    const char* picture;
    bool muteFirst;  // the sound button is tapped first, so it shows its other picture
};

TEST_F(DrawnControlsTest, CornerPicturesLieInsideAPortraitScreen) {
    const CornerCase cases[] = {{SCENE_MAIN, "MS_Title.png", false},
                                {SCENE_MAIN, "Sound-On.png", false},
                                {SCENE_MAIN, "Sound-OFF.png", true},
                                {SCENE_MAKEUP, "CookIcon.png", false}};
    for (const Window& win : kPortraitWindows) {
        for (const CornerCase& c : cases) {
            launchIn(win);
            enter(c.sceneId);
            if (c.muteFirst) {
                tapPicture("Sound-On.png");
                waitSec(0.5);  // its tap bounce
            }
            const eng::Rect box = boxOf(node(c.picture));
            EXPECT_TRUE(inside(box, {0, 0, 768, 1024})) << win.name << " " << c.picture << " " << str(box);
        }
    }
}

// The close button's box and the heading's letters keep this far apart.
constexpr float kHeadingClearPt = 6.f;

TEST_F(DrawnControlsTest, TheRatePopupsCloseButtonLeavesItsHeadingWhole) {
    for (const Window& win : kAllWindows) {
        launchIn(win);
        ok("set userEnterInGameCount int 4");
        enter(SCENE_MAIN);
        waitSec(1.2);  // the board slides in
        const eng::Rect heading = onScreen(node("RateusPopup.png"), inkBox("RateusPopup.png", headingRed));
        ASSERT_GT(heading.size.width, 200.f) << "the board draws its heading";
        const eng::Rect close = boxOf(node("CloseBtn.png"));
        EXPECT_FALSE(grown(heading, kHeadingClearPt).intersectsRect(close))
            << win.name << " heading " << str(heading) << " close " << str(close);
    }
}

}  // namespace
}  // namespace gametest
