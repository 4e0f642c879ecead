// What the player meets while the save cannot be written (one message, a game that goes on from
// the progress it could read, everything saved as soon as the disk takes writes again) and when
// the save is damaged or not this game's (a new game that plays and saves).
#include <sqlite3.h>

#include <fstream>

#include "engine/SettingsStore.h"
#include "game/progress/GameHandler.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// Ends a simulated failure however the test ends.
struct SimulatedTrouble {
    explicit SimulatedTrouble(eng::StoreTrouble t) { eng::SettingsStore::simulateTrouble(t); }
    ~SimulatedTrouble() { eng::SettingsStore::simulateTrouble(eng::StoreTrouble::None); }
};

using StoreTroubleTest = GameSession;

TEST_F(StoreTroubleTest, APassingFailureShowsOneMessageAndTheProgressIsSavedOnceItCan) {
    const struct {
        const char* name;
        eng::StoreTrouble trouble;
        const char* says;  // a piece of the message
    } cases[] = {
        {"held by another program", eng::StoreTrouble::Locked, "Another program is using your saved progress"},
        {"disk full", eng::StoreTrouble::DiskFull, "The disk is full"},
        {"input/output error", eng::StoreTrouble::IoError, "The disk reported an error"},
        {"read-only", eng::StoreTrouble::ReadOnly, "The save folder cannot be written"},
    };
    for (const auto& c : cases) {
        launchFresh();
        ok("set collectStar int 7");
        {
            SimulatedTrouble trouble(c.trouble);
            launch();
            const std::vector<json> boxes = events("messagebox");
            ASSERT_EQ(boxes.size(), 1u) << c.name;
            EXPECT_EQ(boxes[0]["title"], "Progress not saved") << c.name;
            EXPECT_NE(boxes[0]["text"].get<std::string>().find(c.says), std::string::npos) << c.name;
            EXPECT_EQ(GameHandler::get()->getStar(), 7) << c.name << ": the progress that was read";
            ASSERT_TRUE(waitFor("MainScreen")) << c.name << ": the game goes on";
            GameHandler::get()->addStar();
            EXPECT_EQ(GameHandler::get()->getStar(), 8) << c.name;
            EXPECT_EQ(events("messagebox").size(), 1u) << c.name << ": said once";
        }
        GameHandler::get()->setLevel(3);  // the first save after the failure takes what waited
        launch();
        EXPECT_EQ(events("messagebox").size(), 0u) << c.name;
        EXPECT_EQ(GameHandler::get()->getStar(), 8) << c.name;
        EXPECT_EQ(GameHandler::get()->getLevel(), 3) << c.name;
    }
}

// A save file damaged or not this game's: one warning naming it and where it went, and a new
// install's game that plays and saves.
TEST_F(StoreTroubleTest, ADamagedOrForeignSaveStartsAPlayableNewGame) {
    const struct {
        const char* name;
        void (*damage)(const fs::path& file);
    } cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
        {"cut to its first bytes", [](const fs::path& f) { fs::resize_file(f, 60); }},
        {"garbage",
         [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(3000, '\x7f'); }},
        {"another program's database",
         [](const fs::path& f) {
             fs::remove(f);
             sqlite3* db = nullptr;
             sqlite3_open(f.string().c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE notes(x); INSERT INTO notes VALUES('shopping');", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        launchFresh();
        ok("set collectStar int 7");
        session.reset();
        const fs::path file = saveDir / "settings.sqlite";
        for (const char* side : {"-wal", "-shm"}) fs::remove(file.string() + side);
        c.damage(file);
        launch();
        int setAside = 0;
        for (const json& e : events("log")) {
            const std::string text = e["text"];
            setAside += text.find("settings.sqlite is unusable") != std::string::npos &&
                        text.find("set aside") != std::string::npos;
        }
        EXPECT_EQ(setAside, 1) << c.name;
        EXPECT_EQ(GameHandler::get()->getStar(), 0) << c.name << ": a new install's balance";
        EXPECT_EQ(GameHandler::get()->getLevel(), 1) << c.name;
        ASSERT_TRUE(waitFor("MainScreen")) << c.name;
        ok("wait 1.1");  // the Play button has landed
        tapPicture("MS_play-button.png");
        EXPECT_TRUE(waitFor("LevelScreen")) << c.name << ": the game plays";
        GameHandler::get()->setLevel(2);
        launch();
        EXPECT_EQ(GameHandler::get()->getLevel(), 2) << c.name << ": and saves";
        EXPECT_TRUE(events("messagebox").empty()) << c.name;
    }
}

}  // namespace
}  // namespace gametest
