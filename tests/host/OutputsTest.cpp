// What scripts write (scene dump, screenshot, settings, log) and the host's pictures and lookups.
#include <algorithm>
#include <map>
#include <set>

#include "engine/Director.h"
#include "engine/HostCalls.h"
#include "engine/SettingsStore.h"
#include "engine/Sound.h"
#include "host/DemoApp.h"
#include "host/HostActivity.h"
#include "tests/host/HostFixture.h"

namespace {

using hosttest::callActivity;
using hosttest::DemoSession;
using hosttest::findNode;
using hosttest::hostEvents;
using hosttest::readFile;
namespace fs = std::filesystem;

// Checks the dump's fields against the demo scene after one second. Nodes are looked up by tag
// where they have one, otherwise by type or picture.
TEST_F(DemoSession, DumpDescribesTheRunningScene) {
    ok("wait 1");
    const nlohmann::json d = session->dump();
    EXPECT_NEAR(d["time"].get<double>(), 1.0, 1e-4);
    EXPECT_EQ(d["running"], "DemoScreen");
    EXPECT_EQ(d["transition"], false);
    EXPECT_EQ(d["globals"]["look"]["WhichMenDressTouch"].size(), 10u);
    EXPECT_EQ(d["globals"]["look"]["WhichHandOrnamentTouch"].size(), 5u);
    EXPECT_EQ(d["root"]["type"], "Scene");

    const nlohmann::json& mover = *findNode(d["root"], "tag", host::kDemoMover);
    EXPECT_EQ(mover["type"], "Sprite");
    EXPECT_EQ(mover["picture"], "demo_disc.png");
    EXPECT_EQ(mover["actions"], 1);
    // `w` is the size before scaling and `box` the size after it: 110 × 0.5 gives the 55 points
    // checked below.
    EXPECT_EQ(mover["sx"], 0.5);
    EXPECT_EQ(mover["w"], 110);
    // Half of the 55-point box lies on each side of where the anchor lands.
    EXPECT_NEAR(mover["box"][0].get<double>(), mover["wx"].get<double>() - 27.5, 1e-3);
    // `box` holds the left edge at index 0 and the width at index 2.
    EXPECT_NEAR(mover["box"][2].get<double>(), 55.0, 1e-3);
    EXPECT_EQ(mover["z"], 1);
    EXPECT_EQ(mover["opacity"], 255);
    EXPECT_EQ(mover["visible"], true);

    const nlohmann::json& label = *findNode(d["root"], "tag", host::kDemoTapLabel);
    EXPECT_EQ(label["type"], "Label");
    EXPECT_EQ(label["text"], "Taps: 0");
    EXPECT_EQ(label["font"], "arial");
    EXPECT_EQ(label["size"], 30);

    const nlohmann::json* bar = findNode(d["root"], "type", "ProgressTimer");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["picture"], "demo_bar.png");
    EXPECT_NEAR((*bar)["percent"].get<double>(), 100.0 / 3.0, 0.01);
    EXPECT_TRUE((*bar)["children"].empty());  // its own picture is not a child

    // Finds the first node, depth first, that shows this picture. The mover shows the same
    // picture, so the order of the nodes in the scene matters here.
    const nlohmann::json& disc = *findNode(d["root"], "picture", "demo_disc.png");
    EXPECT_EQ(disc["color"], (nlohmann::json{255, 220, 220}));
    const nlohmann::json* square = findNode(d["root"], "picture", "demo_square.png");
    EXPECT_EQ((*square)["rot"], 15);
    EXPECT_EQ((*square)["tag"], -1);
}

