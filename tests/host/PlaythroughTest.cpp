// The wedding day played through on the real binary: tests/playthrough/wedding-day.txt from a
// fresh install, then wedding-day-again.txt as the next launch on the same save directory. The
// scripts check the screens and the stored progress chapter by chapter themselves; here each run
// must reach its end, log no warning or error, and leave the room photo in the gallery and the
// share folder.
#include <sys/wait.h>

#include <cstdlib>

#include "tests/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using hosttest::readFile;

const fs::path kScripts = fs::path(VERNOLIA_SOURCE_DIR) / "tests" / "playthrough";

class Playthrough : public testing::Test {
protected:
    void SetUp() override { dir = hosttest::freshDir("wedding-day"); }
    // Runs the script with a `log` line added at its end; "" when it ran to its end, else why not.
    std::string run(const std::string& script, const std::string& name) {
        const fs::path copy = dir / (name + ".txt"), log = dir / (name + ".jsonl");
        std::ofstream(copy) << readFile(kScripts / script) << "log " << log.string() << '\n';
        const fs::path err = dir / (name + ".err");
        const std::string cmd = std::string("exec ") + VERNOLIA_BINARY + " --headless --seed 1 --script '" +
                                copy.string() + "' --save-dir '" + (dir / "save").string() + "' > /dev/null 2> '" +
                                err.string() + "'";
        const int raw = std::system(cmd.c_str());
        if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return script + " failed: " + readFile(err);
        for (const std::string& line : lines(readFile(log))) {
            const nlohmann::json e = nlohmann::json::parse(line);
            const std::string level = e.value("level", "");
            if (level == "warning" || level == "error") return script + " logged: " + line;
        }
        return "";
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty()) out.push_back(l);
        }
        return out;
    }
    fs::path dir;
};

// The PNG signature at the start of a file.
bool isPng(const fs::path& p) { return readFile(p).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

TEST_F(Playthrough, TheWholeDayFromAFreshInstallThenTheNextLaunchFindsItAll) {
    ASSERT_EQ(run("wedding-day.txt", "first"), "");
    EXPECT_TRUE(isPng(dir / "save" / "share" / "imageNameToSave.png"));
    std::vector<fs::path> gallery;
    for (const auto& e : fs::directory_iterator(dir / "save" / "gallery")) gallery.push_back(e.path());
    ASSERT_EQ(gallery.size(), 1u);
    EXPECT_TRUE(isPng(gallery[0]));
    EXPECT_EQ(run("wedding-day-again.txt", "again"), "");
}

}  // namespace
