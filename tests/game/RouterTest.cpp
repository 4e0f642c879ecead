// The loading screens: labels, timings, targets, advertisements, the rewarded-video exchange, the
// tracking request, and the wait for the game's files a web page fetches while the title shows.
#include <set>
#include <sstream>

#include "engine/Director.h"
#include "engine/ResourceArrival.h"
#include "engine/SettingsStore.h"
#include "game/app/LoadingScreen.h"
#include "game/app/LoadingVideo.h"
#include "game/app/Router.h"
#include "game/app/SceneId.h"
#include "game/bridge/BridgeClass.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// The tolerances below are given in frames, because a screen can change only when a frame runs and
// so misses its exact time by a little.
constexpr double kFrame = 1.0 / 60.0;

// Shared steps for the loading screen tests. showLoading returns the moment the screen was up;
// tests measure delays from it and hand it to replacedAt, which searches the scene log from there
// on. The label is read from the scene tree on request.
class RouterTest : public GameSession {
protected:
    // Launches, reaches the title screen and replaces it at once by a loading screen.
    double showLoading(SceneId sceneId, bool withAd, bool online = true) {
        launch();
        EXPECT_TRUE(waitFor("MainScreen"));
        // Switched off after the title is reached but before the loading screen is created, so the
        // launch runs online and only the screen under test finds no connection.
        if (!online) ok("online off");
        eng::Director::get().replaceScene(LoadingScreen::createScene(sceneId, withAd ? Advert::Show : Advert::None));
        // One frame has to run for the replacement to take effect; before it running() could still
        // name the title.
        session->frames(1);
        EXPECT_EQ(running(), "LoadingScreen");
        return now();
    }
    std::string labelText() const {
        const json label = find("type", "Label");
        // Without a label the answer is an empty string, so a comparison fails with a readable
        // message instead of reading from null.
        return label.is_null() ? std::string() : label["text"].get<std::string>();
    }
    // The time of the first scene change to `className` after `since`, or -1.
    double replacedAt(const std::string& className, double since) const {
        for (const json& e : events("scene", "replace", since)) {
            if (e["class"] == className) return e["t"].get<double>();
        }
        // Below any real time, so ASSERT_GE(at, 0) tells a missing switch from an early one.
        return -1;
    }
};

// withAd is what the caller asks for and online what the host offers; an advertisement needs both.
// The label, the target and the delay are what the screen is expected to make of them.
struct RouteCase {
    SceneId sceneId;
    bool withAd;
    bool online;
    const char* label;
    const char* target;
    double switchAfterSec;  // since the loading screen was shown
};

class RouteTest : public RouterTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, LabelTimingAndTarget) {
    const RouteCase c = GetParam();
    const double t0 = showLoading(c.sceneId, c.withAd, c.online);
    EXPECT_EQ(labelText(), c.label);
    // Runs 1.5 s past the expected switch, so a late one is still found and reported with its time
    // rather than as missing.
    waitSec(c.switchAfterSec + 1.5);
    const double at = replacedAt(c.target, t0);
    ASSERT_GE(at, 0) << "never switched to " << c.target;
    // Two frames are about 0.033 s, so a switch due at 2.0 s passes from about 1.967 to 2.033.
    EXPECT_NEAR(at - t0, c.switchAfterSec, 2 * kFrame);
    EXPECT_TRUE(waitFor(c.target));
    const std::vector<json> ads = hostCalls("ShowFullScreenAd", t0);
    const bool adShown = c.withAd && c.online;
    // Must stop the test on a mismatch, as ads[0] is read further down.
    ASSERT_EQ(ads.size(), adShown ? 1u : 0u);
    EXPECT_EQ(hostCalls("showBannerAd", t0).size(), adShown ? 1u : 0u);
    EXPECT_EQ(hostCalls("requestFullScreenAd", t0).size(), adShown ? 1u : 0u);
    if (adShown) {
        // With an advertisement the order is: shown 1.0 s after the loading screen, next scene at
        // 1.08 s, and the banner back in the same frame or the one beside it.
        EXPECT_NEAR(ads[0]["t"].get<double>() - t0, 1.0, 2 * kFrame);
        EXPECT_NEAR(hostCalls("showBannerAd", t0)[0]["t"].get<double>(), at, kFrame);
    }
}

