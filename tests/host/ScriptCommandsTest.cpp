// Every script command, run in-process on the demo scene through the headless session.
#include <cmath>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "engine/Util.h"
#include "host/DemoApp.h"
#include "host/HostActivity.h"
#include "tests/host/HostFixture.h"

namespace {

using hosttest::DemoSession;
using hosttest::findNode;
using hosttest::hostEvents;

// One callback as it ran; the frame count tells commands that let frames pass from those that do
// not.
struct Heard {
    char phase;  // b, m, e
    float x, y;  // design points
    uint64_t frame;
};

// A node on top of the demo that claims every touch and writes down what it hears.
class TouchRecorder {
public:
    // The callbacks keep this and d, so the recorder and the director must outlive the last touch
    // or key sent to the scene the node was added to.
    explicit TouchRecorder(eng::Director& d) {
        eng::Node* top = eng::Node::create();
        // The high z order puts the node above the demo's own nodes, and scene graph priority then
        // offers it the touches first.
        d.getRunningScene()->addChild(top, 100);
        auto l = eng::TouchListener::create();
        l->setSwallowTouches(true);
        // The comma runs note, which returns nothing, and yields true; without that true the touch
        // would not be claimed and its moves and end would not arrive.
        l->onTouchBegan = [this, &d](eng::Touch* t) { return note('b', t, d), true; };
        l->onTouchMoved = [this, &d](eng::Touch* t) { note('m', t, d); };
        l->onTouchEnded = [this, &d](eng::Touch* t) { note('e', t, d); };
        d.getEventDispatcher().addEventListenerWithSceneGraphPriority(l, top);
        auto k = eng::KeyboardListener::create();
        k->onKeyReleased = [this](int code) { keys.push_back(code); };
        d.getEventDispatcher().addEventListenerWithSceneGraphPriority(k, top);
    }
    std::vector<Heard> heard;
    std::vector<int> keys;

private:
    void note(char phase, eng::Touch* t, eng::Director& d) {
        heard.push_back({phase, t->getLocation().x, t->getLocation().y, d.getFrameCount()});
    }
};

TEST_F(DemoSession, TouchCommandsArriveAtTheirDesignPointsAndFrames) {
    TouchRecorder rec(session->director());
    const uint64_t f0 = session->director().getFrameCount();
    // The tap lets one frame pass between its began and its end, while down, move and up pass
    // none. The drag's 0.05 s are 3 frames at 60 a second, so each move goes a third of the way,
    // (20, -10), and the end shares the last move's frame.
    ok("tap 100 200\ndown 10 20\nmove 30 40\nup 50 60\ndrag 0 0 60 -30 0.05");
    const std::vector<Heard> want = {
        {'b', 100, 200, f0},    {'e', 100, 200, f0 + 1}, {'b', 10, 20, f0 + 1},  {'m', 30, 40, f0 + 1},
        {'e', 50, 60, f0 + 1},  {'b', 0, 0, f0 + 1},     {'m', 20, -10, f0 + 2}, {'m', 40, -20, f0 + 3},
        {'m', 60, -30, f0 + 4}, {'e', 60, -30, f0 + 4},
    };
    ASSERT_EQ(rec.heard.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rec.heard[i].phase, want[i].phase) << i;
        EXPECT_NEAR(rec.heard[i].x, want[i].x, 0.01) << i;
        EXPECT_NEAR(rec.heard[i].y, want[i].y, 0.01) << i;
        EXPECT_EQ(rec.heard[i].frame, want[i].frame) << i;
    }
}

TEST_F(DemoSession, TouchesMapToDesignPointsInEveryWindowShape) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, {1024, 768}, {2048, 1536}, {300, 200}}) {
        host::Options o;
        o.windowWidthPx = w;
        o.windowHeightPx = h;
        // Starts a new session for this shape, so the recorder has to be made after it, on the new
        // scene.
        start(o);
        TouchRecorder rec(session->director());
        // The point (700, 500) lies inside both the 768-wide portrait design and the 1024-wide
        // landscape one.
        ok("tap 700 500");
        ASSERT_EQ(rec.heard.size(), 2u) << w << "x" << h;
        EXPECT_NEAR(rec.heard[0].x, 700, 0.05) << w << "x" << h;
        EXPECT_NEAR(rec.heard[0].y, 500, 0.05) << w << "x" << h;
        // A window wider than tall gets the landscape design: 300x200 gives 1024, 1080x1920 gives
        // 768.
        const float designW = w > h ? 1024.f : 768.f;
        EXPECT_EQ(session->dump()["root"]["box"][2], designW) << w << "x" << h;
    }
}

