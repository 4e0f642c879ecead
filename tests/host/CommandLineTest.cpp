// The command line and the script line parser: what is accepted, and what is refused with a reason.
#include <gtest/gtest.h>

#include "host/Options.h"
#include "host/ScriptRunner.h"

namespace {

// Splits on whitespace as operator>> does: runs of spaces collapse, quotes mean nothing and an
// empty string gives no arguments. An argument that itself holds a space cannot be written this
// way.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(Options, AcceptsEveryFlag) {
    host::Options o;
    std::string error;
    ASSERT_TRUE(host::parseOptions(split("--headless --script s.txt --save-dir /tmp/x --window 1080x1920 "
                                         "--seed 18446744073709551615 --offline --no-host --demo --kill-at-flush 7 "
                                         "--stats"),
                                   o, error))
        << error;
    EXPECT_TRUE(o.headless && o.offline && o.noHost && o.demo && o.stats);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.saveDir, "/tmp/x");
    EXPECT_EQ(o.windowWidthPx, 1080);
    EXPECT_EQ(o.windowHeightPx, 1920);
    // 18446744073709551615 is 2^64 - 1, the largest seed; reading it through a signed integer or a
    // double would not keep its value.
    EXPECT_EQ(o.seed, UINT64_MAX);
    EXPECT_EQ(o.killAtFlush, 7);
}

