// A play in a real window on a virtual display, driven by real mouse and key input on the real
// clock, recorded, then replayed headless: the replay must end on the scene and the store the live
// play ended with. Needs Xvfb and xdotool.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "host/PlayRecorder.h"
#include "tests/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using hosttest::readFile;

// The window the play runs in: smaller than the design, so touches land between design points.
constexpr int kWindowW = 672, kWindowH = 896;
constexpr float kDesignW = 768.f, kDesignH = 1024.f;

// The window's X11 and D-Bus libraries keep a few allocations to the end of the process, which the
// sanitizer build's leak check would count as the game's; the game's own code is leak-checked by
// every headless test.
constexpr const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

// Starts a program with extra environment; its process id.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& log,
            int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    if (keepFd >= 0) dup2(keepFd, 3);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Waits for the process to end (killing it after the limit); its exit status, -1 when killed.
int reap(pid_t pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string run(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// One step of the player: after a pause on the real clock, a tap at a design point, a drag, or a key.
struct Step {
    double pauseSec;
    const char* what;  // "tap", "drag" (to the second point) or a key name
    float x = 0, y = 0, x2 = 0, y2 = 0;
};

// Title, the map, the makeup studio (three items and a drag), the kitchen through its cook icon
// (offline by then, so no advertisement comes), a few taps in the level and F12. The advertisement
// after the title's Play is closed with Escape once it can be.
constexpr Step kPlay[] = {
    {3.0, "tap", 613, 533},
    {4.5, "Escape"},
    {5.0, "tap", 100, 544},
    {1.5, "tap", 500, 590},
    {7.0, "tap", 243, 214},
    {1.2, "tap", 541, 214},
    {1.0, "drag", 400, 500, 300, 600},
    {1.0, "tap", 84, 620},
    {1.0, "F9"},
    {0.3, "tap", 718, 974},
    {12.0, "tap", 678, 100},
    {3.5, "tap", 685, 291},
    {0.5, "tap", 322, 346},
    {0.5, "tap", 403, 434},
    {0.5, "tap", 104, 547},
    {1.0, "F12"},
    {1.0, nullptr},
};

class WindowReplay : public testing::Test {
protected:
    void SetUp() override {
        dir = hosttest::freshDir("window");
        ASSERT_EQ(run("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && echo found"), "found")
            << "this test needs Xvfb and xdotool";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x1024x24", "-nolisten", "tcp"}, {},
                     dir / "xvfb.log", fds[1]);
        close(fds[1]);
        char buf[16] = {};
        const ssize_t n = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        ASSERT_GT(n, 0) << readFile(dir / "xvfb.log");
        display = ":" + std::to_string(std::atoi(buf));
    }
    void TearDown() override {
        for (pid_t& p : {std::ref(game), std::ref(xvfb)}) {
            if (p > 0) kill(p, SIGTERM), reap(p, std::chrono::seconds(10));
            p = -1;
        }
    }
    std::string xdotool(const std::string& args) { return run("DISPLAY=" + display + " timeout 20 xdotool " + args); }
    // A design point as the window's pixel.
    static std::string at(float x, float y) {
        return std::to_string(int(x * kWindowW / kDesignW)) + " " +
               std::to_string(int((kDesignH - y) * kWindowH / kDesignH));
    }
    void play(const std::string& window) {
        for (const Step& s : kPlay) {
            std::this_thread::sleep_for(std::chrono::duration<double>(s.pauseSec));
            if (!s.what) continue;
            const std::string w = "--window " + window + " ";
            if (std::string(s.what) == "tap") {
                xdotool("mousemove " + w + at(s.x, s.y) + " click 1");
            } else if (std::string(s.what) == "drag") {
                std::string moves;
                for (int i = 1; i <= 8; ++i)
                    moves +=
                        " mousemove " + w + at(s.x + (s.x2 - s.x) * i / 8, s.y + (s.y2 - s.y) * i / 8) + " sleep 0.03";
                xdotool("mousemove " + w + at(s.x, s.y) + " mousedown 1" + moves + " mouseup 1");
            } else {
                xdotool("key " + w + s.what);
            }
        }
    }
    fs::path dir;
    pid_t xvfb = -1;  // the virtual display
    pid_t game = -1;  // the window play
    std::string display;
};

TEST_F(WindowReplay, ARealPlayThroughTitleMapMakeupAndKitchenReplaysHeadlessToTheSameSceneAndStore) {
    const fs::path save = dir / "save", rec = dir / "rec";
    // The tutorials done, so that the cook icon opens a real level.
    const int preset = std::system(("exec " + std::string(VERNOLIA_BINARY) + " --headless --script - --save-dir '" +
                                    save.string() + "' > /dev/null 2>&1 <<'EOF'\n" +
                                    "set isDemoPlay_0 bool true\nset isDemoPlay_1 bool true\n"
                                    "set isDemoPlay_2 bool true\nset isDemoPlay_3 bool true\nEOF")
                                       .c_str());
    ASSERT_EQ(preset, 0);
    game =
        spawn({VERNOLIA_BINARY, "--window", std::to_string(kWindowW) + "x" + std::to_string(kWindowH), "--save-dir",
               save.string(), "--record", rec.string()},
              {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", kNoLeakCheck}, dir / "game.log");
    const std::string window = xdotool("search --sync --name '^Vernolia$' | head -1");
    ASSERT_FALSE(window.empty()) << display << ": " << xdotool("search --name . 2>&1") << readFile(dir / "game.log");
    play(window);
    kill(game, SIGTERM);  // the window's close: the play ends and the recording writes its end
    const int status = reap(game, std::chrono::seconds(20));
    game = -1;
    ASSERT_EQ(status, 0) << readFile(dir / "game.log");

    const std::string script = readFile(rec / host::kPlayFile);
    const nlohmann::json end = nlohmann::json::parse(readFile(rec / host::kEndDumpFile));
    EXPECT_EQ(end["running"], "CookingServing");
    // Real input and the real clock: the taps, the drag's moves, the card and the key answers, and
    // frames of more than one length.
    for (const char* line : {"\nmove ", "\nbackground\n", "\nforeground\n", "\nonline off\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line;
    std::set<std::string> lengths;
    std::istringstream lines(script);
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("frame ", 0) == 0) lengths.insert(l);
    EXPECT_GT(lengths.size(), 10u);

    // F12 saved the play so far as a report folder, with a screenshot, that replays the same way.
    std::vector<fs::path> reports;
    for (const auto& e : fs::directory_iterator(save / "reports")) reports.push_back(e.path());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(readFile(reports[0] / host::kReportShotFile).substr(1, 3), "PNG");
    const std::string fromReport =
        run(std::string(VERNOLIA_BINARY) + " --headless --replay '" + reports[0].string() + "' 2>&1; echo status $?");
    EXPECT_NE(fromReport.find("the scene and the store are equal"), std::string::npos) << fromReport;

    const std::string replay =
        run(std::string(VERNOLIA_BINARY) + " --headless --replay '" + rec.string() + "' 2>&1; echo status $?");
    EXPECT_NE(replay.find("replayed to the recorded end: the scene and the store are equal"), std::string::npos)
        << replay;
    EXPECT_NE(replay.find("status 0"), std::string::npos) << replay;
}

}  // namespace