TEST_F(DemoSession, WaitAdvancesRoundedFramesOfTheVirtualClock) {
    const struct {
        const char* line;
        // Seconds times 60, rounded to the nearest frame: 0.0249 gives 1.494 and so 1, 0.0251
        // gives 1.506 and so 2.
        uint64_t frames;
    } cases[] = {{"wait 0", 0},      {"wait 1", 60},     {"wait 0.5", 30},
                 {"wait 0.0249", 1}, {"wait 0.0251", 2}, {"wait 2.5", 150}};
    for (const auto& c : cases) {
        const uint64_t before = session->director().getFrameCount();
        const double t0 = session->director().getTotalTime();
        ok(c.line);
        EXPECT_EQ(session->director().getFrameCount() - before, c.frames) << c.line;
        // The clock moves by whole frames, not by the seconds asked: wait 0.0249 adds 1/60, about
        // 0.0167.
        EXPECT_NEAR(session->director().getTotalTime() - t0, c.frames / 60.0, 1e-4) << c.line;
    }
}

TEST_F(DemoSession, BackKeysReachTheGameAndTheHostEntryPoint) {
    TouchRecorder rec(session->director());
    ok("back\nback");
    EXPECT_EQ(rec.keys, (std::vector<int>{6, 6}));
    EXPECT_EQ(labelText(host::kDemoBackLabel), "Back: 2");
    ok("host-back");
    EXPECT_EQ(rec.keys.size(), 2u);  // the entry point is not the keyboard
    EXPECT_EQ(labelText(host::kDemoBackLabel), "Back: 3");
    // One for each way back taken above: two keys and one call of the entry point.
    EXPECT_EQ(hostEvents(session->events(), "exitGameAdPopup").size(), 3u);
}

TEST_F(DemoSession, TappingAButtonRunsItsAnimationAndStoresTheCount) {
    tapTag(host::kDemoTapButton);
    tapTag(host::kDemoTapButton);
    EXPECT_EQ(labelText(host::kDemoTapLabel), "Taps: 2");
    EXPECT_EQ(session->settings()["demoTaps"], 2);
    // A tap while the press animation still runs is ignored: the button is busy.
    const auto [x, y] = centreOfTag(host::kDemoTapButton);
    const std::string tap = "tap " + std::to_string(x) + " " + std::to_string(y);
    // The second tap starts one frame after the first, while the button is still busy, so only one
    // of the two counts: 2 + 1 = 3. The wait lets the animation finish before the label is read.
    ok(tap + "\n" + tap + "\nwait 0.3");
    EXPECT_EQ(labelText(host::kDemoTapLabel), "Taps: 3");
}

TEST_F(DemoSession, RewardedVideoKeepsTheGameInTheBackgroundUntilTheScriptEndsIt) {
    const struct {
        const char* end;
        // The value isVideoCompleted must hold after this end. Closing comes first, so the true of
        // the second case cannot be left over from the first.
        bool rewarded;
    } cases[] = {{"video-close", false}, {"video-complete", true}};
    for (const auto& c : cases) {
        tapTag(host::kDemoVideoButton);
        EXPECT_TRUE(session->hostActivity().isVideoShowing()) << c.end;
        EXPECT_TRUE(session->director().isPaused()) << c.end;
        const nlohmann::json mover = *findNode(session->dump()["root"], "tag", host::kDemoMover);
        ok("wait 1");
        EXPECT_EQ((*findNode(session->dump()["root"], "tag", host::kDemoMover))["x"], mover["x"]) << c.end;
        ok(c.end);
        EXPECT_FALSE(session->hostActivity().isVideoShowing()) << c.end;
        EXPECT_FALSE(session->director().isPaused()) << c.end;
        EXPECT_EQ(session->settings()["isVideoCompleted"], c.rewarded) << c.end;
        ok("wait 0.3");  // the button's press animation stood still in the background
    }
    EXPECT_EQ(hostEvents(session->events(), "ShowRewardedVideo").size(), 2u);
}

