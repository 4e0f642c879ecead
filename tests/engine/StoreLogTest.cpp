// The store's log emptied into its file: what a copy of the save folder (the web page's, after
// every flush) has to carry stays the size of the progress, however many saves came before.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/SettingsStore.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class StoreLogTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("vernolia-store-log-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "settings.sqlite").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    std::uintmax_t logBytes() const {
        std::error_code ec;
        const std::uintmax_t n = std::filesystem::file_size(path + "-wal", ec);
        return ec ? 0 : n;
    }
    std::uintmax_t fileBytes() const { return std::filesystem::file_size(path); }

    std::filesystem::path dir;
    std::string path;
};

TEST_F(StoreLogTest, AnEmptiedLogLeavesEverySavedValueInTheFileAndItsSizeBounded) {
    std::uintmax_t after100 = 0;
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        for (int i = 1; i <= 1000; ++i) {
            s.setIntegerForKey("collectStar", i);
            s.setIntegerForKey("level_" + std::to_string(i % 20), i);
            s.flush();
            ASSERT_GT(logBytes(), 0u) << "a flush goes to the log first";
            s.truncateLog();
            ASSERT_EQ(logBytes(), 0u) << "after save " << i;
            if (i == 100) after100 = fileBytes();
        }
        EXPECT_EQ(fileBytes(), after100) << "saves of the same keys do not grow the file";
        EXPECT_LT(fileBytes(), 64u * 1024u);
    }
    // The file alone, without its log, holds every value.
    std::filesystem::remove(path + "-wal");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getIntegerForKey("collectStar"), 1000);
    EXPECT_EQ(s.getIntegerForKey("level_0"), 1000);
    EXPECT_EQ(s.getIntegerForKey("level_19"), 999);
}

}  // namespace
