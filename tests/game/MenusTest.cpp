// The title screen and the activity map, played through touches on the virtual clock.
#include "engine/Director.h"
#include "engine/HostCalls.h"
#include "engine/Node.h"
#include "game/app/Globals.h"
#include "game/app/Router.h"
#include "game/app/SceneId.h"
#include "game/menus/MainScreen.h"
#include "game/styling/LookState.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class MenusTest : public GameSession {
protected:
    void launchAt(SceneId sceneId, int w = 768, int h = 1024) {
        host::Options opts;
        opts.windowWidthPx = w;
        opts.windowHeightPx = h;
        launchFresh(opts);
        ASSERT_TRUE(waitFor("MainScreen"));
        // The launch already arrives at the title, and entering it again would count as one more
        // arrival and move the rate count.
        if (sceneId != SCENE_MAIN) enter(sceneId);
    }
    int ratePopups() const { return static_cast<int>(findEvery("class", "RatePopup").size()); }
};

TEST_F(MenusTest, RateOfferOnTheFourthArrivalThenEveryFifth) {
    launchAt(SCENE_MAIN);
    // The launch was the first arrival: 1 became 2.
    EXPECT_EQ(settings()["userEnterInGameCount"], 2);
    std::vector<int> shownAt;
    // The stored count is 2 after the launch and reaches 4 on the third arrival; the fourth finds
    // 4, shows the offer and sets it to 0. Arrivals 5 to 8 bring it back to 4, the ninth offers
    // again, and the tenth leaves 1.
    for (int arrival = 2; arrival <= 10; ++arrival) {
        enter(SCENE_MAIN);
        if (ratePopups() == 1) shownAt.push_back(arrival);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{4, 9}));
    EXPECT_EQ(settings()["userEnterInGameCount"], 1);
}

TEST_F(MenusTest, MapVisitsCountInTheSameKey) {
    launchAt(SCENE_MAIN);
    // Set after the launch, whose title visit moves the same count. From 3 the first map visit
    // makes it 4 without an offer; the second offers and resets it to 0.
    ok("set userEnterInGameCount int 3");
    enter(SCENE_LEVELS);
    EXPECT_EQ(settings()["userEnterInGameCount"], 4);
    EXPECT_EQ(ratePopups(), 0);
    enter(SCENE_LEVELS);
    EXPECT_EQ(ratePopups(), 1);
    EXPECT_EQ(settings()["userEnterInGameCount"], 0);
}

TEST_F(MenusTest, OneArrivalFromAStoredCount) {
    struct Case {
        const char* stored;
        int after;
        bool offered;
    };
    // The largest int comes only from a damaged store: counting on from it must not overflow.
    for (const Case& c : {Case{"4", 0, true}, Case{"9", 0, true}, Case{"2147483647", 1, false}}) {
        // 9 brings the offer just as 4 does: the next count, 10 or 5, is a multiple of five. The
        // largest int starts over and ends at 1.
        launchAt(SCENE_MAIN);
        ok(std::string("set userEnterInGameCount int ") + c.stored);
        enter(SCENE_MAIN);
        EXPECT_EQ(settings()["userEnterInGameCount"], c.after) << c.stored;
        EXPECT_EQ(ratePopups(), c.offered ? 1 : 0) << c.stored;
    }
}

TEST_F(MenusTest, AfterNeverTheCountIsLeftAlone) {
    launchAt(SCENE_MAIN);
    ok("set isRateNever bool true\nset userEnterInGameCount int 4");
    const double t0 = now();
    for (SceneId id : {SCENE_MAIN, SCENE_LEVELS, SCENE_MAIN}) {
        enter(id);
        EXPECT_EQ(ratePopups(), 0);
    }
    EXPECT_EQ(settings()["userEnterInGameCount"], 4);
    // The set lines above write to the store themselves, at time t0; the extra microsecond leaves
    // those writes out.
    EXPECT_TRUE(events("store", "", t0 + 1e-6).empty()) << "nothing written on arrival";
}

