// Every scene the router knows runs for a few seconds headless without a warning or an error.
#include <tuple>

#include "engine/Director.h"
#include "game/app/LoadingScreen.h"
#include "game/app/PlaceholderScreen.h"
#include "game/app/Router.h"
#include "game/app/SceneId.h"
#include "tests/game/GameFixture.h"
#include "tests/game/SmokeCheck.h"

namespace gametest {
namespace {

constexpr SceneId kSceneIds[] = {SCENE_MAIN,        SCENE_ROOM_DECORATION, SCENE_MAKEUP,          SCENE_GAJRA,
                                 SCENE_DRESSUP,     SCENE_HAND_ORNAMENT,   SCENE_HAND_ORNAMENT_2, SCENE_MEN_DRESSUP,
                                 SCENE_PHOTO_SHOOT, SCENE_COOKING_LEVELS,  SCENE_COOKING,         SCENE_COMPETITION,
                                 SCENE_LEVELS};

class SmokeTest : public GameSession, public testing::WithParamInterface<std::tuple<SceneId, bool>> {};

TEST_P(SmokeTest, SceneRunsCleanly) {
    const auto [sceneId, landscape] = GetParam();
    host::Options opts;
    // Phone-shaped windows: the mirrored background bands are in view.
    opts.windowWidthPx = landscape ? 1920 : 1080;
    opts.windowHeightPx = landscape ? 1080 : 1920;
    launch(opts);
    ASSERT_TRUE(waitFor("MainScreen"));
    eng::Director::get().replaceScene(LoadingScreen::createScene(sceneId, Advert::None), 1.f);
    ASSERT_TRUE(waitFor(sceneClassForId(sceneId), 5));
    ok("wait 4\ntap 384 400\nwait 1\ntap 100 100\nwait 1");
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(session->frame(rgba, w, h));
    for (const json& e : warningsAndErrors(session->events())) {
        ADD_FAILURE() << sceneClassForId(sceneId) << ": " << e["level"] << ": " << e["text"];
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SmokeTest, testing::Combine(testing::ValuesIn(kSceneIds), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<SceneId, bool>>& test) {
                             return std::string(sceneClassForId(std::get<0>(test.param))) + "_" +
                                    std::to_string(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) ? "_landscape" : "_portrait");
                         });

using PlaceholderTest = GameSession;

// A screen not built yet (shown directly, so the test outlives the last unbuilt row) keeps its home button in view on
// every window shape: a kind B screen has no Back key, so the button is its only way out.
TEST_F(PlaceholderTest, HomeButtonInViewLeadsBackToTheMap) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1920, 1080}, Case{1080, 1920}, Case{1024, 768}, Case{768, 1024}}) {
        host::Options opts;
        opts.windowWidthPx = c.w;
        opts.windowHeightPx = c.h;
        launchFresh(opts);
        ASSERT_TRUE(waitFor("MainScreen"));
        eng::Director::get().replaceScene(PlaceholderScreen::createScene("Unbuilt", FrameKind::B));
        ASSERT_TRUE(waitFor("Unbuilt"));
        const json home = node("home.png");
        ASSERT_FALSE(home.is_null());
        const eng::Size design = eng::Director::get().getWinSize();
        const float x = home["box"][0], y = home["box"][1], bw = home["box"][2], bh = home["box"][3];
        EXPECT_TRUE(x >= 0 && y >= 0 && x + bw <= design.width && y + bh <= design.height)
            << c.w << "x" << c.h << ": box " << home["box"].dump();
        tapPicture("home.png");
        EXPECT_TRUE(waitFor("LevelScreen")) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace gametest
