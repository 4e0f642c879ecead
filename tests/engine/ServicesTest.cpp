/*
 * Checks the engine's small services: random numbers, text formatting and escaping, message boxes,
 * host calls and sound. Much of it is judged through the event log: a test makes its calls, then
 * eventsOf picks the events of one kind, and their number, order and fields are compared. Some
 * services are shared objects that outlast a test, so handlers that refer to a test's locals are
 * taken out again before it ends.
 */
#include <string>
#include <vector>

#include "engine/HostCalls.h"
#include "engine/Sound.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class ServicesTest : public EngineTest {
protected:
    std::vector<nlohmann::json> eventsOf(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : EventLog::get().events())
            if (e["kind"] == kind) out.push_back(e);
        return out;
    }
};

TEST_F(ServicesTest, RandomSourceRepeatsUnderTheSameSeed) {
    auto draw = [](uint64_t seed) {
        seedRandom(seed);
        std::vector<uint32_t> v;
        for (int i = 0; i < 8; ++i) v.push_back(random32());
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    // The two seeds have the same halves swapped, 1 and 0 against 0 and 1, so a seeding that just
    // added or xored the halves would draw the same numbers for both.
    EXPECT_NE(draw(1), draw(1ull << 32));  // both halves of the seed count
    // Uniform over 32 bits: the top bit is set about half the time.
    seedRandom(7);
    int high = 0;
    // The shift leaves the top bit, 0 or 1. For 10000 fair bits the standard deviation is 50, so
    // the margin of 300 is six of them.
    for (int i = 0; i < 10000; ++i) high += random32() >> 31;
    EXPECT_NEAR(high, 5000, 300);
}

TEST_F(ServicesTest, FormatAndLogLines) {
    EXPECT_EQ(format("abcd: %d %s %.2f", 3, "x", 1.5), "abcd: 3 x 1.50");
    EXPECT_EQ(format("%s", std::string(500, 'q').c_str()).size(), 500u);
    // Moves the clock to 0.5 s, the time the log line below must carry.
    Director::get().mainLoop(0.5f);
    log("abcd: level %d", 4);
    const auto logs = eventsOf("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["text"], "abcd: level 4");
    EXPECT_DOUBLE_EQ(logs[0]["t"].get<double>(), 0.5);
}

TEST(Printable, EscapesWhatATerminalOrAUtf8ReaderWouldMisread) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain text", "plain text"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x89", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x89"},  // 2, 3 and 4 bytes
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {std::string("\0\x1b\x7f", 3), "\\x00\\x1b\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\xc2\x85", "\\u0085"},                       // a control character of its own in UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                    // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xe2\x82", "\\xe2\\x82"},                    // cut short
        {"\xff", "\\xff"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.out;
}

TEST_F(ServicesTest, MessageBoxGoesToTheHostHandlerAndTheLog) {
    std::string seen;
    setMessageBoxHandler([&](const std::string& text, const std::string& title) { seen = title + "|" + text; });
    messageBox("No internet", "Whoops!");
    // The handler refers to a local string, so it must go before the test returns.
    setMessageBoxHandler(nullptr);
    EXPECT_EQ(seen, "Whoops!|No internet");
    const auto boxes = eventsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["title"], "Whoops!");
    EXPECT_EQ(boxes[0]["text"], "No internet");
}

TEST_F(ServicesTest, HostCallsAreLookedUpCalledAndRecorded) {
    HostCalls& h = HostCalls::get();
    h.clear();
    std::vector<std::string> got;
    h.registerVoid("org/x/App", "share", "(Ljava/lang/String;)V", [&](const HostArgs& a) { got = a; });
    h.registerBool("org/x/Net", "online", "()Z", [](const HostArgs&) { return true; });
    HostMethodInfo share, online, missing;
    ASSERT_TRUE(h.getStaticMethodInfo(share, "org/x/App", "share", "(Ljava/lang/String;)V"));
    h.callStaticVoidMethod(share, {"pic.png"});
    EXPECT_EQ(got, (std::vector<std::string>{"pic.png"}));
    ASSERT_TRUE(h.getStaticMethodInfo(online, "org/x/Net", "online", "()Z"));
    EXPECT_TRUE(h.callStaticBooleanMethod(online));
    EXPECT_FALSE(h.callStaticBooleanMethod(share));                             // not a bool method
    EXPECT_FALSE(h.getStaticMethodInfo(missing, "org/x/App", "share", "()V"));  // wrong signature
    h.removeClass("org/x/Net");
    EXPECT_FALSE(h.callStaticBooleanMethod(online));  // removed since the lookup
    const auto calls = eventsOf("host");
    // Four calls and one failed lookup make five events; the two lookups that succeed leave none.
    // Event 3 is the lookup with the wrong signature, event 4 the call to the removed class.
    ASSERT_EQ(calls.size(), 5u);
    const bool found[] = {true, true, false, false, false};
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i]["found"], found[i]) << i;
    EXPECT_EQ(calls[0]["args"], nlohmann::json::array({"pic.png"}));
    EXPECT_EQ(calls[0]["method"], "share");
    EXPECT_EQ(calls[3]["signature"], "()V");
    // Drops the share handler, which refers to a local vector.
    h.clear();
}

TEST_F(ServicesTest, SoundPlayerRecordsEveryCall) {
    SoundPlayer& s = SoundPlayer::get();
    s.setBackend(createNullSoundBackend());
    EventLog::get().clear();
    s.playBackgroundMusic("music.mp3", true);
    const unsigned a = s.playEffect("tap.mp3");
    const unsigned b = s.playEffect("coin.mp3", true, 1.f, 0.f, 0.5f);
    s.stopEffect(a);
    s.setEffectsVolume(0.f);
    s.pauseBackgroundMusic();
    s.stopAllEffects();
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(s.getBackgroundMusic(), "music.mp3");
    const auto music = eventsOf("music");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0]["op"], "play");
    EXPECT_EQ(music[0]["loop"], true);
    EXPECT_EQ(music[1]["op"], "pause");
    const auto fx = eventsOf("effect");
    // Two plays, one stop and one stopAll: stopping everything is a single event, though the
    // looping coin sound was still on. The stop is given an id alone, yet its event names the
    // file.
    ASSERT_EQ(fx.size(), 4u);
    EXPECT_EQ(fx[1]["file"], "coin.mp3");
    EXPECT_EQ(fx[2]["op"], "stop");
    EXPECT_EQ(fx[2]["file"], "tap.mp3");
    EXPECT_EQ(fx[2]["id"], a);
    EXPECT_EQ(fx[3]["op"], "stopAll");
    const auto vol = eventsOf("volume");
    ASSERT_EQ(vol.size(), 1u);
    EXPECT_EQ(vol[0]["effects"], 0.0);
    EXPECT_EQ(vol[0]["music"], 1.0);
    s.end();
}

}  // namespace