TEST_F(MenusTest, TitleResetsTheBrideLookButKeepsTheRest) {
    launchAt(SCENE_LEVELS);
    int* const reset[] = {&WhichDressTouch,    &WhichHairTouch,     &WhichBlushTouch,   &WhichEyeShadowTouch,
                          &WhichEyeLashTouch,  &WhichLipstickTouch, &WhichEyeBallTouch, &WhichEarringTouch,
                          &WhichNecklaceTouch, &WhichNoseRingTouch};
    // Entry 0 of WhichMenDressTouch is kept while entries 1 to 9 are cleared, so the reset must
    // not wipe the whole array.
    int* const kept[] = {&WhichLongNecklaceTouch, &WhichBindiTouch,       &WhichBajuBandhTouch,
                         &WhichKamarBandhTouch,   &WhichMenDressTouch[0], &WhichHandOrnamentTouch[2]};
    for (int* e : reset) *e = 3;
    for (int* e : kept) *e = 4;
    for (int i = 1; i < 10; ++i) WhichMenDressTouch[i] = 5;
    enter(SCENE_MAIN);
    for (int* e : reset) EXPECT_EQ(*e, 0);
    for (int* e : kept) EXPECT_EQ(*e, 4);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(WhichMenDressTouch[i], 0) << i;
    EXPECT_EQ(globals()["whichLevel"], 0);
    EXPECT_EQ(globals()["keyBackPopupAction"], -1);
    // These globals outlive the test, so the kept ones are put back to 0 for whatever runs next.
    for (int* e : kept) *e = 0;
}

TEST_F(MenusTest, SoundPressedTwiceWithinHalfASecondChangesOnce) {
    launchAt(SCENE_MAIN);
    tapPicture("Sound-On.png");
    ok("wait 0.3");
    // Tapped by position, since the button now shows another picture. This tap comes at 0.3 s and
    // is dropped; the one at 0.6 s counts.
    tapAt(719, 369);
    EXPECT_EQ(Music, 0);
    EXPECT_EQ(node("Sound-OFF.png")["picture"], "Sound-OFF.png");
    std::vector<json> volumes = events("volume");
    ASSERT_FALSE(volumes.empty());
    // Off is the smallest normal float, not 0. EXPECT_FLOAT_EQ allows a distance of four
    // representable values, so a plain 0 would fail here.
    EXPECT_FLOAT_EQ(volumes.back()["music"].get<float>(), 1.1754944e-38f);
    EXPECT_FLOAT_EQ(volumes.back()["effects"].get<float>(), 1.1754944e-38f);
    ok("wait 0.3");
    tapAt(719, 369);
    EXPECT_EQ(Music, 1);
    node("Sound-On.png");
    volumes = events("volume");
    EXPECT_FLOAT_EQ(volumes.back()["music"].get<float>(), 1.f);
    EXPECT_FLOAT_EQ(volumes.back()["effects"].get<float>(), 1.f);
}

