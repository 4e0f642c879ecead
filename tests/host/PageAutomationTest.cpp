// The web page's automation: lines carried out at once, outputs returned as text, refused and
// bad lines named by their number. Driven here on the headless demo, as the page drives the game.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/AppRunner.h"
#include "host/PageAutomation.h"
#include "tests/Harness.h"

namespace {

using nlohmann::json;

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
    host::PageRun run(const std::string& text) { return host::runPageLines(*app, text); }

    std::unique_ptr<host::AppRunner> app;
};

TEST_F(PageAutomationTest, OutputsComeBackAsTextInOrder) {
    const host::PageRun r = run("echo  two  spaces\nset stars int 5\ndump\nsettings out.json\nlog\nscreenshot");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.outputs.size(), 5u);
    EXPECT_EQ(r.outputs[0], " two  spaces");
    EXPECT_TRUE(json::parse(r.outputs[1]).contains("running"));
    EXPECT_EQ(json::parse(r.outputs[2])["stars"], 5);
    const std::string log = r.outputs[3];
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
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " → " << r.error;
        EXPECT_EQ(r.outputs, std::vector<std::string>{"a"}) << "the lines before it ran, none after: " << c.text;
    }
    EXPECT_FALSE(json::parse(run("settings").outputs[0]).contains("stars")) << "nothing of a bad line is done";
}

TEST_F(PageAutomationTest, TheAnswerIsJsonForThePage) {
    EXPECT_EQ(json::parse(host::pageRunJson(run("echo x"))), json::parse(R"({"outputs": ["x"]})"));
    EXPECT_EQ(json::parse(host::pageRunJson(run("nonsense"))),
              json::parse(R"({"outputs": [], "error": "line 1: unknown command 'nonsense'"})"));
}

}  // namespace