// One script writes all four outputs. The folders deep/dir don't exist beforehand, so the dump has
// to create them.
TEST_F(DemoSession, FilesAreWrittenWhereTheScriptSays) {
    const fs::path out = hosttest::freshDir("out");
    ok("set level int 4\nwait 0.2\n"
       "dump " +
       (out / "deep/dir/scene.json").string() + "\n" + "screenshot " + (out / "frame.png").string() + "\n" +
       "settings " + (out / "settings.json").string() + "\n" + "log " + (out / "events.jsonl").string());
    const nlohmann::json scene = nlohmann::json::parse(readFile(out / "deep/dir/scene.json"));
    EXPECT_EQ(scene["running"], "DemoScreen");
    EXPECT_EQ(nlohmann::json::parse(readFile(out / "settings.json"))["level"], 4);
    const std::string png = readFile(out / "frame.png");
    // The header reads below go up to byte 23, so a shorter file must stop the test here.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads a 32-bit number stored with its highest byte first. Each char goes through uint8_t
    // because char may be signed, and a byte of 0x80 or more would otherwise set all the bits
    // above it.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    // In a PNG the 8-byte signature and the first chunk's length and type fill bytes 0 to 15; the
    // width follows at 16 and the height at 20. A width of 768 is stored as 0, 0, 3, 0.
    EXPECT_EQ(be32(16), 768u);
    EXPECT_EQ(be32(20), 1024u);
    std::istringstream lines(readFile(out / "events.jsonl"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const nlohmann::json e = nlohmann::json::parse(line);
        EXPECT_TRUE(e.contains("t") && e.contains("kind")) << line;
    }
    // One line for each event the session holds. The log command was the last line of the script,
    // so it must not add an event of its own after writing.
    EXPECT_EQ(count, static_cast<int>(session->events().size()));
    // Each file appears whole under its own name: nothing is left under a temporary one, also
    // when the name is taken by a folder.
    EXPECT_NE(session->run("dump /proc/no/such/place.json"), "");
    // The picture can't take the name of an existing folder; the line must fail, and the folder
    // must still be there.
    EXPECT_NE(session->run("screenshot " + (out / "deep").string()), "");
    EXPECT_TRUE(fs::is_directory(out / "deep"));
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

// Outside checks read the log by these names: each kind has exactly its fields beside t and kind.
TEST_F(DemoSession, TheLogCarriesEveryKindWithExactlyItsFields) {
    // The test runs both ways: every logged line must match a row, and every row must have been
    // logged at least once. A new kind or field in the log therefore needs a change here too.
    const struct {
        const char* kind;
        std::set<std::string> fields;
    } kinds[] = {
        {"host", {"class", "method", "signature", "args", "found"}},
        {"effect", {"op", "file", "id"}},
        {"music", {"op", "file", "loop"}},
        {"volume", {"music", "effects"}},
        {"log", {"text", "level"}},
        {"messagebox", {"title", "text"}},
        {"scene", {"op", "class", "fade"}},
        {"store", {"op"}},
    };
    tapTag(host::kDemoShareButton);             // an effect, the host call and the host's log line
    tapTag(host::kDemoMessageButton);           // the message box
    ok("background\nforeground\nset k int 1");  // effects paused and resumed; a flush
    // These two calls go straight to the player, for the music and volume rows.
    eng::SoundPlayer::get().playBackgroundMusic("demo_music.mp3", true);  // the demo has no music
    eng::SoundPlayer::get().setEffectsVolume(0.5f);
    const fs::path out = hosttest::freshDir("out") / "events.jsonl";
    ok("log " + out.string());
    std::map<std::string, int> seen;
    std::istringstream lines(readFile(out));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json e = nlohmann::json::parse(line);
        const std::string kind = e.value("kind", "");
        EXPECT_TRUE(e["t"].is_number()) << line;
        // Once the two shared fields are gone, the names left must equal the row's set, so an
        // extra field fails just as a missing one does.
        e.erase("t");
        e.erase("kind");
        std::set<std::string> fields;
        for (const auto& [name, value] : e.items()) fields.insert(name);
        const auto* row =
            std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return kind == k.kind; });
        // An ASSERT, because `row` is dereferenced on the next line and must not be the end of the
        // table.
        ASSERT_NE(row, std::end(kinds)) << "a kind outside the list: " << line;
        EXPECT_EQ(fields, row->fields) << line;
        ++seen[kind];
    }
    // Looking up a kind that was never logged creates it with a count of 0, which then fails the
    // comparison.
    for (const auto& k : kinds) EXPECT_GT(seen[k.kind], 0) << k.kind;
}

TEST_F(DemoSession, ShareCopiesThePictureAndGalleryNeverOverwrites) {
    tapTag(host::kDemoShareButton);
    const fs::path shared = saveDir / "share" / host::kSharedPictureName;
    ASSERT_TRUE(fs::exists(shared));
    // The shared file is a byte-for-byte copy, and the original stays in the save folder.
    EXPECT_EQ(readFile(shared), readFile(saveDir / host::kSharedPictureName));

    tapTag(host::kDemoGalleryButton);
    // Keeps the first picture's bytes, to show after two more saves that this file was not written
    // again.
    const std::string first = readFile(saveDir / "gallery" / "Vernolia.png");
    ASSERT_FALSE(first.empty());
    tapTag(host::kDemoTapButton);  // the next picture differs
    tapTag(host::kDemoGalleryButton);
    tapTag(host::kDemoGalleryButton);
    // The second and third saves went to the names with _2 and _3, so the plain name still holds
    // the first picture.
    EXPECT_EQ(readFile(saveDir / "gallery" / "Vernolia.png"), first);
    EXPECT_TRUE(fs::exists(saveDir / "gallery" / "Vernolia_2.png"));
    EXPECT_TRUE(fs::exists(saveDir / "gallery" / "Vernolia_3.png"));
    // Tells a new picture from a copy of the old one under the next number: the tap in between
    // changed what is on screen.
    EXPECT_NE(readFile(saveDir / "gallery" / "Vernolia_2.png"), first);

    // openShare shares the same picture under the same name.
    fs::remove(shared);
    callActivity("openShare", "()V");
    EXPECT_TRUE(fs::exists(shared));
}