// The two SCENE_COOKING rows differ only in the connection: offline the wish for an advertisement
// is dropped, and label and delay are those of a plain load. Two hand ornament numbers lead to the
// same screen class.
INSTANTIATE_TEST_SUITE_P(
    Targets, RouteTest,
    testing::Values(RouteCase{SCENE_LEVELS, false, true, "Resources are", "LevelScreen", 2.0},
                    RouteCase{SCENE_COOKING, true, true, "Ad is", "CookingServing", 1.08},
                    RouteCase{SCENE_COOKING, true, false, "Resources are", "CookingServing", 2.0},
                    RouteCase{SCENE_HAND_ORNAMENT, false, true, "Resources are", "HandOrnament", 2.0},
                    RouteCase{SCENE_HAND_ORNAMENT_2, false, true, "Resources are", "HandOrnament", 2.0},
                    RouteCase{SCENE_MAIN, false, true, "Resources are", "MainScreen", 2.0}));

// The game's files on their way, as in a web page that has fetched only the title's; all there
// again when the test ends, whatever happened.
struct RestOnItsWay {
    // The arrival state is one object shared by the whole process and would hold up later tests.
    // The destructor puts it back even when an ASSERT leaves the test early.
    RestOnItsWay() { eng::ResourceArrival::get().expectMore(); }
    ~RestOnItsWay() { eng::ResourceArrival::get().setArrived(); }
};

TEST_F(RouterTest, ALoadingScreenWaitsForTheRestOfTheFilesShowingHowFarTheyHaveCome) {
    // Needs a name: an unnamed object would be destroyed at the end of this line and the files
    // would count as arrived again.
    const RestOnItsWay rest;
    const double t0 = showLoading(SCENE_COOKING, true);
    // With the files there this route switches after 1.08 s, so a loading screen still up at 3 s
    // is waiting for them.
    waitSec(3);
    EXPECT_EQ(running(), "LoadingScreen");
    EXPECT_EQ(labelText(), "Loading 0 %");
    EXPECT_EQ(session->dump()["resources"], json({{"arrived", false}, {"fraction", 0.0}, {"failing", false}}));
    const json r = root();
    // The advertisement at 1.0 s hid these children. As the scene doesn't change yet, they have to
    // come back or the player would wait before an empty screen.
    for (const json& child : r["children"][0]["children"]) {
        EXPECT_TRUE(child["visible"].get<bool>()) << "the waiting screen shows again after the advertisement";
    }
    EXPECT_EQ(find("type", "Label")["sx"], 1.0) << "the message is back at full size";
    struct Step {
        void (*change)();
        const char* label;
    };
    // 0.426 gives 42, not 43: the percentage is cut off, not rounded. The last row shows that new
    // progress takes the failure message away again.
    const Step steps[] = {
        {[] { eng::ResourceArrival::get().setFraction(0.426); }, "Loading 42 %"},
        {[] { eng::ResourceArrival::get().setFailing(); }, "Download failed, trying again"},
        {[] { eng::ResourceArrival::get().setFraction(0.9); }, "Loading 90 %"},
    };
    for (const Step& step : steps) {
        step.change();
        // The screen notices an arrival after about 0.1 s, as the end of this test shows, so 0.2 s
        // is enough for the label to follow.
        waitSec(0.2);
        EXPECT_EQ(labelText(), step.label);
        EXPECT_EQ(running(), "LoadingScreen");
    }
    EXPECT_EQ(replacedAt("CookingServing", t0), -1);
    eng::ResourceArrival::get().setArrived();
    const double arrivedAt = now();
    EXPECT_TRUE(waitFor("CookingServing"));
    // Counted from the arrival: the usual delay is already used up and doesn't start again.
    EXPECT_NEAR(replacedAt("CookingServing", t0) - arrivedAt, 0.1, 2 * kFrame) << "goes on by itself at once";
}

TEST_F(RouterTest, TheTitleNeedsNoMoreThanItsOwnFiles) {
    const RestOnItsWay rest;
    showLoading(SCENE_MAIN, false);
    // The limit of 4 s leaves room for the normal 2.0 s of the loading screen, but the rest of the
    // files stays away throughout.
    EXPECT_TRUE(waitFor("MainScreen", 4)) << "the title comes without waiting for the rest";
}