TEST_F(MenusTest, ShareTakesTheScreenUncompressedFromAPhone) {
    launchAt(SCENE_MAIN, 1080, 1920);
    MainScreen* title = screen<MainScreen>();
    // The value follows from a 768 by 1024 stage in a 1080 by 1920 window: (1080 / 1920) / (768 /
    // 1024) = 0.5625 / 0.75 = 0.75. Sharing has to undo this squeeze for the picture and restore
    // it afterwards.
    ASSERT_FLOAT_EQ(title->getScaleY(), 0.75f);
    // What the screen looked like when the host was handed the picture.
    float scaleAtShare = 0, titleYAtShare = 0;
    std::vector<std::string> shareArgs;
    // The handler runs during the tap and samples the title at that moment; once the tap is over
    // the scale is 0.75 again and the uncompressed state can no longer be seen.
    eng::HostCalls::get().registerVoid("org/mirvane/cpp/AppActivity", "shareImage", "(Ljava/lang/String;)V",
                                       [&](const eng::HostArgs& args) {
                                           shareArgs = args;
                                           scaleAtShare = title->getScaleY();
                                           titleYAtShare = node("MS_Title.png")["y"].get<float>();
                                       });
    const float titleY = node("MS_Title.png")["y"].get<float>();
    tapPicture("share.png");
    EXPECT_EQ(shareArgs, std::vector<std::string>{"imageNameToSave.png"});
    EXPECT_FLOAT_EQ(scaleAtShare, 1.f);
    EXPECT_NEAR(titleYAtShare, titleY - 50.f, 1e-3);
    EXPECT_FLOAT_EQ(title->getScaleY(), 0.75f);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.f);
    EXPECT_NEAR(node("MS_Title.png")["y"].get<float>(), 856.f + 64.f, 1e-3);
    const fs::path picture = saveDir / "imageNameToSave.png";
    ASSERT_TRUE(fs::exists(picture));
    // The picture has the size of the stage, not the window's 1080 by 1920.
    EXPECT_EQ(pngSize(picture), (std::pair<int, int>{768, 1024}));
}

TEST_F(MenusTest, PlayIsTheGateOfTheWholeScreen) {
    launchAt(SCENE_MAIN);
    ok("wait 1.1");  // the Play button has landed
    const double t0 = now();
    tapPicture("MS_play-button.png");
    // Play has shut the gate, so neither this tap nor Back may reach the host.
    tapPicture("more apps.png");
    ok("back");
    EXPECT_TRUE(hostCalls("moreApps", t0).empty());
    EXPECT_TRUE(hostCalls("exitGameAdPopup", t0).empty());
    EXPECT_EQ(findEvery("file", "ToolCompleteParticle.plist").size(), 1u);
    // With the 0.1 s below this brackets the scene change: none at 0.45 s, exactly one by 0.55 s.
    ok("wait 0.45");
    EXPECT_TRUE(events("scene", "replace", t0).empty());
    ok("wait 0.1");
    const std::vector<json> changes = events("scene", "replace", t0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["fade"], 1.0);
    ASSERT_TRUE(waitFor("LoadingScreen", 1.5));
    const json label = find("type", "Label");
    EXPECT_EQ(label["text"], "Ad is") << "the map is reached with an advertisement";
}

TEST_F(MenusTest, SmallButtonsShutTheGateForTheirTime) {
    struct Case {
        const char* picture;
        const char* hostMethod;  // "" for none
        double gateSec;
    };
    for (const Case& c : {Case{"more apps.png", "moreApps", 1.0}, Case{"Sound-On.png", "", 0.5}}) {
        launchAt(SCENE_MAIN);
        const double t0 = now();
        tapPicture(c.picture);
        EXPECT_EQ(effectsPlayed("buttonup.mp3", t0).size(), 1u);
        if (*c.hostMethod) {
            EXPECT_EQ(hostCalls(c.hostMethod, t0).size(), 1u);
        }
        ok("wait " + std::to_string(c.gateSec - 0.05));
        // The Play button's opacity tells the gate's state: 254 while shut, 255 when open. It is
        // read 0.05 s before and after the expected end, so at 0.45 s and 0.55 s for the sound
        // button.
        EXPECT_EQ(node("MS_play-button.png")["opacity"], 254) << c.picture;
        ok("wait 0.1");
        EXPECT_EQ(node("MS_play-button.png")["opacity"], 255) << c.picture;
        // The tap on the sound button leaves the global Music at 0, so it is switched back on.
        Music = 1;
    }
}

