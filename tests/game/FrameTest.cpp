// The scene frame: touch points, holds at the level of each kind, the Back key and the host's
// Back key.
#include "engine/Director.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/Router.h"
#include "game/app/SceneFrame.h"
#include "game/app/SceneId.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// A screen that counts what reaches it.
class ProbeFrame : public SceneFrame {
public:
    ProbeFrame(FrameKind kind, Swallow swallow) : SceneFrame(kind, swallow, "ProbeFrame") {}
    bool init() override {
        if (!SceneFrame::init()) return false;
        registerTouch();
        return true;
    }
    bool onTouchesBegan(eng::Touch*) override {
        ++began;
        return true;
    }
    void onTouchesEnded(eng::Touch*) override { ++ended; }
    void onBackKey() override { ++backs; }
    int began = 0, ended = 0, backs = 0;
};

class FrameTest : public GameSession {
protected:
    ProbeFrame* showProbe(FrameKind kind, float scaleX = 1.f) {
        launchFresh();
        auto* probe = new ProbeFrame(kind, Swallow::No);
        probe->init();
        probe->setScaleX(scaleX);
        enter(wrapInScene(probe), "ProbeFrame");
        return probe;
    }
};

TEST_F(FrameTest, TouchPointIsInTheLayersOwnCoordinates) {
    ProbeFrame* probe = showProbe(FrameKind::A1, 0.5f);
    ok("down 500 300");
    // Scaled 0.5 about the centre x 384: screen x 500 is local 384 + (500 - 384) / 0.5.
    EXPECT_NEAR(probe->touchPoint().x, 616.f, 1e-3);
    EXPECT_NEAR(probe->touchPoint().y, 300.f, 1e-3);
    ok("move 400 200");
    EXPECT_NEAR(probe->touchPoint().x, 416.f, 1e-3);
    ok("up 450 250");
    EXPECT_NEAR(probe->touchPoint().x, 516.f, 1e-3);
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(probe->ended, 1);
}

struct HoldCase {
    FrameKind kind;
    bool holdsTouches;
    bool holdsBackWithTouches;  // the Back key is off too while touches are held
};