TEST_F(RouterTest, ResourcesListsWhatTheTitleLookedUpAndNothingElse) {
    launch();
    ASSERT_TRUE(waitFor("MainScreen"));
    const fs::path out = freshDir("title-resources") / "names.txt";
    // The 2 s give the title time to look up what it needs before the list is written.
    ok("wait 2\nresources " + out.string());
    std::set<std::string> names;
    std::istringstream lines(readFile(out));
    // One name stands on each line; whole lines are compared, so a name that merely contains
    // another doesn't count.
    for (std::string line; std::getline(lines, line);) names.insert(line);
    // The title's picture and music (never opened by the silent sound backend), the loading
    // screen's picture and the label font; not the map that Play would open.
    for (const char* name : {"MS_Title.png", "MainScreen.mp3", "LoadingScreen.png", "arial.ttf"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_FALSE(names.count("Levelbg.png"));
}

TEST_F(RouterTest, UnknownNumbersKeepTheLoadingScreen) {
    // Gaps, a negative number and a huge one all have no screen class, so there is nothing to
    // switch to and no fallback.
    for (int id : {12, 49, -1, 100000}) {
        const double t0 = showLoading(static_cast<SceneId>(id), true);
        waitSec(5);
        EXPECT_EQ(running(), "LoadingScreen") << id;
        // One frame is added because the loading screen's own replacement is logged about t0 and
        // would be found otherwise.
        EXPECT_TRUE(events("scene", "replace", t0 + kFrame).empty()) << id;
        EXPECT_EQ(sceneClassForId(static_cast<SceneId>(id)), nullptr);
    }
}

TEST_F(RouterTest, TheAdvertisementHidesTheLoadingScreen) {
    showLoading(SCENE_COOKING, true);
    // Falls between the advertisement at 1.0 s and the switch at 1.08 s, the short time in which
    // the children are hidden.
    waitSec(1.02);
    std::vector<const json*> shown;
    // Kept in a variable because `shown` holds pointers into this tree.
    const json r = root();
    for (const json& child : r["children"][0]["children"]) {
        if (child["visible"].get<bool>()) shown.push_back(&child);
    }
    EXPECT_TRUE(shown.empty()) << "every child hides while the advertisement shows";
}

TEST_F(RouterTest, DotsBlinkOneAfterAnother) {
    showLoading(SCENE_LEVELS, false);
    // Which of the three dots shows at each tenth of the 0.8 s cycle (offset by half a step).
    const bool expected[8][3] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0},
                                 {1, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}};
    // Half a step in, so the samples fall near 0.05, 0.15 and so on, away from the changes. The
    // dots come on at about 0.2, 0.4 and 0.6 s, and they go out together when the cycle restarts.
    waitSec(0.05);
    for (const auto& row : expected) {
        const std::vector<json> dots = findEvery("picture", "LoadingTextDot.png");
        ASSERT_EQ(dots.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dots[i]["visible"].get<bool>(), row[i]) << "dot " << i;
        waitSec(0.1);
    }
}

TEST_F(RouterTest, TrackingRequestOncePerInstall) {
    launch();
    EXPECT_FALSE(settings().contains("isTrakingPermissionShown"));
    EXPECT_TRUE(waitFor("MainScreen"));
    EXPECT_EQ(settings()["isTrakingPermissionShown"], true);
    // 256 + 1 + 1 = 258. A new write during launch or on the title changes this number and the one
    // below.
    EXPECT_EQ(events("store").size(), 258u) << "the launch's 256 writes, the request's and the title's visit";
    launch();
    EXPECT_TRUE(waitFor("MainScreen"));
    // The count starts again with the launch, while the stored settings remain; that is why the
    // second run writes less.
    EXPECT_EQ(events("store").size(), 117u) << "no second request on the same install";
}

TEST_F(RouterTest, TheVideoScreenNeverMakesTheTrackingRequest) {
    launch();
    // Set to false by hand so that a request made by the video screen would show as a change to
    // true.
    ok("set isTrakingPermissionShown bool false");
    eng::Director::get().pushScene(LoadingVideo::createScene(kVideoBackToCaller, false));
    waitSec(0.5);
    EXPECT_EQ(running(), "LoadingVideo");
    // Together 2.2 s, past the 2.0 s that a loading screen without an advertisement stays.
    waitSec(1.7);
    EXPECT_EQ(settings()["isTrakingPermissionShown"], false);
}

// The video screen is pushed, not put in place of the title, so the caller stays underneath and a
// pop leads back to it.
class VideoTest : public RouterTest {
protected:
    // The title screen with the video screen pushed over it.
    double pushVideo() {
        eng::Director::get().pushScene(LoadingVideo::createScene(kVideoBackToCaller, true));
        session->frames(1);
        EXPECT_EQ(running(), "LoadingVideo");
        return now();
    }
};

TEST_F(VideoTest, OnlineCompletionGrantsAndReturnsToTheCaller) {
    launch();
    ASSERT_TRUE(waitFor("MainScreen"));
    // Left over from an earlier video: without it the check that the flag is cleared would pass on
    // a flag that was never set.
    ok("set isVideoCompleted bool true");
    const double t0 = pushVideo();
    waitSec(1.1);
    ASSERT_EQ(hostCalls("ShowRewardedVideo", t0).size(), 1u);
    EXPECT_EQ(settings()["isVideoCompleted"], false) << "cleared before the video starts";
    EXPECT_TRUE(eng::Director::get().isPaused()) << "the game is in the background during the video";
    // The 3 s pass with the video still on; the completion is what sets the flag and lets the game
    // go on.
    ok("wait 3\nvideo-complete");
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());
    waitSec(0.1);
    EXPECT_EQ(running(), "MainScreen");
    EXPECT_EQ(events("scene", "pop", t0).size(), 1u);
    EXPECT_EQ(hostCalls("showBannerAd", t0).size(), 1u);
    EXPECT_EQ(hostCalls("requestRewardedVideo", t0).size(), 1u);
    EXPECT_TRUE(events("messagebox").empty());
}

