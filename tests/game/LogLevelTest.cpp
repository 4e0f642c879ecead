// How loud the log is: an unknown scene id is a warning that fails the smoke check, while the
// game's own information lines pass it.
#include <string>

#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Util.h"
#include "game/app/LoadingScreen.h"
#include "tests/game/GameFixture.h"
#include "tests/game/SmokeCheck.h"

namespace gametest {
namespace {

using LogLevelTest = GameSession;

// Both ends are tried, one id above the known scenes and one below. Each id gets its own launch,
// and exactly one loud line is expected both times, so the warning of the first round must not be
// found in the second.
TEST_F(LogLevelTest, UnknownSceneIdWarnsOnceAndFailsTheSmokeCheck) {
    for (int id : {12, -1}) {
        launch();
        ASSERT_TRUE(waitFor("MainScreen"));
        eng::Director::get().replaceScene(LoadingScreen::createScene(static_cast<SceneId>(id), Advert::None));
        waitSec(5);
        // With no scene to go to, the loading screen stays up instead of leading on or crashing.
        EXPECT_EQ(running(), "LoadingScreen") << id;
        const std::vector<json> loud = warningsAndErrors(session->events());
        ASSERT_EQ(loud.size(), 1u) << id;
        EXPECT_EQ(loud[0]["level"], "warning");
        EXPECT_NE(loud[0]["text"].get<std::string>().find("id " + std::to_string(id)), std::string::npos)
            << loud[0]["text"];
    }
}

// There is no session here, so the test empties the shared log itself before each line. Quiet mode
// is on only around the write, and the line must still be recorded for the warning and error cases
// to count 1.
TEST(SmokeCheckTest, CountsWarningsAndErrorsOnly) {
    struct Case {
        void (*write)(const char* fmt, ...);
        bool counted;
    };
    for (const Case c : {Case{eng::log, false}, Case{eng::logWarning, true}, Case{eng::logError, true}}) {
        eng::EventLog::get().clear();
        eng::setLogQuiet(true);
        c.write("abcd: countStar =%d", 3);
        eng::setLogQuiet(false);
        EXPECT_EQ(warningsAndErrors(eng::EventLog::get().events()).size(), c.counted ? 1u : 0u);
    }
}

}  // namespace
}  // namespace gametest
