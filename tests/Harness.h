// What every test process shares, whether ctest starts it or someone runs the binary by hand:
// SDL's dummy drivers (no display, no sound card) and a folder of its own for each test, so that
// cases running side by side in processes of their own never share a file.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace harness {

// Chooses SDL's dummy video and audio drivers where the environment names none; a driver the one
// running the tests chose (SDL_VIDEODRIVER, SDL_AUDIODRIVER) is kept.
inline bool useDummyDrivers() {
    constexpr int kKeepChosen = 0;  // setenv leaves a value that is already set
    setenv("SDL_VIDEODRIVER", "dummy", kKeepChosen);
    setenv("SDL_AUDIODRIVER", "dummy", kKeepChosen);
    return true;
}

// Set as the test process starts, before main and so before any test touches SDL.
inline const bool kDummyDrivers = useDummyDrivers();

// An empty folder for the running test (under gtest's TempDir, which ctest points into the build
// tree), emptied again at the next run of that test.
inline std::filesystem::path freshDir(const std::string& name) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string id = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : id) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "vernolia" / id / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace harness