// An empty argument list is valid. A width of 0 stands for "not given", while the seed is an
// optional, so that an absent seed differs from a seed of 0.
TEST(Options, DefaultsLeaveTheWindowAndSeedOpen) {
    host::Options o;
    std::string error;
    ASSERT_TRUE(host::parseOptions({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.windowWidthPx, 0);
    EXPECT_FALSE(o.seed.has_value());
}

// A script does not imply headless. The reverse does not hold: --headless without --script is
// refused in the table below.
TEST(Options, TheWindowTakesAScriptToo) {
    host::Options o;
    std::string error;
    ASSERT_TRUE(host::parseOptions(split("--script s.txt --stats"), o, error)) << error;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_TRUE(o.stats);
}

// Rows fail for different reasons: a flag or value that is bad in itself, as with a seed of
// 99999999999999999999, which is above 2^64 - 1, or flags that do not go together, as with
// --replay and --seed.
TEST(Options, RefusesBadCommandLines) {
    const struct {
        const char* args;
        const char* why;  // a piece of the message
    } cases[] = {
        {"--bogus", "unknown argument"},
        {"--window", "needs a value"},
        {"--window 0x100", "--window"},
        {"--window 100", "--window"},
        {"--window 100x-5", "--window"},
        {"--window 9000x100", "--window"},
        {"--window 10x10x10", "--window"},
        {"--seed -1", "--seed"},
        {"--seed 12abc", "--seed"},
        {"--seed 99999999999999999999", "--seed"},
        {"--headless", "needs --script"},
        {"--headless --script", "needs a value"},
        {"--kill-at-flush 0", "--kill-at-flush"},
        {"--kill-at-flush soon", "--kill-at-flush"},
        {"--replay rec --seed 3", "leave out --seed"},
        {"--replay rec --script s.txt", "leave out --script"},
        {"--record rec --demo", "not the demo"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so nothing parsed from an earlier command line can affect this one.
        host::Options o;
        std::string error;
        EXPECT_FALSE(host::parseOptions(split(c.args), o, error)) << c.args;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.args << " -> " << error;
    }
}

// The window takes 0.9 of the usable area, shrunk to a height divisible by 4 so that the width is
// a whole number. For 1920x1050, 1050 × 0.9 = 945 goes down to 944, and 944 × 3 / 4 = 708. For
// 600x3000 the width decides: 600 × 0.9 = 540, which gives a height of 720. The 40000x40000 row
// shows the height held at 8192.
TEST(Options, DefaultDesktopWindowIsExactlyThreeByFourInsideTheDisplay) {
    const struct {
        int usableW, usableH;  // the display's usable area
        int w, h;              // the window
    } cases[] = {
        {1920, 1050, 708, 944},  // 945 × 0.75 would round to a window narrower than 3:4
        {1920, 1080, 729, 972},
        {1366, 728, 489, 652},
        {600, 3000, 540, 720},  // a narrow display limits the width
        {1, 1, 3, 4},           // never empty
        {40000, 40000, 6144, 8192},
    };
    for (const auto& c : cases) {
        // No row expects 0, so an output that the call leaves unset fails.
        int w = 0, h = 0;
        host::defaultDesktopWindow(c.usableW, c.usableH, 0.9f, w, h);
        EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
        // Cross-multiplied in whole numbers, so the 3:4 shape is checked exactly, without a
        // rounded division.
        EXPECT_EQ(w * 4, h * 3) << c.usableW << "x" << c.usableH;
    }
}

// Blank lines and comments parse successfully as Op::None; they are not errors. An empty number
// list also has meaning for commands with arguments: "seed 42" must not put its 42 among the
// numbers, since a float could not hold every 64-bit seed.
TEST(ScriptParse, ReadsEveryCommand) {
    const struct {
        const char* line;
        host::Op op;
        std::vector<float> numbers;
    } cases[] = {
        {"tap 10 20.5", host::Op::Tap, {10.f, 20.5f}},
        {"  down -3 4", host::Op::Down, {-3.f, 4.f}},
        {"move 1e2 2", host::Op::Move, {100.f, 2.f}},
        {"up 0 0", host::Op::Up, {0.f, 0.f}},
        {"drag 1 2 3 4 0.5", host::Op::Drag, {1.f, 2.f, 3.f, 4.f, 0.5f}},
        {"wait 0", host::Op::Wait, {0.f}},
        {"back", host::Op::Back, {}},
        {"host-back", host::Op::HostBack, {}},
        {"video-complete", host::Op::VideoComplete, {}},
        {"video-close", host::Op::VideoClose, {}},
        {"online off", host::Op::Online, {}},
        {"background", host::Op::Background, {}},
        {"foreground", host::Op::Foreground, {}},
        {"seed 42", host::Op::Seed, {}},
        {"set k int 3", host::Op::Set, {}},
        {"echo", host::Op::Echo, {}},
        {"dump a.json", host::Op::Dump, {}},
        {"screenshot a.png", host::Op::Screenshot, {}},
        {"settings a.json", host::Op::Settings, {}},
        {"log a.jsonl", host::Op::Log, {}},
        {"resources a.txt", host::Op::Resources, {}},
        {"kill", host::Op::Kill, {}},
        {"stats a.json", host::Op::Stats, {}},
        {"expect running MainScreen", host::Op::Expect, {}},
        {"frame 0.0166", host::Op::Frame, {0.0166f}},
        {"touch-cancel", host::Op::TouchCancel, {}},
        {"resize 600 800", host::Op::Resize, {600.f, 800.f}},
        {"recording 1 window 600x800 design portrait seed 7 offline no-host", host::Op::Recording, {}},
        {"sound effect common tap.mp3", host::Op::Sound, {}},
        {"sound music MainScreen.mp3", host::Op::Sound, {}},
        {"sound stop", host::Op::Sound, {}},
        {"", host::Op::None, {}},
        {"   ", host::Op::None, {}},
        {"# tap 1 2", host::Op::None, {}},
    };
    for (const auto& c : cases) {
        host::Command cmd;
        std::string error;
        ASSERT_TRUE(host::parseCommand(c.line, cmd, error)) << c.line << ": " << error;
        EXPECT_EQ(cmd.op, c.op) << c.line;
        // Compared exactly, without a tolerance: the parsed float must equal the one the compiler
        // makes of the same decimal, as with 0.0166.
        EXPECT_EQ(cmd.numbers, c.numbers) << c.line;
    }
}

// One Command is reused for all the lines, so a parse has to replace the text, key and values that
// an earlier line left in it.
TEST(ScriptParse, KeepsTextAndTypedValues) {
    host::Command cmd;
    std::string error;
    ASSERT_TRUE(host::parseCommand("echo  two  spaces ", cmd, error));
    // A single space separates echo from its text; the second space and the trailing one belong to
    // the text.
    EXPECT_EQ(cmd.text, " two  spaces ");
    ASSERT_TRUE(host::parseCommand("set title string Bride of the year", cmd, error));
    EXPECT_EQ(cmd.key, "title");
    EXPECT_EQ(cmd.type, host::ValueType::String);
    EXPECT_EQ(cmd.text, "Bride of the year");
    ASSERT_TRUE(host::parseCommand("set ok bool false", cmd, error));
    EXPECT_FALSE(cmd.boolValue);
    ASSERT_TRUE(host::parseCommand("set n int -2147483648", cmd, error));
    // -2147483648 is the lowest 32-bit value and is accepted; 2147483648, one above the highest,
    // is refused in the table of bad lines.
    EXPECT_EQ(cmd.intValue, INT32_MIN);
    ASSERT_TRUE(host::parseCommand("online on", cmd, error));
    EXPECT_TRUE(cmd.on);
    ASSERT_TRUE(host::parseCommand("seed 18446744073709551615", cmd, error));
    EXPECT_EQ(cmd.seed, UINT64_MAX);
    ASSERT_TRUE(host::parseCommand("dump  out dir/a b.json ", cmd, error));
    // File names lose the spaces around them but keep those inside, unlike echo text, which keeps
    // both.
    EXPECT_EQ(cmd.text, "out dir/a b.json");
    // A script saved with "\r\n" line endings: the "\r" is the line's end, not part of a value.
    ASSERT_TRUE(host::parseCommand("set title string Bride \r", cmd, error));
    // Just the "\r" goes; the space before it is part of the string value and stays.
    EXPECT_EQ(cmd.text, "Bride ");
    ASSERT_TRUE(host::parseCommand("echo ready\r", cmd, error));
    EXPECT_EQ(cmd.text, "ready");
    ASSERT_TRUE(host::parseCommand("sound effect  L18_food burn.mp3 ", cmd, error));
    EXPECT_EQ(cmd.key, "effect");
    EXPECT_EQ(cmd.text, "L18_food burn.mp3");
}

// The value is kept as JSON text, so its type survives: 12 stays a number and false a bool, while
// text that is not JSON, such as two words, becomes a quoted string. A value already in quotes,
// "23", stays a string and does not turn into the number 23. "expect running" has no value and
// leaves the field empty.
TEST(ScriptParse, ExpectKeepsItsValueAsJson) {
    const struct {
        const char* line;
        const char* what;
        const char* name;
        const char* expected;
    } cases[] = {
        {"expect running  MainScreen ", "running", "MainScreen", ""},
        {"expect setting collectStar 12", "setting", "collectStar", "12"},
        {"expect setting Gajra_1 false", "setting", "Gajra_1", "false"},
        {"expect setting ratio 0.5", "setting", "ratio", "0.5"},
        {"expect setting isRateNever none", "setting", "isRateNever", "\"none\""},
        {"expect node text \"23\"", "node", "text", "\"23\""},
        {"expect node text two words ", "node", "text", "\"two words\""},
        {"expect no-node class RatePopup\r", "no-node", "class", "\"RatePopup\""},
    };
    for (const auto& c : cases) {
        host::Command cmd;
        std::string error;
        ASSERT_TRUE(host::parseCommand(c.line, cmd, error)) << c.line << ": " << error;
        EXPECT_EQ(cmd.op, host::Op::Expect) << c.line;
        EXPECT_EQ(cmd.key, c.what) << c.line;
        EXPECT_EQ(cmd.text, c.name) << c.line;
        EXPECT_EQ(cmd.expected, c.expected) << c.line;
    }
}

// Number limits depend on the command: "tap 1e30 2" is refused although a float can hold 1e30,
// whereas "set k float 1e39" fails because 1e39 is beyond a float's range of about 3.4e38. Names
// are case-sensitive, so TAP is unknown.
TEST(ScriptParse, RefusesBadLinesWithAReason) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"jump 1 2", "unknown command"},
        {"TAP 1 2", "unknown command"},
        {"tap 1", "2 number"},
        {"tap 1 2 3", "2 number"},
        {"tap x 2", "not a usable number"},
        {"tap nan 2", "not a usable number"},
        {"tap inf 2", "not a usable number"},
        {"tap 1e30 2", "not a usable number"},
        {"drag 1 2 3 4", "5 number"},
        {"drag 1 2 3 4 -1", "seconds"},
        {"wait", "1 number"},
        {"wait -0.5", "seconds"},
        {"wait 1e6", "seconds"},
        {"back now", "no arguments"},
        {"kill -9", "no arguments"},
        {"online maybe", "online on|off"},
        {"online", "online on|off"},
        {"seed -1", "seed"},
        {"seed 1.5", "seed"},
        {"seed", "seed"},
        {"set", "key, a type"},
        {"set k", "key, a type"},
        {"set k long 3", "unknown type"},
        {"set k int 1.5", "whole number"},
        {"set k int 2147483648", "whole number"},
        {"set k bool yes", "a bool"},
        {"set k float abc", "finite"},
        {"set k float 1e39", "finite"},
        {"set k double nan", "finite"},
        {"expect", "usage: expect"},
        {"expect running", "usage: expect"},
        {"expect running A B", "usage: expect"},
        {"expect setting collectStar", "usage: expect"},
        {"expect node picture", "usage: expect"},
        {"expect screen MainScreen", "usage: expect"},
        {"dump", "file name"},
        {"screenshot   ", "file name"},
        {"settings", "file name"},
        {"log", "file name"},
        {"stats", "file name"},
        {"sound", "usage: sound"},
        {"sound effect", "usage: sound"},
        {"sound music  ", "usage: sound"},
        {"sound stop now", "usage: sound"},
        {"sound play a.mp3", "usage: sound"},
    };
    for (const auto& c : cases) {
        host::Command cmd;
        std::string error;
        EXPECT_FALSE(host::parseCommand(c.line, cmd, error)) << c.line;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.line << " -> " << error;
        // A refused line must leave no operation in the command, even where its first word was
        // valid, as in "tap 1".
        EXPECT_EQ(cmd.op, host::Op::None) << c.line;
    }
}

