// What the player meets while the save cannot be written: one message, a game that goes on from
// the progress it could read, and everything saved as soon as the disk takes writes again.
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
            GameHandler::get()->setStar(true, 0);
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

}  // namespace
}  // namespace gametest
