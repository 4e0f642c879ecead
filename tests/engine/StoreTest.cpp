#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sqlite3.h>

#include "engine/SettingsStore.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class StoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("vernolia-store-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "settings.db").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    int logLinesContaining(const std::string& what) const {
        int n = 0;
        for (const auto& e : EventLog::get().events())
            if (e["kind"] == "log" && e["text"].get<std::string>().find(what) != std::string::npos) ++n;
        return n;
    }
    std::filesystem::path dir;  // a fresh folder per test
    std::string path;           // the store file
};

TEST_F(StoreTest, EveryTypeSurvivesAReopenWithItsType) {
    static constexpr char kTricky[] = "it's \"quoted\"; DROP TABLE settings;\n\0after the zero";
    const std::string tricky(kTricky, sizeof kTricky - 1);
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setBoolForKey("b", true);
        s.setIntegerForKey("i", -123456789);
        s.setFloatForKey("f", 0.1f);
        s.setDoubleForKey("d", 1.0 / 3.0);
        s.setStringForKey("s", tricky);
        s.setIntegerForKey("i2", 1);
        s.setIntegerForKey("i2", 2);  // the last write wins
        s.flush();
    }
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.all().size(), 6u);
    EXPECT_EQ(s.all().at("b").index(), 0u);
    EXPECT_EQ(s.getBoolForKey("b"), true);
    EXPECT_EQ(s.getIntegerForKey("i"), -123456789);
    EXPECT_EQ(s.getFloatForKey("f"), 0.1f);
    EXPECT_EQ(s.getDoubleForKey("d"), 1.0 / 3.0);
    EXPECT_EQ(s.getStringForKey("s"), tricky);
    EXPECT_EQ(s.getIntegerForKey("i2"), 2);
    EXPECT_EQ(s.all().at("f").index(), 2u);
}

TEST_F(StoreTest, ReadsConvertHonestlyAndMissingKeysReadTheDefault) {
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    s.setBoolForKey("yes", true);
    s.setIntegerForKey("seven", 7);
    s.setFloatForKey("half", 2.5f);
    s.setStringForKey("num", "42");
    s.setStringForKey("word", "hello");
    s.setDoubleForKey("huge", 1e300);
    EXPECT_EQ(s.getIntegerForKey("yes"), 1);
    EXPECT_EQ(s.getFloatForKey("seven"), 7.f);
    EXPECT_EQ(s.getIntegerForKey("half"), 2);
    EXPECT_TRUE(s.getBoolForKey("seven"));
    EXPECT_EQ(s.getIntegerForKey("num"), 42);
    EXPECT_EQ(s.getIntegerForKey("word", -1), -1);
    EXPECT_EQ(s.getIntegerForKey("huge", -1), -1);
    EXPECT_EQ(s.getStringForKey("yes"), "true");
    EXPECT_EQ(s.getStringForKey("half"), "2.5");
    EXPECT_EQ(s.getBoolForKey("missing"), false);
    EXPECT_EQ(s.getIntegerForKey("missing"), 0);
    EXPECT_EQ(s.getFloatForKey("missing"), 0.f);
    EXPECT_EQ(s.getStringForKey("missing"), "");
    EXPECT_EQ(s.getIntegerForKey("missing", 9), 9);
}

TEST_F(StoreTest, EachFlushIsLogged) {
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    s.setIntegerForKey("a", 1);
    s.flush();
    s.flush();
    int flushes = 0;
    for (const auto& e : EventLog::get().events())
        if (e["kind"] == "store" && e["op"] == "flush") ++flushes;
    EXPECT_EQ(flushes, 2);
}

TEST_F(StoreTest, UnflushedSetsAreNotDurableButFlushedOnesAre) {
    // Two handles on one file: what the second sees is what a fresh launch would see.
    SettingsStore writer;
    ASSERT_TRUE(writer.open(path));
    writer.setIntegerForKey("flushed", 1);
    writer.flush();
    writer.setIntegerForKey("pending", 2);
    SettingsStore reader;
    ASSERT_TRUE(reader.open(path + ""));
    EXPECT_EQ(reader.getIntegerForKey("flushed"), 1);
    EXPECT_FALSE(reader.hasKey("pending"));
}

TEST_F(StoreTest, KillDuringFlushesLosesNothingAcknowledged) {
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ack[0]);
        SettingsStore s;
        if (!s.open(path)) _exit(3);
        for (int i = 0;; ++i) {
            s.setIntegerForKey("k" + std::to_string(i), i * 7);
            s.setStringForKey("s" + std::to_string(i), std::string(static_cast<size_t>(i % 50), 'x'));
            s.flush();
            if (write(ack[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    close(ack[1]);
    int last = -1, got = 0;
    while (got < 150 && read(ack[0], &last, sizeof last) == sizeof last) ++got;
    kill(child, SIGKILL);
    // Acknowledgements already in the pipe are flushes that returned before the kill.
    int more;
    while (read(ack[0], &more, sizeof more) == sizeof more) last = more;
    close(ack[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, 100);

    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(s.getIntegerForKey("k" + std::to_string(i), -1), i * 7) << i;
        ASSERT_EQ(s.getStringForKey("s" + std::to_string(i)), std::string(static_cast<size_t>(i % 50), 'x'));
    }
    EXPECT_EQ(logLinesContaining("set aside"), 0);
}

TEST_F(StoreTest, DamagedOrForeignFileIsSetAsideAndDefaultsUsed) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"garbage bytes", [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << std::string(5000, '\x5a') << "not a database";
         }},
        {"another program's database", [](const std::string& p) {
             sqlite3* d = nullptr;
             sqlite3_open(p.c_str(), &d);
             sqlite3_exec(d, "CREATE TABLE notes(x); INSERT INTO notes VALUES(1);", nullptr, nullptr, nullptr);
             sqlite3_close(d);
         }},
        {"a store with a torn page", [](const std::string& p) {
             {
                 SettingsStore s;
                 s.open(p);
                 for (int i = 0; i < 400; ++i) s.setStringForKey("key" + std::to_string(i), std::string(100, 'v'));
                 s.close();
             }
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096 + 100);
             f << std::string(3000, '\x01');
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make(path);
        EventLog::get().clear();
        SettingsStore s;
        EXPECT_TRUE(s.open(path)) << c.name;
        EXPECT_TRUE(s.all().empty()) << c.name;
        EXPECT_EQ(logLinesContaining("set aside"), 1) << c.name;
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged")) << c.name;
        // The fresh store works and lasts.
        s.setIntegerForKey("after", 5);
        s.flush();
        s.close();
        SettingsStore again;
        ASSERT_TRUE(again.open(path));
        EXPECT_EQ(again.getIntegerForKey("after"), 5) << c.name;
    }
}

TEST_F(StoreTest, UnwritablePlaceKeepsValuesInMemory) {
    SettingsStore s;
    EXPECT_FALSE(s.open((dir / "no-such-folder" / "settings.db").string()));
    s.setIntegerForKey("a", 3);
    s.flush();
    EXPECT_EQ(s.getIntegerForKey("a"), 3);
}

}  // namespace
