// Launch: the design area and phone fit from the window, the store after a first and a second
// launch, and going to the background and back.
#include <cmath>

#include "engine/Director.h"
#include "engine/Sound.h"
#include "game/app/Globals.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

struct FitCase {
    int w, h;
    float designW, designH;
    bool isPhone;
    float phoneScale, phonePosChange;
};

// Each window shape is a launch of its own, as the design area and the fit are worked out from the
// window's pixels.
class PhoneFitTest : public GameSession, public testing::WithParamInterface<FitCase> {};

TEST_P(PhoneFitTest, WindowPicksDesignAndFit) {
    const FitCase c = GetParam();
    host::Options opts;
    opts.windowWidthPx = c.w;
    opts.windowHeightPx = c.h;
    launch(opts);
    const json g = globals();
    EXPECT_EQ(g["isPhone"], c.isPhone);
    EXPECT_FLOAT_EQ(g["phoneScale"].get<float>(), c.phoneScale);
    // The tolerance leaves room for expected values that are written rounded, such as 170.6667.
    EXPECT_NEAR(g["phonePosChange"].get<float>(), c.phonePosChange, 1e-3);
    const eng::Size design = eng::Director::get().getWinSize();
    EXPECT_EQ(design, eng::Size(c.designW, c.designH));
    // The loading screen carries the fit on its long axis only.
    const json layer = root()["children"][0];
    EXPECT_EQ(layer["class"], "LoadingScreen");
    // The orientation comes from the design area, not the window, so the square window counts as
    // portrait.
    const bool landscape = c.designW > c.designH;
    EXPECT_NEAR(layer[landscape ? "sx" : "sy"].get<float>(), c.phoneScale, 1e-4);
    EXPECT_FLOAT_EQ(layer[landscape ? "sy" : "sx"].get<float>(), 1.f);
}

// The scale is the design's long-to-short ratio over the window's, at most 1: 1920x1080 gives
// 1.3333 / 1.7778 = 0.75, and 1000x2000 gives 1.3333 / 2 = 2/3. The position change is half of
// what the long side of 1024 loses: 1024 * 0.25 / 2 = 128, or 1024 / 3 / 2 = 170.6667. The square
// window would come out above 1 and stays at 1.
INSTANTIATE_TEST_SUITE_P(Windows, PhoneFitTest,
                         testing::Values(FitCase{1920, 1080, 1024, 768, true, 0.75f, 128.f},
                                         FitCase{1024, 768, 1024, 768, false, 1.f, 0.f},
                                         FitCase{2048, 1536, 1024, 768, false, 1.f, 0.f},
                                         FitCase{1080, 1920, 768, 1024, true, 0.75f, 128.f},
                                         FitCase{768, 768, 768, 1024, false, 1.f, 0.f},
                                         FitCase{1000, 2000, 768, 1024, true, 2.f / 3.f, 170.6667f}));

using StartupTest = GameSession;

// Each store event stands for one flushed write, so the number of events is the number of flushes.
int flushCount(const std::vector<json>& storeEvents) { return static_cast<int>(storeEvents.size()); }

TEST_F(StartupTest, FirstLaunchWritesDefaultsEachFlushed) {
    launch();
    const json s = settings();
    // Defaults 140, groom locks 56, "isFirstLoad", bride locks 58, "AdScaleRatio".
    EXPECT_EQ(s.size(), 256u);
    // As many flushes as keys: a key written twice or several keys flushed together would break
    // the match.
    EXPECT_EQ(flushCount(events("store")), 256);
    struct Expect {
        const char* key;
        json value;
    };
    // Many entries sit at the ends of their ranges. Groom locks run over 4 tools of 14 items,
    // which makes 56; bride locks are 42 + 2 + 4 + 10 = 58.
    const Expect expected[] = {
        {"isFirstTime", true},
        {"userEnterInGameCount", 1},
        {"userCoin", 0},
        {"collectStar", 0},
        {"reachLevel", 1},
        {"unlockDecoItem_0", false},
        {"whichItmUsedInDeco_20", -1},
        {"isDecoDemoPlay", false},
        {"isExtraWindowOpn", false},
        {"whichWindowItmUsed", -1},
        {"isDecoThumbUnlock_12_4", false},
        {"isDemoPlay_4", false},
        {"levelStar_0", 0},
        {"levelStar_19", 0},
        {"isMenDressupToolLock_1_1", true},
        {"isMenDressupToolLock_4_14", true},
        {"isFirstLoad", true},
        {"MakeupView_1", true},
        {"MakeupView_42", true},
        {"Gajra_2", true},
        {"HandOrnament_4", true},
        {"DressupView_10", true},
        {"AdScaleRatio", 1.0},
    };
    for (const Expect& e : expected) {
        // Asserted first because s is const, and reading a missing key from a const json object
        // with [] is not allowed.
        ASSERT_TRUE(s.contains(e.key)) << e.key;
        EXPECT_EQ(s[e.key], e.value) << e.key;
        // Json numbers compare equal across types, so 1 would pass for 1.0; only the type check
        // tells a stored integer from a stored float.
        EXPECT_EQ(s[e.key].type(), e.value.type()) << e.key << " has the wrong stored type";
    }
    // Several of these lie one past the end of a range, so a loop that runs a step too far is
    // caught.
    for (const char* absent : {"levelStar_20", "MakeupView_43", "Gajra_3", "HandOrnament_5", "DressupView_11",
                               "isMenDressupToolLock_5_1", "isMenDressupToolLock_1_15", "isDecoThumbUnlock_13_0",
                               "unlockDecoItem_21", "isDemoPlay_5", "isRateNever", "isVideoCompleted"}) {
        EXPECT_FALSE(s.contains(absent)) << absent;
    }
}