TEST_F(DemoSession, VideoCommandsWithoutAVideo) {
    ok("video-close");
    // Closing nothing is no error, but it must not store an answer either: the key stays missing,
    // not false.
    EXPECT_FALSE(session->settings().contains("isVideoCompleted"));
    EXPECT_FALSE(session->director().isPaused());
    // With no video showing the host only calls the completion entry point.
    ok("video-complete");
    EXPECT_EQ(session->settings()["isVideoCompleted"], true);
    EXPECT_FALSE(session->director().isPaused());
}

TEST_F(DemoSession, OnlineSwitchesTheConnectivityAnswer) {
    ok("online off");
    tapTag(host::kDemoVideoButton);
    EXPECT_FALSE(session->hostActivity().isVideoShowing());
    EXPECT_TRUE(hostEvents(session->events(), "ShowRewardedVideo").empty());
    bool messageBox = false;
    for (const nlohmann::json& e : session->events()) messageBox |= e.value("kind", "") == "messagebox";
    EXPECT_TRUE(messageBox);
    ok("online on");
    tapTag(host::kDemoVideoButton);
    EXPECT_TRUE(session->hostActivity().isVideoShowing());
}

TEST_F(DemoSession, OfflineFlagStartsOffline) {
    host::Options o;
    o.offline = true;
    start(o);
    EXPECT_FALSE(session->hostActivity().isOnline());
}

