// Drawn controls where the player can use them: the map card's Play button inside the card's
// start area.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using Rgba = const uint8_t*;  // one straight RGBA8 pixel

struct Window {
    const char* name;
    int w, h;  // pixels
};
constexpr Window kAllWindows[] = {{"tablet", 768, 1024}, {"landscape", 1024, 768}, {"phone", 1080, 1920}};

eng::Rect boxOf(const json& node) {
    const json& b = node["box"];
    return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}

eng::Rect grown(const eng::Rect& r, float by) {
    return {r.getMinX() - by, r.getMinY() - by, r.size.width + 2 * by, r.size.height + 2 * by};
}

// The smallest rectangle holding every pixel of the picture that `ink` accepts, in the picture's
// own points with the origin at its lower left (as a node's content); empty when none does.
eng::Rect inkBox(const std::string& picture, bool (*ink)(Rgba)) {
    const eng::Texture* t = eng::TextureCache::get().load(picture);
    int minX = t->width(), maxX = -1, minRow = t->height(), maxRow = -1;
    for (int row = 0; row < t->height(); ++row) {
        for (int x = 0; x < t->width(); ++x) {
            if (!ink(&t->rgba()[static_cast<size_t>((row * t->width() + x) * 4)])) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minRow = std::min(minRow, row), maxRow = std::max(maxRow, row);
        }
    }
    if (maxX < 0) return {};
    return {float(minX), float(t->height() - 1 - maxRow), float(maxX - minX + 1), float(maxRow - minRow + 1)};
}

// Where a rectangle of an unrotated sprite's picture lands in design points, from the sprite's box.
eng::Rect onScreen(const json& sprite, const eng::Rect& inPicture) {
    const eng::Rect box = boxOf(sprite);
    const float sx = box.size.width / sprite["w"].get<float>(), sy = box.size.height / sprite["h"].get<float>();
    return {box.getMinX() + inPicture.getMinX() * sx, box.getMinY() + inPicture.getMinY() * sy,
            inPicture.size.width * sx, inPicture.size.height * sy};
}

// The Play button's green, told apart from the living room card's teal and from gold blended on it.
bool playGreen(Rgba p) { return p[3] > 200 && p[1] > p[0] + 60 && p[1] > p[2] + 60; }
class DrawnControlsTest : public GameSession {
protected:
    void launchIn(const Window& win) {
        host::Options opts;
        opts.windowWidthPx = win.w;
        opts.windowHeightPx = win.h;
        launchFresh(opts);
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
        arrive(SCENE_LEVELS);
        const eng::Rect button = grown(onScreen(node("BigLevel1.png"), inkBox("BigLevel1.png", playGreen)), kPlayMarginPt);
        ASSERT_GT(button.size.width, 100.f) << "the card draws a Play button";
        const eng::Vec2 spots[] = {{button.getMidX(), button.getMidY()},
                                   {button.getMinX(), button.getMinY()}, {button.getMaxX(), button.getMinY()},
                                   {button.getMinX(), button.getMaxY()}, {button.getMaxX(), button.getMaxY()}};
        for (const eng::Vec2& p : spots) {
            whichLevel = 0;
            arrive(SCENE_LEVELS);
            tapAt(p.x, p.y);
            const json g = globals();
            EXPECT_TRUE(g["keyBackPopupAction"] == 10 && g["whichLevel"] == SCENE_ROOM_DECORATION)
                << win.name << ": a tap at " << p.x << ", " << p.y << " does not start the living room";
        }
    }
}

}  // namespace
}  // namespace gametest
