// Where the output commands write when the name is not a plain new file: a device or a pipe is
// written as it is, a link keeps pointing at the file it names, and a failing line leaves nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "tests/host/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using hosttest::DemoSession;
using hosttest::readFile;

// What each output command writes starts so.
struct Output {
    const char* command;
    const char* starts;
};
constexpr Output kOutputs[] = {
    {"dump", "{"},
    {"settings", "{"},
    {"log", "{\""},
    {"screenshot", "\x89PNG"},
};

// Everything written into a named pipe while `act` runs.
std::string readPipeWhile(const fs::path& fifo, const std::function<void()>& act) {
    // The read end is opened first: a non-blocking open for reading succeeds without a writer,
    // while one for writing fails when there is no reader.
    const int r = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int w = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);  // no end of file before act is done
    // Back to blocking reads. Otherwise read would return -1 on a pipe that is empty for the
    // moment, and the loop would end before the command had written.
    fcntl(r, F_SETFL, 0);
    std::string got;
    // A pipe holds only a limited amount, so a large picture would block `act` for good unless
    // another thread empties it meanwhile.
    std::thread reader([&] {
        char buf[1 << 16];
        for (ssize_t n; (n = read(r, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    });
    act();
    // With the last write end closed, read returns 0 and the thread ends. Joining before this
    // close would wait forever, and `got` may be used only after the join.
    close(w);
    reader.join();
    close(r);
    return got;
}

// symlink_status looks at the name itself, so a link to a pipe does not count as one.
bool isFifo(const fs::path& p) { return fs::symlink_status(p).type() == fs::file_type::fifo; }

TEST_F(DemoSession, APipeIsWrittenAsItIsByEveryOutputCommand) {
    const fs::path out = hosttest::freshDir("out");
    for (const Output& o : kOutputs) {
        const fs::path fifo = out / (std::string(o.command) + ".pipe");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        std::string error = "not run";
        const std::string line = std::string(o.command) + " " + fifo.string();
        const std::string got = readPipeWhile(fifo, [&] { error = session->run(line); });
        EXPECT_EQ(error, "") << o.command;
        EXPECT_TRUE(isFifo(fifo)) << o.command << " replaced the pipe";
        EXPECT_TRUE(got.starts_with(o.starts)) << o.command << " wrote " << got.size() << " bytes";
        if (std::string(o.command) == "screenshot") {
            // A PNG ends with the IEND chunk, whose last 8 bytes are the type and a 4-byte
            // checksum. Anything written after the picture would move the name away from this
            // place.
            const bool ends = got.size() > 12 && got.compare(got.size() - 8, 4, "IEND") == 0;
            EXPECT_TRUE(ends) << "one whole picture, written once";
        }
    }
    for (const auto& e : fs::directory_iterator(out)) EXPECT_TRUE(isFifo(e.path())) << "left behind: " << e.path();
}

TEST_F(DemoSession, TheNullDeviceStaysADevice) {
    for (const Output& o : kOutputs) {
        EXPECT_EQ(session->run(std::string(o.command) + " /dev/null"), "") << o.command;
        EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character) << o.command;
    }
}

TEST_F(DemoSession, ALinkKeepsPointingAtTheFileItNamesWhichIsReplaced) {
    const fs::path out = hosttest::freshDir("out");
    fs::create_directories(out / "real");
    for (const Output& o : kOutputs) {
        for (const bool targetExists : {true, false}) {
            const std::string name = std::string(o.command) + (targetExists ? "-old" : "-new");
            const fs::path target = out / "real" / name, link = out / (name + ".link");
            if (targetExists) std::ofstream(target) << "old bytes";
            fs::create_symlink(target, link);
            EXPECT_EQ(session->run(std::string(o.command) + " " + link.string()), "") << name;
            std::error_code ec;
            // On an error this overload returns an empty path, so a link replaced by a plain file
            // fails the comparison instead of throwing.
            EXPECT_EQ(fs::read_symlink(link, ec), target) << name << " is no longer the link it was";
            EXPECT_TRUE(readFile(target).starts_with(o.starts)) << name;
        }
    }
    // Only the links and the files they name: no temporary file is left anywhere.
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) files += !e.is_directory();
    // Four commands, each with an old and a new target, and a link and a file for each: 4 × 2 × 2
    // = 16. The folder itself is not counted.
    EXPECT_EQ(files, 16);
}

TEST_F(DemoSession, AFailingOutputLineChangesNothing) {
    const fs::path out = hosttest::freshDir("out");
    // None of these names a file: one ends in a slash, one in a dot, one in two dots, and the last
    // is an existing folder. The first three also have missing parents, which must not be created
    // before the name is refused.
    const struct {
        const char* command;
        std::string file;
    } cases[] = {
        {"dump", (out / "new" / "dir" / "").string()},
        {"settings", (out / "also" / ".").string()},
        {"log", (out / "more" / "..").string()},
        {"screenshot", out.string()},
    };
    for (const auto& c : cases) {
        EXPECT_NE(session->run(std::string(c.command) + " " + c.file), "") << c.command << " " << c.file;
    }
    EXPECT_TRUE(fs::is_empty(out)) << "no folder was made for a line that failed";
}

}  // namespace