TEST_F(VideoTest, ClosedEarlyGrantsNothing) {
    launch();
    ASSERT_TRUE(waitFor("MainScreen"));
    pushVideo();
    // Closing returns to the caller just as completion does; the flag, still false, is the
    // difference the caller sees.
    ok("wait 1.1\nvideo-close\nwait 0.2");
    EXPECT_EQ(running(), "MainScreen");
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
}

TEST_F(VideoTest, OfflineTellsThePlayerAndGrantsNothingEvenAfterAnEarlierVideo) {
    launch();
    ASSERT_TRUE(waitFor("MainScreen"));
    // The old flag is the point here: a caller that checks it on return would hand out a reward if
    // the offline path left it true.
    ok("set isVideoCompleted bool true\nonline off");
    const double t0 = pushVideo();
    const std::vector<json> boxes = events("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["title"], "Whoops!");
    EXPECT_EQ(boxes[0]["text"], "SLOW or NO INTERNET\nPlease check your internet connection and try again...");
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    EXPECT_EQ(labelText(), "Video Ad is");
    // 1.9 s and 0.2 s bracket the return, due about 2.0 s after the push.
    waitSec(1.9);
    EXPECT_EQ(running(), "LoadingVideo");
    waitSec(0.2);
    EXPECT_EQ(running(), "MainScreen");
    EXPECT_TRUE(hostCalls("ShowRewardedVideo", t0).empty());
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
}

TEST_F(RouterTest, EachShareOverwritesThePictureAtDesignSize) {
    host::Options opts;
    // Different from the 1024 x 768 design area in both size and shape, so a picture taken of the
    // window would be noticed.
    opts.windowWidthPx = 1920;
    opts.windowHeightPx = 1080;
    launch(opts);
    eng::Scene* scene = eng::Director::get().getRunningScene();
    // A scale other than 1, so that putting back a plain 1 after the capture would fail.
    scene->setScaleY(0.5f);
    const fs::path picture = saveDir / "imageNameToSave.png";
    BridgeClass::shareImage();
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.5f) << "the scene gets its own scale back";
    // Read with no frame in between, so shareImage must have written the picture before it
    // returns. The bytes are kept because the second share uses the same file name.
    const std::string first = readFile(picture);
    EXPECT_EQ(pngSize(picture), (std::pair<int, int>{1024, 768})) << "the design area, not the window";
    ASSERT_TRUE(waitFor("MainScreen"));
    BridgeClass::shareImage();
    EXPECT_NE(readFile(picture), first) << "the second share writes the title screen over the first picture";
    const std::vector<json> shares = hostCalls("shareImage");
    ASSERT_EQ(shares.size(), 2u);
    for (const json& e : shares) EXPECT_EQ(e["args"], json::array({"imageNameToSave.png"}));
}

TEST_F(RouterTest, MissingHostSkipsEveryCallAndTheGameGoesOn) {
    host::Options opts;
    opts.noHost = true;
    launch(opts);
    ASSERT_TRUE(waitFor("MainScreen"));
    BridgeClass::showBannerAd();
    BridgeClass::hideBannerAd();
    BridgeClass::showFullScreenAd();
    BridgeClass::requestFullScreenAd();
    BridgeClass::requestRewardedVideo();
    BridgeClass::showRewardedVideo();
    BridgeClass::shareImage();
    BridgeClass::saveToGallery("x.png");
    BridgeClass::moreApps();
    BridgeClass::rateUs();
    BridgeClass::exitGameAdPopup();
    BridgeClass::openShare();
    EXPECT_FALSE(BridgeClass::isConnectedToInternet());
    // A call with no host behind it is still logged, marked as not found, so the count of
    // shareImage below is 1 and not 0.
    for (const json& e : events("host")) EXPECT_FALSE(e["found"].get<bool>()) << e.dump();
    EXPECT_EQ(hostCalls("shareImage").size(), 1u);
    // showRewardedVideo pauses the game when a video starts. Here none does, and no completion
    // would come to end a pause.
    EXPECT_FALSE(eng::Director::get().isPaused());
    eng::Director::get().replaceScene(LoadingScreen::createScene(SCENE_LEVELS, Advert::Show));
    session->frames(1);
    EXPECT_EQ(labelText(), "Resources are") << "no connectivity class: no advertisement";
    EXPECT_TRUE(waitFor("LevelScreen"));
}

}  // namespace
}  // namespace gametest