TEST_F(DemoSession, PicturesOutsideTheGamesFolderStayWhereTheyAre) {
    // This folder lies beside the save folder, which is why the first row can reach it with
    // "../outside".
    const fs::path outside = hosttest::freshDir("outside") / "secret.png";
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // any row runs.
    std::ofstream(outside) << "not for sharing";
    std::ofstream(saveDir / "inside.png") << "fine";
    // The refused rows leave the save folder by a relative name, an absolute path or a path with
    // ".." in the middle, or name nothing, a missing file or the folder itself. The last two rows
    // show that an ordinary picture does get through, by relative name and by full path.
    const struct {
        const char* method;
        std::string arg;
        bool copied;
    } cases[] = {
        {"shareImage", "../outside/secret.png", false},
        {"shareImage", outside.string(), false},
        {"shareImage", "missing.png", false},
        {"shareImage", "", false},
        {"saveToGallery", outside.string(), false},
        {"saveToGallery", (saveDir / ".." / "outside" / "secret.png").string(), false},
        {"saveToGallery", saveDir.string(), false},
        {"shareImage", "inside.png", true},
        {"saveToGallery", (saveDir / "inside.png").string(), true},
    };
    for (const auto& c : cases) {
        // Both target folders go before each row, or a copy made by an earlier row would count for
        // this one.
        fs::remove_all(saveDir / "share");
        fs::remove_all(saveDir / "gallery");
        callActivity(c.method, "(Ljava/lang/String;)V", {c.arg});
        // A target folder that was created but is empty does not count as a copy.
        const bool any = (fs::exists(saveDir / "share") && !fs::is_empty(saveDir / "share")) ||
                         (fs::exists(saveDir / "gallery") && !fs::is_empty(saveDir / "gallery"));
        EXPECT_EQ(any, c.copied) << c.method << " " << c.arg;
    }
}

// Here the ads are only recorded: none of these calls may pause the director or end the session,
// not even the exit dialog's.
TEST_F(DemoSession, HeadlessHostRecordsAdsAndBannerWithoutStopping) {
    for (const char* m : {"showBannerAd", "ShowFullScreenAd", "requestFullScreenAd", "requestRewardedVideo", "moreApps",
                          "rateUs", "exitGameAdPopup", "hideBannerAd"}) {
        callActivity(m, "()V");
        EXPECT_FALSE(session->director().isPaused()) << m;
        EXPECT_FALSE(session->ended()) << m;
        const std::vector<nlohmann::json> calls = hostEvents(session->events(), m);
        // Each name is called once in a fresh session, so exactly one event is expected, and its
        // `found` field shows that the lookup succeeded.
        ASSERT_EQ(calls.size(), 1u) << m;
        EXPECT_EQ(calls[0]["found"], true) << m;
    }
    // hideBannerAd is the last name in the list, so the banner shown by the first call must be
    // gone.
    EXPECT_FALSE(session->hostActivity().isBannerShown());
}

TEST_F(DemoSession, NoHostMakesEveryLookupFail) {
    host::Options o;
    o.noHost = true;
    // Replaces the session that SetUp started, since the option has to be there at launch; the
    // save folder is made anew as well.
    start(o);
    tapTag(host::kDemoVideoButton);  // asks for connectivity first: not found, so offline
    tapTag(host::kDemoShareButton);
    // The lookup fails inside callActivity, which then returns without calling anything, but the
    // attempt is still logged.
    callActivity("ShowRewardedVideo", "()V");
    const std::vector<nlohmann::json>& events = session->events();
    int lookups = 0;
    for (const nlohmann::json& e : events) {
        if (e.value("kind", "") != "host") continue;
        ++lookups;
        EXPECT_EQ(e["found"], false) << e.dump();
    }
    // One lookup for each of the three actions: connectivity, share and the rewarded video. The
    // video button stops after its failed connectivity check and does not go on to ask for the
    // video.
    EXPECT_EQ(lookups, 3);
    EXPECT_FALSE(session->hostActivity().isVideoShowing());
    EXPECT_FALSE(fs::exists(saveDir / "share"));
}

}  // namespace
