// Shared and gallery pictures stay in their folders: a link there is refused, never written through.
#include "tests/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using hosttest::callActivity;
using hosttest::DemoSession;
using hosttest::readFile;

// Counts the log events whose text contains what; missing fields read as empty strings, and events
// of other kinds add 0.
int logLinesMentioning(const std::vector<nlohmann::json>& events, const std::string& what) {
    int n = 0;
    for (const nlohmann::json& e : events) {
        n += e.value("kind", "") == "log" && e.value("text", "").find(what) != std::string::npos;
    }
    return n;
}

TEST_F(DemoSession, ALinkInTheShareOrGalleryFolderIsNeverWrittenThrough) {
    const fs::path outside = hosttest::freshDir("outside");
    const std::string picture = (saveDir / host::kSharedPictureName).string();
    // The temporary stream is closed at the end of the statement, so the picture is on disk before
    // the calls below.
    std::ofstream(picture) << "the game's picture";
    const struct {
        const char* name;
        const char* method;
        std::string link;  // made to point outside
        bool toFolder;     // the link names a folder (else a file)
    } cases[] = {
        {"shared picture", "shareImage", "share/imageNameToSave.png", false},
        {"share folder", "shareImage", "share", true},
        {"gallery folder", "saveToGallery", "gallery", true},
    };
    for (const auto& c : cases) {
        // remove_all deletes a link itself and not what it points to, so the folder outside is
        // cleared on its own.
        fs::remove_all(saveDir / "share");
        fs::remove_all(saveDir / "gallery");
        fs::remove_all(outside);
        fs::create_directories(outside);
        const fs::path aim = outside / (c.toFolder ? "folder" : "file.png");
        if (c.toFolder)
            fs::create_directories(aim);
        else
            std::ofstream(aim) << "someone else's file";
        // Gives the link a real folder to sit in: share for the first case, the save directory for
        // the other two.
        fs::create_directories((saveDir / c.link).parent_path());
        fs::create_symlink(aim, saveDir / c.link);
        const size_t before = session->events().size();
        // shareImage is given the picture's bare name, saveToGallery its full path. The call must
        // succeed even though the write is refused.
        ASSERT_TRUE(callActivity(c.method, "(Ljava/lang/String;)V",
                                 {std::string(c.method) == "shareImage" ? host::kSharedPictureName : picture}));
        std::vector<nlohmann::json> events = session->events();
        // Drops the events of earlier cases, whose own log lines would raise the count below.
        events.erase(events.begin(), events.begin() + static_cast<long>(before));
        EXPECT_TRUE(fs::is_symlink(saveDir / c.link)) << c.name;
        if (c.toFolder) {
            EXPECT_TRUE(fs::is_empty(aim)) << c.name << ": written outside the save directory";
        } else {
            EXPECT_EQ(readFile(aim), "someone else's file") << c.name;
        }
        EXPECT_EQ(logLinesMentioning(events, "is a link"), 1) << c.name;
    }
}

TEST_F(DemoSession, AGalleryNameTakenByALinkIsPassedOver) {
    // A link that points nowhere yet: writing through it would make a file outside.
    const fs::path outside = hosttest::freshDir("outside") / "file.png";
    const std::string picture = (saveDir / host::kSharedPictureName).string();
    std::ofstream(picture) << "the game's picture";
    fs::create_directories(saveDir / "gallery");
    // fs::exists follows links and reports false for this one, so a plain check would take the
    // name for free.
    fs::create_symlink(outside, saveDir / "gallery" / "Vernolia.png");
    ASSERT_TRUE(callActivity("saveToGallery", "(Ljava/lang/String;)V", {picture}));
    EXPECT_FALSE(fs::exists(outside));
    // The picture goes under the next name, with _2, instead of being refused as with a linked
    // folder.
    EXPECT_EQ(readFile(saveDir / "gallery" / "Vernolia_2.png"), "the game's picture");
}

}  // namespace
