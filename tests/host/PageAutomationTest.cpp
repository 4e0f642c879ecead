// The web page's automation: lines carried out at once, outputs returned as text, refused and
// bad lines named by their number. Driven here on the headless demo, as the page drives the game.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Director.h"
#include "host/AppRunner.h"
#include "host/PageAutomation.h"
#include "tests/Harness.h"

namespace {

using nlohmann::json;

// Collects six bits a character and gives out a byte whenever eight are there. For "TW" the values
// 19 and 22 make 19 * 64 + 22 = 1238 with 12 bits held; shifting right by 4 gives 77, which is
// 'M', and 4 bits stay for the next character. Bits left over at the padding are dropped. The text
// may hold only the 64 digits and '=', since a character that is not found is not reported.
std::string fromBase64(const std::string& text) {
    static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        bits = (bits << 6) | static_cast<uint32_t>(digits.find(c));
        if ((count += 6) >= 8) out += static_cast<char>((bits >> (count -= 8)) & 0xff);
    }
    return out;
}

class PageAutomationTest : public testing::Test {
protected:
    void SetUp() override {
        host::Options opts;
        opts.demo = true;
        opts.seed = 1;
        opts.saveDir = harness::freshDir("page").string();
        app = std::make_unique<host::AppRunner>(opts, false);
        std::string error;
        ASSERT_TRUE(app->launch(nullptr, error)) << error;
    }
    host::PageRun run(const std::string& text) { return host::runPageLines(*app, input, text); }
    // The touch phases the page's next frames deliver, a string of D, M and U a frame ("" for none).
    std::vector<std::string> deliveredFrames(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            std::string phases;
            input.deliverFrame([&phases](host::Op op, float, float) {
                phases += op == host::Op::Down ? 'D' : op == host::Op::Move ? 'M' : 'U';
            });
            out.push_back(phases);
        }
        return out;
    }

    std::unique_ptr<host::AppRunner> app;
    host::PageInput input;
};

TEST_F(PageAutomationTest, OutputsComeBackAsTextInOrder) {
    const host::PageRun r = run("echo  two  spaces\nset stars int 5\ndump\nsettings out.json\nlog\nscreenshot");
    ASSERT_EQ(r.error, "");
    // Six lines give five outputs, because set returns nothing. The count must hold before the
    // indexes below are used.
    ASSERT_EQ(r.outputs.size(), 5u);
    // One space separates the command from its text; the second one belongs to the text and is
    // kept.
    EXPECT_EQ(r.outputs[0], " two  spaces");
    EXPECT_TRUE(json::parse(r.outputs[1]).contains("running"));
    EXPECT_EQ(json::parse(r.outputs[2])["stars"], 5);
    const std::string log = r.outputs[3];
    // Only the first line is parsed, since the log is one JSON object a line and not a single
    // document.
    EXPECT_EQ(json::parse(log.substr(0, log.find('\n')))["t"], 0.0);
    // A whole PNG: its signature first, its closing chunk last (the padding kept every byte).
    const std::string prefix = "data:image/png;base64,";
    ASSERT_EQ(r.outputs[4].rfind(prefix, 0), 0u);
    EXPECT_EQ((r.outputs[4].size() - prefix.size()) % 4, 0u);
    const std::string png = fromBase64(r.outputs[4].substr(prefix.size()));
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(png.size() - 8), "IEND\xae\x42\x60\x82");
}

TEST_F(PageAutomationTest, RefusedAndBadLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;  // what the message holds
    } const cases[] = {
        {"echo a\nwait 1", "line 2: wait is refused"},
        {"echo a\nkill", "line 2: kill is refused"},
        {"echo a\ntap 1", "line 2: tap wants 2 number(s)"},
        {"echo a\nset stars int many\necho b", "line 2: 'many' is not a 32-bit whole number"},
    };
    for (const Case& c : cases) {
        const host::PageRun r = run(c.text);
        // The message is searched for the expected part, so it may say more than the table holds.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " → " << r.error;
        EXPECT_EQ(r.outputs, std::vector<std::string>{"a"}) << "the lines before it ran, none after: " << c.text;
    }
    // All cases ran on this same app, so the refused set line would show here if it had stored
    // anything.
    EXPECT_FALSE(json::parse(run("settings").outputs[0]).contains("stars")) << "nothing of a bad line is done";
}

// The page's clock runs by itself: touches wait for its frames instead of making frames pass, so no
// line moves the game ahead of the page (a drag of an hour once did).
TEST_F(PageAutomationTest, TouchesGoOutOverThePagesFramesAndNeverMoveTheClock) {
    const float before = eng::Director::get().getTotalTime();
    ASSERT_EQ(run("tap 100 100\ndrag 0 0 30 0 0.05\ndown 5 5\nup 5 5\ndrag 0 0 10 0 3600").error, "");
    EXPECT_EQ(eng::Director::get().getTotalTime(), before);
    // The tap's up one frame after its down, the drag's three moves a frame apart; the lines that
    // let no frame pass (the drag's up, down, up, the next drag's down) share the frame they reach.
    const std::vector<std::string> expected = {"D", "UD", "M", "M", "MUDUD", "M", "M"};
    EXPECT_EQ(deliveredFrames(7), expected);
    EXPECT_FALSE(input.empty()) << "the hour-long drag goes on over the page's frames";
}

TEST_F(PageAutomationTest, ATextOverTheBoundRunsNoLine) {
    const std::string text = "set stars int 5\n" + std::string(host::kMaxPageTextBytes, 'x');
    const host::PageRun r = run(text);
    EXPECT_NE(r.error.find("too long"), std::string::npos) << r.error;
    EXPECT_TRUE(r.outputs.empty());
    EXPECT_FALSE(json::parse(run("settings").outputs[0]).contains("stars"));
}

TEST_F(PageAutomationTest, TheAnswerIsJsonForThePage) {
    // Both sides are parsed before they are compared, so spacing and key order do not matter. A
    // run without an error must leave the error key out altogether.
    EXPECT_EQ(json::parse(host::pageRunJson(run("echo x"))), json::parse(R"({"outputs": ["x"]})"));
    EXPECT_EQ(json::parse(host::pageRunJson(run("nonsense"))),
              json::parse(R"({"outputs": [], "error": "line 1: unknown command 'nonsense'"})"));
}

}  // namespace