TEST_F(StartupTest, SecondLaunchRelocksButKeepsProgress) {
    launch();
    waitSec(2.5);  // the first loading screen records the tracking request
    // The values differ from the first-run defaults, so a default written again would show. The
    // locks are opened here because the next launch must close them.
    ok("set collectStar int 7\nset reachLevel int 3\nset whichItmUsedInDeco_4 int 2\nset isDecoThumbUnlock_4_2 bool "
       "true\n"
       "set MakeupView_5 bool false\nset Gajra_1 bool false\nset isMenDressupToolLock_2_3 bool false\n"
       "set levelStar_3 int 2\nset MakeupView_43 bool false");
    // A plain launch again, on the same save: progress must come back as set, while locks inside
    // the ranges return to true.
    launch();
    const json s = settings();
    EXPECT_EQ(s["collectStar"], 7);
    EXPECT_EQ(s["reachLevel"], 3);
    EXPECT_EQ(s["whichItmUsedInDeco_4"], 2);
    EXPECT_EQ(s["levelStar_3"], 2);
    EXPECT_EQ(s["MakeupView_5"], true);
    EXPECT_EQ(s["Gajra_1"], true);
    EXPECT_EQ(s["isMenDressupToolLock_2_3"], true);
    EXPECT_EQ(s["MakeupView_43"], false) << "keys beyond the lock ranges are not written";
    // Groom 56, "isFirstLoad", bride 58, "AdScaleRatio": no first-run defaults again.
    EXPECT_EQ(flushCount(events("store")), 116);
}

struct VolumeCase {
    int music;
    float volumeAfter;
};

class BackgroundTest : public GameSession, public testing::WithParamInterface<VolumeCase> {};

TEST_P(BackgroundTest, BackgroundSilencesForegroundRestoresWithSoundOn) {
    const VolumeCase c = GetParam();
    launch();
    Music = c.music;
    eng::SoundPlayer& sound = eng::SoundPlayer::get();
    ok("background");
    EXPECT_TRUE(eng::Director::get().isPaused());
    // Silence is a tiny volume still above zero, as the check on the effects volume below
    // confirms, so comparing with 0 would fail.
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 1.1754944e-38f);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 1.1754944e-38f);
    EXPECT_GT(sound.getEffectsVolume(), 0.f);
    EXPECT_EQ(events("music", "pause").size(), 1u);
    EXPECT_EQ(events("effect", "pauseAll").size(), 1u);
    ok("foreground");
    EXPECT_FALSE(eng::Director::get().isPaused());
    // With Music at 0 the volumes stay at the tiny value after the return, although the music is
    // resumed in both cases.
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), c.volumeAfter);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), c.volumeAfter);
    EXPECT_EQ(events("music", "resume").size(), 1u);
    // Music is a global that outlives this session, so it is put back to 1 for the tests that run
    // after.
    Music = 1;
}

INSTANTIATE_TEST_SUITE_P(Music, BackgroundTest, testing::Values(VolumeCase{1, 1.f}, VolumeCase{0, 1.1754944e-38f}));

TEST_F(StartupTest, MusicStartsLoopingAndTheLoadingScreenLeadsToTheTitle) {
    launch();
    const std::vector<json> music = events("music", "play");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["file"], "MainScreen.mp3");
    EXPECT_EQ(music[0]["loop"], true);
    // Both ad requests go out once, while the loading screen is still running.
    EXPECT_EQ(hostCalls("requestRewardedVideo").size(), 1u);
    EXPECT_EQ(hostCalls("requestFullScreenAd").size(), 1u);
    EXPECT_EQ(running(), "LoadingScreen");
    // No input is sent: the loading screen must move on to the title by itself.
    EXPECT_TRUE(waitFor("MainScreen"));
}

}  // namespace
}  // namespace gametest
