// The real binary driven by scripts: exit statuses, messages, standard input, and durability
// across a kill.
#include <sys/wait.h>

#include <cstdlib>

#include "tests/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using hosttest::readFile;

struct Outcome {
    int status = -1;      // exit status, or -signal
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

}  // namespace
