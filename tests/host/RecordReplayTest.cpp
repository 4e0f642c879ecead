// Recording a play and playing it back headless: the replay reaches the scene and store the play
// ended with, a report folder replays the same way, and a recording that cannot be replayed says
// which line is at fault.
#include <sstream>

#include "host/PlayRecorder.h"
#include "host/Replay.h"
#include "tests/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using hosttest::readFile;

// Title, the map, the makeup studio with a locked item opened by a video, a drag, the connectivity,
// a trip to the background and a reseed: every kind of line a play records.
constexpr const char* kPlay =
    "wait 3.5\ntap 613 533\nwait 5\ntap 100 544\nwait 1.5\ntap 500 590\nwait 7\ntap 243 214\nwait 1.2\n"
    "tap 84 560\nwait 1\nvideo-complete\nwait 1\ndrag 400 500 300 600 0.5\nonline off\nbackground\nwait 0.5\n"
    "foreground\nseed 9\nset extraKey int 4\ntap 84 560\nwait 1\n";

class RecordReplay : public testing::Test {
protected:
    void SetUp() override { dir = hosttest::freshDir("rec"); }
    // Plays the script in a recorded headless session on the window; "" when every line ran.
    std::string record(const std::string& script, const std::string& window = "768x1024",
                       std::string* report = nullptr) {
        host::Options o;
        o.saveDir = (dir / "save").string();
        o.recordDir = (dir / "rec").string();
        o.seed = 4;
        host::parseWindowSize(window, o.windowWidthPx, o.windowHeightPx);
        host::HeadlessSession s(o);
        std::string error = s.runScript(script);
        if (report && error.empty()) *report = s.saveReport(error);
        if (report && error.empty()) error = s.runScript("tap 84 620\nwait 1");
        return error;
    }
    // Replays the folder: the status, and what it printed.
    int replay(const fs::path& folder, std::string& said) {
        host::Options o;
        o.replayDir = folder.string();
        std::ostringstream out, err;
        const int status = host::replayRecording(o, out, err);
        said = out.str() + err.str();
        return status;
    }
    fs::path dir;
};

TEST_F(RecordReplay, AReplayReachesTheSceneAndTheStoreThePlayEndedWith) {
    ASSERT_EQ(record(kPlay), "");
    const std::string play = readFile(dir / "rec" / host::kPlayFile);
    for (const char* line : {"\nrecording 1 window 768x1024 design portrait seed 4 online host\n", "\nvideo-complete\n",
                             "\nmove ", "\nonline off\n", "\nbackground\n", "\nseed 9\n", "\nset extraKey int 4\n"})
        EXPECT_NE(play.find(line), std::string::npos) << line;
    std::string said;
    EXPECT_EQ(replay(dir / "rec", said), 0) << said;
    EXPECT_NE(said.find("the scene and the store are equal"), std::string::npos) << said;
    // The live end was really compared: a store that differs fails and names the key.
    const fs::path end = dir / "rec" / host::kEndSettingsFile;
    nlohmann::json store = nlohmann::json::parse(readFile(end));
    store["extraKey"] = 5;
    std::ofstream(end) << store.dump();
    EXPECT_EQ(replay(dir / "rec", said), 1);
    EXPECT_NE(said.find("the store differs at extraKey: 5 against 4"), std::string::npos) << said;
}

// In a window smaller than the design, touches land between design points (612.5714 is where the
// window's pixel 535 lands, 342.994293 where 300.12 does, a point that the plain conversion back
// and forth misses by a bit); the recording keeps each as the game got it, and the replay delivers
// it to the same float.
TEST_F(RecordReplay, TouchesBetweenDesignPointsReplayExactly) {
    ASSERT_EQ(record("wait 3.5\ntap 612.5714 533.7143\nwait 5\ntap 342.994293 533.7143\n"
                     "drag 100.3 200.7 300.1 400.9 0.3\n",
                     "672x896"),
              "");
    const std::string play = readFile(dir / "rec" / host::kPlayFile);
    EXPECT_NE(play.find("\ndown 612.5714 533.7143\n"), std::string::npos);
    EXPECT_NE(play.find("\ndown " + host::exactNumber(342.994293f) + " 533.7143\n"), std::string::npos);
    std::string said;
    EXPECT_EQ(replay(dir / "rec", said), 0) << said;
}

