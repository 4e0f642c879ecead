// The game fixture's own promise: a test that asks for another screen than the running one fails
// there, naming the screen that runs, and goes no further.
#include <gtest/gtest-spi.h>

#include <stdexcept>

#include "game/app/SceneId.h"
#include "game/menus/LevelScreen.h"
#include "game/menus/MainScreen.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using GameFixtureTest = GameSession;

TEST_F(GameFixtureTest, AskingForAnotherScreenFailsNamingTheRunningOne) {
    launch();
    enter(SCENE_LEVELS);
    EXPECT_EQ(screen<LevelScreen>(), runningScreen());
    bool stopped = false;
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                screen<MainScreen>();
            } catch (const std::logic_error&) {
                stopped = true;
            }
        },
        "the running screen is LevelScreen, not MainScreen");
    EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace gametest