class HoldTest : public FrameTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, ASecondHoldReplacesTheFirst) {
    const HoldCase c = GetParam();
    ProbeFrame* probe = showProbe(c.kind);
    probe->HoldTouchOFF(1.f);
    ok("wait 0.5");
    probe->HoldTouchOFF(1.f);
    ok("wait 0.7\ntap 300 300\nback");
    // 1.2 s after the first hold: the first hold's end is gone, the second still holds.
    EXPECT_EQ(probe->began, c.holdsTouches ? 0 : 1);
    EXPECT_EQ(probe->backs, c.holdsBackWithTouches ? 0 : 1);
    ok("wait 0.35\ntap 300 300\nback");
    EXPECT_EQ(probe->began, c.holdsTouches ? 1 : 2);
    EXPECT_EQ(probe->backs, c.holdsBackWithTouches ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HoldTest,
                         testing::Values(HoldCase{FrameKind::A1, true, true}, HoldCase{FrameKind::A2, true, false},
                                         HoldCase{FrameKind::B, true, false}, HoldCase{FrameKind::C, false, false}));

TEST_F(FrameTest, BackKeyHoldOnlyForKindB) {
    for (FrameKind kind : {FrameKind::A1, FrameKind::A2, FrameKind::B, FrameKind::C}) {
        ProbeFrame* probe = showProbe(kind);
        probe->HoldKeyBackOFF(0.5f);
        ok("back\nwait 0.6\nback");
        EXPECT_EQ(probe->backs, kind == FrameKind::B ? 1 : 2) << static_cast<int>(kind);
    }
}

TEST_F(FrameTest, OnlyTheBackKeyCodeIsHandled) {
    ProbeFrame* probe = showProbe(FrameKind::B);
    for (int code : {0, 5, 7, 27}) eng::Director::get().getEventDispatcher().keyReleased(code);
    eng::Director::get().getEventDispatcher().keyPressed(6);
    EXPECT_EQ(probe->backs, 0);
    ok("back");
    EXPECT_EQ(probe->backs, 1);
}

TEST_F(FrameTest, AScreenLeavingDuringAHoldDoesNotLeaveInputOff) {
    ProbeFrame* probe = showProbe(FrameKind::A1);
    probe->HoldTouchOFF(5.f);
    eng::Director::get().replaceScene(LoadingScreen::createScene(SCENE_MAIN, Advert::None));
    ok("wait 0.1");
    EXPECT_TRUE(eng::Director::get().getEventDispatcher().isEnabled());
}

TEST_F(FrameTest, GateStaysShutForExactlyItsFade) {
    ProbeFrame* probe = showProbe(FrameKind::A1);
    closeGateFor(probe, 0.5f);
    EXPECT_FALSE(gateOpen(probe));
    ok("wait 0.48");
    EXPECT_FALSE(gateOpen(probe));
    ok("wait 0.05");
    EXPECT_TRUE(gateOpen(probe));
}

// Routes to a styling screen through the loading screen.
void goTo(SceneId sceneId) { eng::Director::get().replaceScene(LoadingScreen::createScene(sceneId, Advert::None)); }

using BackKeyTest = GameSession;

TEST_F(BackKeyTest, BackTwiceQuicklyOnAStylingScreenStartsOneChange) {
    launch();
    goTo(SCENE_MAKEUP);
    ASSERT_TRUE(waitFor("MakeupView"));
    const double t0 = now();
    ok("back\nback\nwait 0.1\nback");
    const std::vector<json> changes = events("scene", "replace", t0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["class"], "LoadingScreen");
    EXPECT_EQ(changes[0]["fade"], 1.0);
    EXPECT_TRUE(waitFor("LevelScreen", 5));
}

struct HostBackCase {
    int sceneId;         // where the player is (-1: the title screen)
    int action;          // keyBackPopupAction at the time
    const char* ending;  // the screen shown 4 s later; "" when the game ended
    size_t changes;      // scene changes the two quick presses start
};

class HostBackTest : public GameSession, public testing::WithParamInterface<HostBackCase> {};

TEST_P(HostBackTest, HostBackFollowsTheBackState) {
    const HostBackCase c = GetParam();
    launch();
    ASSERT_TRUE(waitFor("MainScreen"));
    if (c.sceneId >= 0) {
        goTo(static_cast<SceneId>(c.sceneId));
        ASSERT_TRUE(waitFor(sceneClassForId(static_cast<SceneId>(c.sceneId))));
    }
    keyBackPopupAction = c.action;
    const double t0 = now();
    ok("host-back\nhost-back");
    if (std::string(c.ending).empty()) {
        EXPECT_TRUE(session->ended());
        return;
    }
    EXPECT_FALSE(session->ended());
    ok("wait 0.5\nhost-back");
    EXPECT_EQ(events("scene", "replace", t0).size(), c.changes) << "presses during the fade start nothing";
    ok("wait 4");
    EXPECT_EQ(running(), c.ending);
}

INSTANTIATE_TEST_SUITE_P(States, HostBackTest,
                         testing::Values(HostBackCase{-1, -1, "", 0}, HostBackCase{SCENE_LEVELS, 0, "MainScreen", 1},
                                         HostBackCase{SCENE_MAKEUP, 10, "LevelScreen", 1},
                                         HostBackCase{SCENE_PHOTO_SHOOT, 10, "LevelScreen", 1},
                                         HostBackCase{SCENE_COOKING, 10, "CookingServing", 0},
                                         HostBackCase{SCENE_ROOM_DECORATION, 10, "LeavingRoomDecoration", 0}));

// A host Back while the map fades in is answered once the fade has ended: one change, to the title.
TEST_F(BackKeyTest, AHostBackDuringTheMapsFadeInTakesEffectOnceTheFadeEnds) {
    launch();
    ASSERT_TRUE(waitFor("MainScreen"));
    ok("set isRateNever bool true");
    goTo(SCENE_LEVELS);
    session->frames(1);
    for (int i = 0; i < 6 * 60 && !(running() == "LevelScreen" && session->dump()["transition"].get<bool>()); ++i) {
        session->frames(1);
    }
    ASSERT_EQ(running(), "LevelScreen");
    ASSERT_TRUE(session->dump()["transition"].get<bool>()) << "the map is fading in";
    ASSERT_EQ(keyBackPopupAction, 0);
    const double t0 = now();
    // The changes the presses start (the map's own replace is logged as its fade begins).
    const auto toLoading = [&] {
        std::vector<json> out;
        for (const json& e : events("scene", "replace", t0)) {
            if (e["class"] == "LoadingScreen") out.push_back(e);
        }
        return out.size();
    };
    ok("host-back\nwait 0.1\nhost-back");
    EXPECT_EQ(toLoading(), 0u) << "nothing changes while the map fades in";
    ok("wait 1");
    EXPECT_EQ(toLoading(), 1u) << "the presses during the fade start one change once it has ended";
    EXPECT_TRUE(waitFor("MainScreen", 5));
}

// Host Back pressed again and again while the loading screen to the title shows: the loading
// runs on to its end, and the title comes as soon as after one press.
TEST_F(BackKeyTest, HostBackWhileLoadingTowardsTheTitleStartsNoOtherLoading) {
    launch();
    ASSERT_TRUE(waitFor("MainScreen"));
    ok("set isRateNever bool true");
    goTo(SCENE_LEVELS);
    ASSERT_TRUE(waitFor("LevelScreen"));
    const double t0 = now();
    ok("host-back");
    ASSERT_TRUE(waitFor("LoadingScreen", 2));
    // Each press before the title is built (it takes the Back key for leaving the game).
    ok("host-back\nwait 0.3\nhost-back\nwait 0.3\nhost-back");
    std::vector<json> loadings;
    for (const json& e : events("scene", "replace", t0)) {
        if (e["class"] == "LoadingScreen") loadings.push_back(e);
    }
    EXPECT_EQ(loadings.size(), 1u) << "one press, one loading";
    EXPECT_TRUE(waitFor("MainScreen", 4.5 - (now() - t0))) << "the title within the time of one loading";
}

// Two launches in one process doing the same: the second one's press is not taken for the
// first one's of the same frame number.
TEST_F(BackKeyTest, AHostBackOfAnEarlierLaunchIsForgotten) {
    for (int run = 0; run < 2; ++run) {
        launch();
        ASSERT_TRUE(waitFor("MainScreen"));
        goTo(SCENE_LEVELS);
        ASSERT_TRUE(waitFor("LevelScreen"));
        const double t0 = now();
        ok("host-back\nwait 0.1");
        EXPECT_EQ(events("scene", "replace", t0).size(), 1u) << "launch " << run + 1;
    }
}

}  // namespace
}  // namespace gametest
