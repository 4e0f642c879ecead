// The real binary driven by scripts: exit statuses, messages, standard input, and durability
// across a kill.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <variant>

#include "engine/SettingsStore.h"
#include "tests/host/HostFixture.h"
#include "tests/host/KeyTable.h"

namespace {

namespace fs = std::filesystem;
using hosttest::readFile;

struct Outcome {
    int status = -1;  // exit status, or -signal
    std::string out, err;
};

// Runs VERNOLIA_BINARY with the arguments; `input` goes to its standard input.
Outcome runBinary(const fs::path& dir, const std::string& args, const std::string& input = "") {
    std::ofstream(dir / "stdin.txt") << input;
    const std::string cmd = std::string(VERNOLIA_BINARY) + " " + args + " < '" + (dir / "stdin.txt").string() +
                            "' > '" + (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
    const int raw = std::system(("exec " + cmd).c_str());
    Outcome r;
    if (WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) r.status = -WTERMSIG(raw);
    r.out = readFile(dir / "out.txt");
    r.err = readFile(dir / "err.txt");
    return r;
}

class Binary : public testing::Test {
protected:
    void SetUp() override {
        dir = hosttest::freshDir("run");
        save = dir / "save";
    }
    // A headless demo run of the script text.
    Outcome script(const std::string& text, const std::string& extra = "--demo") {
        std::ofstream(dir / "script.txt") << text;
        return runBinary(dir, "--headless --script '" + (dir / "script.txt").string() + "' --save-dir '" +
                                  save.string() + "' --seed 5 " + extra);
    }
    fs::path dir, save;
};

TEST_F(Binary, BadCommandLinesExitTwoWithAMessage) {
    for (const char* args : {"--window 12", "--frobnicate", "--headless", "--headless --script x --seed no"}) {
        const Outcome r = runBinary(dir, args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << args << ": " << r.err;
    }
}

TEST_F(Binary, ScriptRunsToItsEndAndEchoes) {
    const Outcome r = script("echo one\nwait 0.5\n# a comment\n\necho two words");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "one\ntwo words\n");
}

TEST_F(Binary, ABadLineStopsTheRunWithItsNumberAndNothingOfIt) {
    const Outcome r = script("set a int 1\necho before\nset b int 2 3\nset c int 3\necho after");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "before\n");
    const Outcome check = script("settings " + (dir / "s.json").string());
    ASSERT_EQ(check.status, 0) << check.err;
    const nlohmann::json s = nlohmann::json::parse(readFile(dir / "s.json"));
    EXPECT_EQ(s["a"], 1);
    EXPECT_FALSE(s.contains("b"));
    EXPECT_FALSE(s.contains("c"));
}

TEST_F(Binary, ALineTooLongIsRefusedQuotingOnlyItsStart) {
    const struct {
        Outcome run;
        const char* where;  // the line the message names
    } cases[] = {
        {script("echo before\necho " + std::string(3 << 20, 'x') + "\necho after"), "line 2: "},
        {runBinary(dir, "--headless --demo --script /dev/zero --save-dir '" + save.string() + "'"), "line 1: "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.run.status, 2) << c.where;
        EXPECT_EQ(c.run.out, c.where == std::string("line 2: ") ? "before\n" : "");
        EXPECT_NE(c.run.err.find(std::string(c.where) + "the line is longer than"), std::string::npos)
            << c.run.err.substr(0, 300);
        EXPECT_LT(c.run.err.size(), 400u) << "the message quotes no more than the line's start";
    }
}

TEST_F(Binary, OtherFailuresExitOne) {
    // A folder given as the script reads as empty, yet no script ran.
    for (const std::string& path : {std::string("/no/such/script.txt"), dir.string()}) {
        const Outcome r =
            runBinary(dir, "--headless --demo --script '" + path + "' --save-dir '" + save.string() + "'");
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_NE(r.err.find("cannot read the script '" + path + "'"), std::string::npos) << r.err;
    }
    const Outcome unwritable = script("echo x\nscreenshot /proc/none/shot.png\necho y");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.out, "x\n");
}

// The stats command writes the figures of the frames since the last one; --stats prints the run's.
TEST_F(Binary, StatsCountTheFramesSinceTheLastStatsAndTheWholeRun) {
    const Outcome r =
        script("wait 0.5\nstats " + (dir / "a.json").string() + "\ntap 5 5\nstats " + (dir / "b.json").string(),
               "--demo --stats");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json a = nlohmann::json::parse(readFile(dir / "a.json"));
    const nlohmann::json b = nlohmann::json::parse(readFile(dir / "b.json"));
    EXPECT_EQ(a["frames"], 30);
    EXPECT_EQ(b["frames"], 1);
    EXPECT_LE(a["median_ms"].get<double>(), a["p99_ms"].get<double>());
    EXPECT_LE(a["p99_ms"].get<double>(), a["max_ms"].get<double>());
    EXPECT_NE(r.out.find("vernolia: frames 31 · median "), std::string::npos) << r.out;
}