TEST_F(DemoSession, BackgroundStopsTheSceneAndForegroundResumesIt) {
    ok("background");
    EXPECT_TRUE(session->director().isPaused());
    const nlohmann::json before = *findNode(session->dump()["root"], "tag", host::kDemoMover);
    // The second background comes while the game is already there and must change nothing; a
    // single foreground below is enough to undo both.
    ok("wait 0.5\nbackground");
    EXPECT_EQ((*findNode(session->dump()["root"], "tag", host::kDemoMover))["x"], before["x"]);
    ok("foreground\nwait 0.5");
    EXPECT_FALSE(session->director().isPaused());
    EXPECT_NE((*findNode(session->dump()["root"], "tag", host::kDemoMover))["x"], before["x"]);
    // Twice in a row is once: the effects were paused and resumed exactly once each.
    int pauses = 0, resumes = 0;
    for (const nlohmann::json& e : session->events()) {
        pauses += e.value("op", "") == "pauseAll";
        resumes += e.value("op", "") == "resumeAll";
    }
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

TEST_F(DemoSession, SeedRepeatsTheRandomSource) {
    ok("seed 77");
    // a is drawn before b, as declarators are initialised from left to right; the checks below
    // rely on that order.
    const uint32_t a = eng::random32(), b = eng::random32();
    ok("seed 77");
    EXPECT_EQ(eng::random32(), a);
    EXPECT_EQ(eng::random32(), b);
    ok("seed 78");
    EXPECT_NE(eng::random32(), a);
}

TEST_F(DemoSession, SetStoresEachTypeAndSettingsReportsIt) {
    // A string takes the rest of its line, spaces included. The 3 for f2 has no decimal point, to
    // check that the stored type comes from the command and not from the look of the value.
    ok("set b bool true\nset i int -7\nset f float 0.1\nset d double 0.25\nset s string two words\n"
       "set f2 float 3");
    const nlohmann::json s = session->settings();
    EXPECT_EQ(s["b"], true);
    // nlohmann compares numbers by value across types, so -7 would also equal -7.0; the type needs
    // its own check.
    EXPECT_TRUE(s["i"].is_number_integer());
    EXPECT_EQ(s["i"], -7);
    // 0.1f widened to a double would print as 0.10000000149011612, so the report has to give the
    // short form that reads back as the same float.
    EXPECT_EQ(s["f"].dump(), "0.1");
    EXPECT_TRUE(s["f2"].is_number_float());
    EXPECT_EQ(s["d"], 0.25);
    EXPECT_EQ(s["s"], "two words");
    EXPECT_EQ(eng::SettingsStore::get().getFloatForKey("f"), 0.1f);
    int flushes = 0;
    for (const nlohmann::json& e : session->events()) flushes += e.value("kind", "") == "store";
    EXPECT_EQ(flushes, 6);
}

TEST_F(DemoSession, ExpectHoldsOrFailsItsLineWithWhatWasFound) {
    ok("set n int 3\nset b bool true\nset s string two words");
    ok("expect running DemoScreen\nexpect setting n 3\nexpect setting b true\nexpect setting s two words\n"
       "expect setting missing none\nexpect node text Taps: 0\nexpect no-node text Taps: 9");
    // Values are matched with their type: "3" in quotes is not the integer 3, and 1 is not true.
    // The message is only a part of the expected error.
    const struct {
        const char* line;
        const char* message;
    } failing[] = {
        {"expect running MainScreen", "DemoScreen is running"},
        {"expect setting n 4", "it is 3"},
        {"expect setting n \"3\"", "it is 3"},
        {"expect setting b 1", "it is true"},
        {"expect setting missing 0", "not stored"},
        {"expect setting n none", "it is 3"},
        {"expect node text Taps: 9", "no node of DemoScreen has it"},
        {"expect no-node text Taps: 0", "a node of DemoScreen has it"},
    };
    const uint64_t frames = session->director().getFrameCount();
    for (const auto& c : failing) {
        const std::string error = session->run(c.line);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.line << ": " << error;
    }
    EXPECT_EQ(session->director().getFrameCount(), frames) << "a check lets no time pass";
    // A hidden node, and whatever is under it, is not shown.
    eng::Node* label = nullptr;
    for (eng::Node* layer : session->director().getRunningScene()->getChildren()) {
        if (layer->getClassName() == "DemoScreen") label = layer->getChildByTag(host::kDemoTapLabel);
    }
    ASSERT_NE(label, nullptr);
    label->setVisible(false);
    ok("expect no-node text Taps: 0");
    EXPECT_NE(session->run("expect node text Taps: 0"), "");
}

TEST_F(DemoSession, SoundPlaysAnEffectOrLoopedMusicAsTheGameDoesAndStopsBoth) {
    const size_t before = session->events().size();
    ok("sound music MainScreen.mp3\nsound effect common tap.mp3\nsound stop");
    std::vector<std::string> heard;
    const std::vector<nlohmann::json> events = session->events();
    for (size_t i = before; i < events.size(); ++i) {
        const nlohmann::json& e = events[i];
        const std::string kind = e.value("kind", "");
        if (kind != "music" && kind != "effect") continue;
        // Missing fields become empty strings, which is why stopAll, having no file, ends in a
        // space in want.
        heard.push_back(kind + " " + e.value("op", "") + " " + e.value("file", "") +
                        (e.value("loop", false) ? " loop" : ""));
    }
    // Music loops without being told to, an effect does not, and the single stop gives two events,
    // one for the music by its file and one for the effects together.
    const std::vector<std::string> want = {"music play MainScreen.mp3 loop", "effect play common tap.mp3",
                                           "music stop MainScreen.mp3", "effect stopAll "};
    EXPECT_EQ(heard, want);
}

TEST_F(DemoSession, EchoPrintsItsTextAsGiven) {
    // Only the one space after the command is dropped: two spaces before the a leave one, and a
    // bare echo prints an empty line.
    ok("echo ready\necho\necho  a  b");
    EXPECT_EQ(session->echoed(), "ready\n\n a  b\n");
}

TEST_F(DemoSession, BadLinesAreRefusedWithoutDoingAnything) {
    const uint64_t frames = session->director().getFrameCount();
    const size_t events = session->events().size();
    for (const char* line :
         {"tap 1", "wait -1", "set k int x", "set k", "drag 1 2 3 4 5 6", "online", "dump", "nonsense"}) {
        EXPECT_NE(session->run(line), "") << line;
    }
    EXPECT_EQ(session->director().getFrameCount(), frames);
    EXPECT_EQ(session->events().size(), events);
    EXPECT_FALSE(session->settings().contains("k"));
    EXPECT_EQ(session->runScript("wait 0.1\n\nset k int nope\nwait 1").substr(0, 7), "line 3:");
    // 0.1 s are 6 frames; had the last line run as well, it would be 66.
    EXPECT_EQ(session->director().getFrameCount(), frames + 6);
}

}  // namespace