TEST_F(RecordReplay, AReportFolderHoldsThePlaySoFarAndReplaysToTheMomentItWasSaved) {
    std::string report;
    ASSERT_EQ(record(kPlay, "768x1024", &report), "");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(fs::path(report).parent_path(), dir / "save" / "reports");
    for (const char* file : {host::kPlayFile, host::kEndDumpFile, host::kEndSettingsFile, host::kReportShotFile})
        EXPECT_TRUE(fs::exists(fs::path(report) / file)) << file;
    std::string said;
    EXPECT_EQ(replay(report, said), 0) << said;
    // The recording went on after the report: it replays to the play's own end.
    EXPECT_EQ(replay(dir / "rec", said), 0) << said;
}

TEST_F(RecordReplay, ALineThatCannotBeReplayedFailsNamingIt) {
    struct Case {
        const char* play;
        int status;
        const char* message;
    } cases[] = {
        {"# made elsewhere\nrecording 1 window 768x1024 design portrait seed 4 online host\nframe 0.02\nwobble 3\n", 2,
         "script line 4: unknown command 'wobble'"},
        {"recording 2 window 768x1024 design portrait seed 4 online host\nframe 0.02\n", 2,
         "line 1: the recording is of version 2; this build plays version 1 only"},
        {"frame 0.02\n", 2, "line 1: a recording begins with its 'recording' line"},
        {"recording 1 window 768x1024 design portrait seed 4 online host\nframe 2\n", 2,
         "script line 2: frame: seconds must be from 0 to 1"},
        // The launch is set from the line, but a design that does not follow from the window is no
        // launch this build can make.
        {"recording 1 window 768x1024 design landscape seed 4 online host\n", 1,
         "script line 1: this run was launched"},
    };
    for (const Case& c : cases) {
        fs::create_directories(dir / "bad");
        std::ofstream(dir / "bad" / host::kPlayFile) << c.play;
        std::string said;
        EXPECT_EQ(replay(dir / "bad", said), c.status) << c.play;
        EXPECT_NE(said.find(c.message), std::string::npos) << c.play << said;
    }
}

// Nothing is lost: an earlier recording is not recorded over, and a replay does not play into
// progress that is already there.
TEST_F(RecordReplay, AnEarlierRecordingAndAnExistingStoreAreLeftAlone) {
    ASSERT_EQ(record("wait 0.5\n"), "");
    const std::string first = readFile(dir / "rec" / host::kPlayFile);
    {
        host::Options o;
        o.saveDir = (dir / "save").string();
        o.recordDir = (dir / "rec").string();
        host::HeadlessSession again(o);
        EXPECT_NE(again.launchError().find("already holds a recording"), std::string::npos) << again.launchError();
    }
    EXPECT_EQ(readFile(dir / "rec" / host::kPlayFile), first);
    host::Options o;
    o.replayDir = (dir / "rec").string();
    o.saveDir = (dir / "save").string();
    std::ostringstream out, err;
    EXPECT_EQ(host::replayRecording(o, out, err), 1);
    EXPECT_NE(err.str().find("already holds a store"), std::string::npos) << err.str();
}

TEST_F(RecordReplay, ARecordingLineChecksTheLaunchOfAPlainScriptRun) {
    host::Options o;
    o.saveDir = (dir / "save").string();
    o.seed = 5;
    host::HeadlessSession s(o);
    EXPECT_EQ(s.run("recording 1 window 768x1024 design portrait seed 5 online host"), "");
    const std::string other = s.run("recording 1 window 768x1024 design portrait seed 6 online host");
    EXPECT_NE(other.find("play it back with --replay, or launch with the same --window, --seed"), std::string::npos)
        << other;
}

TEST(ExactNumber, ReadsBackAsTheSameFloat) {
    for (const float v : {1.f / 60.f, 0.1f, 612.5714f, 1e-7f, 123456.79f, 0.f, -3.25f}) {
        const std::string text = host::exactNumber(v);
        EXPECT_EQ(static_cast<float>(std::strtod(text.c_str(), nullptr)), v) << text;
    }
}

}  // namespace