// In a window a script runs on the real clock: its wait lasts as long as it says, and the window's
// frames are counted (SDL's dummy video driver stands in for a display).
TEST_F(Binary, TheWindowRunsAScriptOnTheRealClock) {
    std::ofstream(dir / "script.txt") << "echo a\nwait 0.3\nstats " << (dir / "w.json").string() << "\necho b\n";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto start = std::chrono::steady_clock::now();
    const Outcome r = runBinary(dir, "--demo --stats --window 120x160 --script '" + (dir / "script.txt").string() +
                                         "' --save-dir '" + save.string() + "'");
    const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("a\nb\nvernolia: frames ", 0), 0u) << r.out;
    EXPECT_GE(sec, 0.3);
    const int frames = nlohmann::json::parse(readFile(dir / "w.json"))["frames"];
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 19);  // paced to 60 fps: about 18 in 0.3 s
}

TEST_F(Binary, StandardInputIsReadAsScript) {
    const Outcome r = runBinary(dir, "--headless --demo --script - --save-dir '" + save.string() + "'",
                                "echo first\nset k string v\necho second\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "first\nsecond\n");
}

TEST_F(Binary, SetThenKillSurvivesIntoTheNextRun) {
    const Outcome killed = script("set collectStar int 7\nset name string Asha\necho set\nkill\necho never");
    EXPECT_EQ(killed.status, -SIGKILL);
    EXPECT_EQ(killed.out, "set\n");
    const Outcome next = script("settings " + (dir / "after.json").string());
    ASSERT_EQ(next.status, 0) << next.err;
    const nlohmann::json s = nlohmann::json::parse(readFile(dir / "after.json"));
    EXPECT_EQ(s["collectStar"], 7);
    EXPECT_EQ(s["name"], "Asha");
}

TEST_F(Binary, TheGameItselfRunsHeadlessInEveryWindowShape) {
    for (const char* window : {"768x1024", "1024x768", "1080x1920"}) {
        const fs::path shot = dir / (std::string(window) + ".png");
        const Outcome r = script("wait 1\ndump " + (dir / "d.json").string() + "\nscreenshot " + shot.string(),
                                 std::string("--window ") + window);
        ASSERT_EQ(r.status, 0) << window << ": " << r.err;
        const nlohmann::json d = nlohmann::json::parse(readFile(dir / "d.json"));
        EXPECT_NEAR(d["time"].get<double>(), 1.0, 1e-4) << window;
        EXPECT_TRUE(d.contains("globals")) << window;
        EXPECT_TRUE(fs::exists(shot)) << window;
    }
}

// The binary running a script from a pipe: the test writes lines and reads what `echo` prints.
class Running {
public:
    explicit Running(const std::string& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            execl("/bin/sh", "sh", "-c", ("exec " + std::string(VERNOLIA_BINARY) + " " + args).c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
    }
    ~Running() {
        if (toGame_ >= 0) close(toGame_);
        if (fromGame_ >= 0) close(fromGame_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    void send(const std::string& lines) {
        ASSERT_EQ(write(toGame_, lines.data(), lines.size()), ssize_t(lines.size()));
    }
    // The next line the game prints ("" once it has ended).
    std::string line() {
        std::string l;
        char c;
        while (read(fromGame_, &c, 1) == 1 && c != '\n') l += c;
        return l;
    }
    // Waits for the end: the exit status, or -signal.
    int end() {
        int raw = 0;
        waitpid(pid_, &raw, 0);
        pid_ = -1;
        return WIFSIGNALED(raw) ? -WTERMSIG(raw) : WEXITSTATUS(raw);
    }

private:
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
};

TEST_F(Binary, ASecondGameOnTheSameSaveDirectoryEndsAtOnceAndAKillFreesIt) {
    Running first("--headless --demo --script - --save-dir '" + save.string() + "'");
    first.send("set collectStar int 5\necho ready\n");
    ASSERT_EQ(first.line(), "ready");
    const Outcome second = script("echo second ran\nset collectStar int 9");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.out, "") << "nothing of the second game's script ran";
    EXPECT_NE(second.err.find("already running with the save directory"), std::string::npos) << second.err;
    first.send("kill\n");
    EXPECT_EQ(first.end(), -SIGKILL);
    // A kill ends the first game in a way it cannot clean up after; its lock goes with it.
    const Outcome third = script("settings " + (dir / "s.json").string());
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(nlohmann::json::parse(readFile(dir / "s.json"))["collectStar"], 5);
}

// `settings /dev/stdout` writes into the stream the game was given, a file or a pipe alike, in
// order with what the script echoes.
TEST_F(Binary, OutputNamedAsTheOwnStandardOutputGoesThroughIt) {
    const Outcome toFile = script("set collectStar int 4\necho before\nsettings /dev/stdout\necho after");
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    ASSERT_TRUE(toFile.out.starts_with("before\n") && toFile.out.ends_with("after\n")) << toFile.out;
    EXPECT_EQ(nlohmann::json::parse(toFile.out.substr(7, toFile.out.size() - 13))["collectStar"], 4);

    Running toPipe("--headless --demo --script - --save-dir '" + save.string() + "'");
    toPipe.send("settings /dev/stdout\necho after\n");
    std::string json;
    for (std::string l = toPipe.line(); l != "after" && !l.empty(); l = toPipe.line()) json += l;
    EXPECT_EQ(nlohmann::json::parse(json, nullptr, false)["collectStar"], 4) << json;
    toPipe.send("kill\n");
    toPipe.end();
}

// Whatever lies at the lock file's name, a game either holds the lock or does not run: nothing
// there lets two games share a save directory.
TEST_F(Binary, ALockFileThatCannotBeLockedEndsTheGameAtOnce) {
    const struct {
        const char* name;
        void (*make)(const fs::path& lock);
    } cases[] = {
        {"a directory", [](const fs::path& lock) { fs::create_directories(lock); }},
        {"a link to the null device", [](const fs::path& lock) { fs::create_symlink("/dev/null", lock); }},
        {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(save);
        fs::create_directories(save);
        c.make(save / "vernolia.lock");
        const Outcome r = script("echo ran\nset collectStar int 9");
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, "") << c.name << ": nothing of the script ran";
        EXPECT_NE(r.err.find("cannot lock the save directory"), std::string::npos) << c.name << ": " << r.err;
    }
}

// Kills anywhere in a first launch's 256 flushes: the flushed writes are all there, and the next
// launch gives every key of the key table its first-run value, keeping the later ones.
TEST_F(Binary, KillsDuringTheFirstLaunchLeaveNoKeyOfTheTableMissing) {
    const auto table = hosttest::firstRunKeys();
    ASSERT_EQ(table.size(), 256u);
    int kills = 0, writesChecked = 0, keysChecked = 0;
    for (int flush = 1; flush <= 256; flush += 5) {
        fs::remove_all(save);
        const Outcome killed = script("echo the launch ended", "--kill-at-flush " + std::to_string(flush));
        ASSERT_EQ(killed.status, -SIGKILL) << flush << ": " << killed.err;
        ASSERT_EQ(killed.out, "") << flush;
        ++kills;
        {
            // One key per flush, each with the value its flush wrote.
            eng::SettingsStore store;
            ASSERT_TRUE(store.open((save / "settings.sqlite").string())) << flush;
            EXPECT_EQ(store.all().size(), static_cast<size_t>(flush)) << flush;
            for (const auto& [key, value] : table) {
                if (!store.hasKey(key)) continue;
                nlohmann::json stored;
                std::visit([&stored](const auto& v) { stored = v; }, store.all().at(key));
                EXPECT_EQ(stored, value) << flush << " " << key;
                ++writesChecked;
            }
        }
        const Outcome next = script("log " + (dir / "events.jsonl").string() + "\nset reachLevel int 4\nkill", "");
        ASSERT_EQ(next.status, -SIGKILL) << flush << ": " << next.err;
        // The relaunch writes the missing defaults and nothing that was there: the every-launch
        // writes (groom and bride locks, "isFirstLoad", "AdScaleRatio") and one flush per gap.
        std::istringstream events(readFile(dir / "events.jsonl"));
        int flushes = 0;
        for (std::string line; std::getline(events, line);) flushes += nlohmann::json::parse(line)["kind"] == "store";
        EXPECT_EQ(flushes, 116 + std::max(0, 140 - flush)) << flush;
        const Outcome last = script("settings " + (dir / "s.json").string(), "");
        ASSERT_EQ(last.status, 0) << flush << ": " << last.err;
        const nlohmann::json s = nlohmann::json::parse(readFile(dir / "s.json"));
        for (const auto& [key, value] : table) {
            ASSERT_TRUE(s.contains(key)) << "after a kill at flush " << flush << ", " << key << " is missing";
            EXPECT_EQ(s[key], key == "reachLevel" ? nlohmann::json(4) : value) << flush << " " << key;
            ++keysChecked;
        }
    }
    EXPECT_GE(kills, 50);
    RecordProperty("kills", kills);
    RecordProperty("writesChecked", writesChecked);
    RecordProperty("keysChecked", keysChecked);
}

}  // namespace