// Headless the host's exit dialog is answered No at once: the tap after it is Play's.
TEST_F(MenusTest, AfterTheExitDialogsNoPlayAnswersAtOnce) {
    launchAt(SCENE_MAIN);
    ok("wait 1.1");  // the Play button has landed
    const double t0 = now();
    ok("back");
    EXPECT_EQ(hostCalls("exitGameAdPopup", t0).size(), 1u);
    // No wait stands between Back and this tap, so a gate still held after the dialog's answer
    // would show as a missing burst.
    tapPicture("MS_play-button.png");
    EXPECT_EQ(findEvery("file", "ToolCompleteParticle.plist").size(), 1u) << "Play's burst";
    ok("wait 0.55");
    EXPECT_EQ(events("scene", "replace", t0).size(), 1u);
}

// A tap on another element while a small button's guard shuts the gate waits for the guard's
// end and is then carried out; Back in the meantime leaves the title, so the tap lapses.
TEST_F(MenusTest, ATapThatMeetsAGuardIsCarriedOutWhenItEnds) {
    struct Case {
        const char* first;
        double gateSec;
        bool backBetween;
        bool played;  // the tap on Play was carried out
    };
    // For the sound button the steps fall at 0 s (its tap), 0.2 s (the tap on Play), 0.45 s (no
    // burst yet) and 0.55 s (burst). The same sums give 0.95 s and 1.05 s for a guard of 1 s.
    for (const Case& c : {Case{"Sound-On.png", 0.5, false, true}, Case{"more apps.png", 1.0, false, true},
                          Case{"share.png", 1.0, true, false}}) {
        launchAt(SCENE_MAIN);
        ok("wait 1.1");
        const double t0 = now();
        tapPicture(c.first);
        ok("wait 0.2");
        tapPicture("MS_play-button.png");
        if (c.backBetween) ok("back");
        // In the share case Back comes while the guard still holds, yet the host is called: unlike
        // Play's gate, this guard does not stop Back.
        EXPECT_EQ(hostCalls("exitGameAdPopup", t0).size(), c.backBetween ? 1u : 0u) << c.first;
        ok("wait " + std::to_string(c.gateSec - 0.25));
        EXPECT_TRUE(findEvery("file", "ToolCompleteParticle.plist").empty()) << c.first << ": the guard still holds";
        ok("wait 0.1");
        EXPECT_EQ(findEvery("file", "ToolCompleteParticle.plist").size(), c.played ? 1u : 0u) << c.first;
        // When the tap is carried out, Play shuts the gate itself, hence 254 again; when it
        // lapses, the gate is simply open at 255.
        EXPECT_EQ(node("MS_play-button.png")["opacity"], c.played ? 254 : 255) << c.first;
        Music = 1;
    }
}

TEST_F(MenusTest, TitleSparklesAlongItsPathAndRestsThreeSeconds) {
    launchAt(SCENE_MAIN);
    const double t0 = now();
    tapPicture("MS_Title.png");
    EXPECT_EQ(effectsPlayed("Sparkle86.mp3", t0).size(), 1u);
    const std::vector<json> trails = findEvery("file", "ToolCompletion.plist");
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0]["z"], 20);
    EXPECT_FLOAT_EQ(trails[0]["sx"].get<float>(), 0.4f);
    EXPECT_NEAR(trails[0]["x"].get<float>(), 325.f, 8.f);
    ok("wait 2.05");
    const json end = findEvery("file", "ToolCompletion.plist")[0];
    EXPECT_NEAR(end["x"].get<float>(), 504.f, 1e-2);
    EXPECT_NEAR(end["y"].get<float>(), 887.f, 1e-2);
    // This tap comes 2.05 s after the first and falls within the rest; the next, at 3.05 s,
    // sparkles again.
    tapPicture("MS_Title.png");
    EXPECT_EQ(effectsPlayed("Sparkle86.mp3", t0).size(), 1u) << "the title rests for 3 s";
    ok("wait 1");
    tapPicture("MS_Title.png");
    EXPECT_EQ(effectsPlayed("Sparkle86.mp3", t0).size(), 2u);
    ok("wait 4");
    EXPECT_TRUE(findEvery("file", "ToolCompletion.plist").empty()) << "finished trails leave the screen";
}

}  // namespace
}  // namespace gametest