// No byte of a message can move the terminal's cursor or break a reader that expects UTF-8: what
// the line held is shown with control bytes and broken sequences escaped, and good text as it is.
TEST(ScriptParse, MessagesEchoBadInputWithControlBytesAndBrokenUtf8Escaped) {
    // In "long\xc3\x28" the byte c3 opens a two-byte sequence, but 28 is a plain "(", so c3 alone
    // is escaped. "1\xe2\x82" breaks off inside a three-byte sequence, and both bytes are escaped.
    // A backslash in the input is doubled, so it cannot be mistaken for the start of an escape.
    // The valid pair c3 a4 passes unchanged.
    const struct {
        // A std::string and not a C string, because one row contains a NUL byte; its length of 12
        // counts the 11 characters of "set k int 5" and the NUL.
        std::string line;
        const char* shown;  // a piece of the message
    } cases[] = {
        {"jump\x1b[2J", "'jump\\x1b[2J'"},        {"tap \xff 1", "'\\xff'"},
        {"set k bool y\aes", "'y\\x07es'"},       {std::string("set k int 5\0", 12), "'5\\x00'"},
        {"set k long\xc3\x28 3", "'long\\xc3('"}, {"set k double 1\xe2\x82", "'1\\xe2\\x82'"},
        {"set k int 3\\4", "'3\\\\4'"},           {"t\xc3\xa4nzen 1 2", "'t\xc3\xa4nzen'"},
    };
    for (const auto& c : cases) {
        host::Command cmd;
        std::string error;
        EXPECT_FALSE(host::parseCommand(c.line, cmd, error)) << c.shown;
        EXPECT_NE(error.find(c.shown), std::string::npos) << c.shown << " -> " << error;
        // The length of 4 is needed because the set begins with a NUL, which would otherwise end
        // it at once. The byte ff occurs nowhere in valid UTF-8, so finding it would mean a raw
        // byte got through.
        EXPECT_EQ(error.find_first_of(std::string("\x00\x07\x1b\xff", 4)), std::string::npos) << error;
    }
    host::Options o;
    std::string error;
    // Command line messages escape the argument they quote in the same way as script messages.
    EXPECT_FALSE(host::parseOptions({"--fr\x1b[31mob"}, o, error));
    EXPECT_NE(error.find("'--fr\\x1b[31mob'"), std::string::npos) << error;
}

}  // namespace
