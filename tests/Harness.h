// What every test process shares, whether ctest starts it or someone runs the binary by hand:
// SDL's dummy drivers (no display, no sound card) and a folder of its own for each test, so that
// cases running side by side in processes of their own never share a file.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

// The user a test becomes where file modes must count: as root they stop nothing.
inline constexpr uid_t kUnprivilegedId = 65534;

// Runs `body` in a child process as a user that file modes hold back (the tests' own user, or
// the unprivileged one when they run as root, which is then given `dir` and all in it; every
// folder above it must let others through). Returns what the body returns, "" for success, or
// how the child ended when it did not return.
inline std::string asUnprivileged(const std::filesystem::path& dir, const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(out[0]);
        std::string failure;
        if (geteuid() == 0) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
                if (lchown(e.path().c_str(), kUnprivilegedId, kUnprivilegedId) != 0) failure = "cannot hand over files";
            if (chown(dir.c_str(), kUnprivilegedId, kUnprivilegedId) != 0 || setgroups(0, nullptr) != 0 ||
                setgid(kUnprivilegedId) != 0 || setuid(kUnprivilegedId) != 0)
                failure = "cannot become an unprivileged user";
        }
        if (failure.empty() && geteuid() == 0) failure = "still root";
        if (failure.empty()) failure = body();
        if (write(out[1], failure.data(), failure.size()) < 0) _exit(3);
        _exit(0);
    }
    close(out[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return said + " (the child ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return said;
}

}  // namespace harness
