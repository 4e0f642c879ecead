#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class StoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir =
            std::filesystem::temp_directory_path() / ("vernolia-store-" + std::to_string(getpid()) + "-" +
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
    // An embedded zero would end the text if it were built from a plain pointer, so the length is
    // given explicitly. sizeof also counts the closing zero of the literal, hence the minus one.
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
    // Seven sets but six keys, as "i2" was written twice.
    EXPECT_EQ(s.all().size(), 6u);
    // The getters convert between types, so a bool that came back as an integer would still read
    // as true. The variant index shows the stored type itself: 0 for bool and, below, 2 for float.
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
    // The fraction is dropped, so 2.5 reads as 2.
    EXPECT_EQ(s.getIntegerForKey("half"), 2);
    EXPECT_TRUE(s.getBoolForKey("seven"));
    EXPECT_EQ(s.getIntegerForKey("num"), 42);
    EXPECT_EQ(s.getIntegerForKey("word", -1), -1);
    // 1e300 has no int equivalent, and a plain cast would be undefined behaviour, so the caller's
    // default comes back, just as it does for text that is not a number.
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
    // The second flush had nothing new to save and is logged all the same.
    EXPECT_EQ(flushes, 2);
}

TEST_F(StoreTest, UnflushedSetsAreNotDurableButFlushedOnesAre) {
    // Two handles on one file: what the second sees is what a fresh launch would see.
    SettingsStore writer;
    ASSERT_TRUE(writer.open(path));
    writer.setIntegerForKey("flushed", 1);
    writer.flush();
    writer.setIntegerForKey("pending", 2);
    // The writer is still open with its pending value, so nothing it does on closing can influence
    // what the reader finds.
    SettingsStore reader;
    ASSERT_TRUE(reader.open(path + ""));
    EXPECT_EQ(reader.getIntegerForKey("flushed"), 1);
    EXPECT_FALSE(reader.hasKey("pending"));
}

// The child saves in an endless loop and sends each index through a pipe once its flush has
// returned. The parent kills it at an arbitrary moment and then demands every acknowledged index
// back from the file.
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
            // Must come after the flush: an index sent earlier would promise a value that may not
            // have been saved yet.
            if (write(ack[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    // The parent has to drop its own copy of the write end. While any copy is open, the draining
    // loop after the kill would wait for more data instead of seeing the end of the pipe.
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
    // Tells the intended kill apart from a child that left by itself with code 3 or 4.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Guards against a hollow pass: with few or no acknowledgements the loop below would check
    // next to nothing.
    ASSERT_GE(last, 100);

    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    for (int i = 0; i <= last; ++i) {
        // The default is -1 because k0 really holds 0, which a missing key would also read as. For
        // i = 57 the child wrote k57 = 399 and s57 as seven x's.
        ASSERT_EQ(s.getIntegerForKey("k" + std::to_string(i), -1), i * 7) << i;
        ASSERT_EQ(s.getStringForKey("s" + std::to_string(i)), std::string(static_cast<size_t>(i % 50), 'x'));
    }
    EXPECT_EQ(logLinesContaining("set aside"), 0);
}

TEST_F(StoreTest, ADamagedOrForeignFileIsSetAsideKeepingWhatOfOursCanBeRead) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        bool keepsRows;  // what is left readable of the damaged store is kept
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << std::string(5000, '\x5a') << "not a database";
         },
         false},
        {"another program's database",
         [](const std::string& p) {
             sqlite3* d = nullptr;
             sqlite3_open(p.c_str(), &d);
             sqlite3_exec(d, "CREATE TABLE notes(x); INSERT INTO notes VALUES(1);", nullptr, nullptr, nullptr);
             sqlite3_close(d);
         },
         false},
        {"a store with a torn page",
         [](const std::string& p) {
             {
                 SettingsStore s;
                 s.open(p);
                 for (int i = 0; i < 400; ++i) s.setStringForKey("key" + std::to_string(i), std::string(100, 'v'));
                 s.close();
             }
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096 + 100);
             f << std::string(3000, '\x01');
         },
         true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make(path);
        EventLog::get().clear();
        SettingsStore s;
        EXPECT_TRUE(s.open(path)) << c.name;
        EXPECT_EQ(s.all().empty(), !c.keepsRows) << c.name;
        for (const auto& [key, v] : s.all()) EXPECT_EQ(s.getStringForKey(key), std::string(100, 'v')) << key;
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

// The parent folder doesn't exist, so open fails. Sets and reads must still work for the session,
// and flush must not lose the value.
TEST_F(StoreTest, UnwritablePlaceKeepsValuesInMemory) {
    SettingsStore s;
    EXPECT_FALSE(s.open((dir / "no-such-folder" / "settings.db").string()));
    s.setIntegerForKey("a", 3);
    s.flush();
    EXPECT_EQ(s.getIntegerForKey("a"), 3);
}

// ---- passing failures: the file is kept, play goes on, writes are tried again

std::string readBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every file of the folder with its bytes, the write-ahead log and its index aside (another
// handle on the file may make or drop them without writing anything of ours).
std::map<std::string, std::string> folderBytes(const std::filesystem::path& dir) {
    // Directory order is unspecified. Keying by name makes two snapshots equal whenever the names
    // and bytes match.
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
        out[name] = readBytes(e.path());
    }
    return out;
}

int eventsOfKind(const std::string& kind) {
    int n = 0;
    for (const auto& e : EventLog::get().events()) n += e["kind"] == kind;
    return n;
}

int errorLines() {
    int n = 0;
    // value() supplies an empty level for log lines without one; indexing a const JSON object by a
    // missing key is undefined.
    for (const auto& e : EventLog::get().events()) n += e["kind"] == "log" && e.value("level", "") == "error";
    return n;
}

// Another program holding the file: with a write transaction open (the store can still read), or
// in exclusive mode with a write of its own in the log (nothing of the file can be read).
class Holder {
public:
    Holder(const std::string& path, bool exclusive) {
        sqlite3_open(path.c_str(), &db_);
        const char* sql = exclusive ? "PRAGMA locking_mode=EXCLUSIVE; INSERT INTO settings VALUES('~', 1, 0); "
                                      "DELETE FROM settings WHERE key = '~'; BEGIN EXCLUSIVE;"
                                    : "BEGIN IMMEDIATE;";
        ok_ = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Holder() { release(); }
    bool holds() const { return ok_; }
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

// Each case goes through the same three phases: save two values normally, open and save repeatedly
// while writes fail, then lift the failure and check that one flush delivers everything that
// waited.
TEST_F(StoreTest, APassingFailureKeepsTheFilePlaysOnAndSavesOnceItCan) {
    struct Case {
        const char* name;
        StoreTrouble trouble;  // simulated, or Locked by a real holder
        bool realLock;
    };
    const Case cases[] = {
        {"disk full", StoreTrouble::DiskFull, false},
        {"input/output error", StoreTrouble::IoError, false},
        {"read-only folder or file", StoreTrouble::ReadOnly, false},
        {"held by another program", StoreTrouble::Locked, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            SettingsStore s;
            ASSERT_TRUE(s.open(path));
            s.setIntegerForKey("collectStar", 7);
            s.setStringForKey("name", "Asha");
            s.flush();
        }
        // Taken after the first store is gone and before the trouble starts, so any later
        // difference comes from the failing phase.
        const auto before = folderBytes(dir);
        EventLog::get().clear();
        std::unique_ptr<Holder> holder;
        if (c.realLock) {
            holder = std::make_unique<Holder>(path, false);
            ASSERT_TRUE(holder->holds()) << c.name;
        } else {
            // The setting is static: it reaches stores opened afterwards and stays on until it is
            // set back to None.
            SettingsStore::simulateTrouble(c.trouble);
        }
        SettingsStore s;
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("collectStar"), 7) << c.name << ": play goes on from what the file holds";
        EXPECT_EQ(s.getStringForKey("name"), "Asha") << c.name;
        // Twenty failing saves in a row, so that one error line and one message box below prove
        // that repeats are kept quiet.
        for (int i = 0; i < 20; ++i) {
            s.setIntegerForKey("level" + std::to_string(i), i);
            s.flush();
        }
        EXPECT_EQ(s.getIntegerForKey("level19"), 19) << c.name;
        EXPECT_EQ(s.trouble(), c.trouble) << c.name;
        EXPECT_EQ(folderBytes(dir), before) << c.name << ": the file is kept as it was";
        EXPECT_EQ(errorLines(), 1) << c.name << ": said once in the log";
        EXPECT_EQ(eventsOfKind("messagebox"), 1) << c.name << ": and once to the player";
        EXPECT_EQ(logLinesContaining("set aside"), 0) << c.name;

        // Both kinds of obstacle are lifted, whichever this case used; for the other kind the call
        // changes nothing.
        SettingsStore::simulateTrouble(StoreTrouble::None);
        holder.reset();
        s.flush();  // the next save after the failure passed writes what waited
        EXPECT_EQ(s.trouble(), StoreTrouble::None) << c.name;
        s.close();
        SettingsStore again;
        ASSERT_TRUE(again.open(path)) << c.name;
        EXPECT_EQ(again.getIntegerForKey("collectStar"), 7) << c.name;
        EXPECT_EQ(again.getIntegerForKey("level19", -1), 19) << c.name;
        // The two original values plus level0 to level19.
        EXPECT_EQ(again.all().size(), 22u) << c.name;
    }
}

// A real write failure, without the seam: a file size limit stops the disk writes part way, as a
// full disk would. The store must see a passing failure, not damage.
TEST_F(StoreTest, AWriteStoppedByTheSystemIsAPassingFailure) {
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setIntegerForKey("collectStar", 7);
        s.flush();
    }
    // The limit is set in a child because an ordinary process can't raise a hard limit again, and
    // it would then restrict the tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The child starts with a copy of the parent's log, so earlier events must go before its
        // own are counted.
        EventLog::get().clear();
        SettingsStore s;
        s.open(path);
        // 40 values of 4000 bytes come to 160000 bytes, well over the 65536 that a file may reach.
        for (int i = 0; i < 40; ++i) {
            s.setStringForKey("big" + std::to_string(i), std::string(4000, 'x'));
            s.flush();
        }
        // A write cut short and a write refused outright can be reported differently, so either
        // trouble counts as passing.
        const bool passing = s.trouble() == StoreTrouble::DiskFull || s.trouble() == StoreTrouble::IoError;
        // Writes that fail, pass and fail again as the log beside the file is folded in: the log
        // tells each turn, the player is told once.
        const bool toldOnce = errorLines() >= 1 && eventsOfKind("messagebox") == 1;
        // Failed expectations in the child would not reach the parent's test result, so the
        // verdict travels as the exit code.
        _exit(passing && toldOnce && s.getIntegerForKey("collectStar") == 7 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the stopped writes were not taken for a passing failure";
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getIntegerForKey("collectStar"), 7);
    EXPECT_EQ(logLinesContaining("set aside"), 0);
    // The child's log lines are lost with its memory, but a file it had moved aside would still be
    // on disk.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(StoreTest, AFileThatCannotBeReadIsNeverOverwrittenWithDefaults) {
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setIntegerForKey("collectStar", 7);
        s.flush();
    }
    Holder holder(path, true);
    ASSERT_TRUE(holder.holds());
    SettingsStore s;
    EXPECT_FALSE(s.open(path));
    EXPECT_EQ(s.trouble(), StoreTrouble::Locked);
    EXPECT_FALSE(s.hasKey("collectStar")) << "nothing could be read: the game starts from defaults";
    s.setDefault("collectStar", 0);  // what a first launch writes
    s.setIntegerForKey("newKey", 5);
    s.flush();
    holder.release();
    s.flush();
    EXPECT_EQ(s.trouble(), StoreTrouble::None);
    EXPECT_EQ(s.getIntegerForKey("collectStar"), 7) << "what the file held wins over defaults written blind";
    s.close();
    SettingsStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getIntegerForKey("collectStar"), 7);
    EXPECT_EQ(again.getIntegerForKey("newKey"), 5);
}

// The progress of an earlier launch: 17 stars, level 5.
void writeProgress(const std::string& path) {
    SettingsStore s;
    s.open(path);
    s.setBoolForKey("isFirstTime", true);
    s.setIntegerForKey("collectStar", 17);
    s.setIntegerForKey("reachLevel", 5);
    s.close();
}

// What a launch writes when it reads no progress.
void writeFirstRunDefaults(SettingsStore& s) {
    if (s.hasKey("isFirstTime")) return;
    s.setDefault("isFirstTime", true);
    s.setDefault("collectStar", 0);
    s.setDefault("reachLevel", 1);
    s.flush();
}

TEST_F(StoreTest, EverySetMadeWhileSavingFailsIsWrittenByTheFirstFlushThatWorks) {
    enum class Start { HeldUnreadable, HeldReadable, Simulated };
    const struct {
        const char* name;
        Start start;
        bool atLaunch;  // else the failure begins after the launch
    } cases[] = {
        {"held where nothing can be read, at launch", Start::HeldUnreadable, true},
        {"held where it can be read, at launch", Start::HeldReadable, true},
        {"disk error at launch", Start::Simulated, true},
        {"disk error after the launch", Start::Simulated, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        writeProgress(path);
        std::unique_ptr<Holder> holder;
        SettingsStore s;
        const auto fail = [&] {
            if (c.start == Start::Simulated) {
                SettingsStore::simulateTrouble(StoreTrouble::IoError);
            } else {
                holder = std::make_unique<Holder>(path, c.start == Start::HeldUnreadable);
                ASSERT_TRUE(holder->holds()) << c.name;
            }
        };
        if (c.atLaunch) fail();
        s.open(path);
        writeFirstRunDefaults(s);
        if (!c.atLaunch) fail();
        s.setIntegerForKey("collectStar", 23);
        s.flush();
        EXPECT_EQ(s.getIntegerForKey("collectStar"), 23) << c.name;
        EXPECT_NE(s.trouble(), StoreTrouble::None) << c.name;
        SettingsStore::simulateTrouble(StoreTrouble::None);
        holder.reset();
        s.setIntegerForKey("reachLevel", 6);
        s.flush();
        EXPECT_EQ(s.trouble(), StoreTrouble::None) << c.name;
        EXPECT_EQ(s.getIntegerForKey("collectStar"), 23) << c.name;
        EXPECT_EQ(s.getIntegerForKey("reachLevel"), 6) << c.name;
        s.close();
        SettingsStore again;
        ASSERT_TRUE(again.open(path)) << c.name;
        EXPECT_EQ(again.getIntegerForKey("collectStar"), 23) << c.name;
        EXPECT_EQ(again.getIntegerForKey("reachLevel"), 6) << c.name;
        EXPECT_TRUE(again.getBoolForKey("isFirstTime")) << c.name;
    }
}

// A disk that takes no byte more (a file size limit stands in for it): the intact progress is
// shown, the player is told the disk is full, and what was set is saved once there is room.
TEST_F(StoreTest, AFullDiskAtLaunchShowsTheProgressAndSavesOnceThereIsRoom) {
    writeProgress(path);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        EventLog::get().clear();
        SettingsStore s;
        s.open(path);
        writeFirstRunDefaults(s);
        const bool shown = s.getIntegerForKey("collectStar") == 17 && s.getIntegerForKey("reachLevel") == 5;
        const bool full = s.trouble() == StoreTrouble::DiskFull;
        bool toldFull = false;
        for (const auto& e : EventLog::get().events())
            toldFull |= e["kind"] == "messagebox" && e["text"].get<std::string>().find("full") != std::string::npos;
        s.setIntegerForKey("collectStar", 23);
        s.flush();
        const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        s.setIntegerForKey("reachLevel", 6);
        s.flush();
        const bool saved = s.trouble() == StoreTrouble::None;
        s.close();
        _exit((shown ? 0 : 1) | (full ? 0 : 2) | (toldFull ? 0 : 4) | (saved ? 0 : 8));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: progress not shown, 2: not taken for a full disk, 4: the player not "
                                         "told so, 8: not saved once there was room";
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getIntegerForKey("collectStar"), 23);
    EXPECT_EQ(s.getIntegerForKey("reachLevel"), 6);
}

// The launch could read nothing; once it can, the file proves damaged. What it still holds of the
// earlier flushes is kept in the new store, not the defaults the launch fell back on.
TEST_F(StoreTest, DamageFoundAfterAPassingFailureKeepsWhatWasFlushed) {
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setIntegerForKey("collectStar", 7);
        for (int i = 0; i < 400; ++i) s.setStringForKey("z" + std::to_string(1000 + i), std::string(100, 'v'));
        s.close();
    }
    auto holder = std::make_unique<Holder>(path, true);
    ASSERT_TRUE(holder->holds());
    SettingsStore s;
    EXPECT_FALSE(s.open(path));
    writeFirstRunDefaults(s);
    s.setIntegerForKey("played", 1);
    holder.reset();
    {
        // The last page of the file is torn: far from the first keys.
        const auto size = std::filesystem::file_size(path);
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size - 4096 + 8));
        f << std::string(3000, '\x01');
    }
    s.flush();
    EXPECT_EQ(logLinesContaining("set aside as"), 1);
    EXPECT_EQ(s.getIntegerForKey("collectStar"), 7);
    s.close();
    SettingsStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getIntegerForKey("collectStar"), 7);
    EXPECT_EQ(again.getIntegerForKey("played"), 1);
}

// Something other than a regular file where the store or a file beside it belongs is never
// opened (a FIFO would block the launch): the store itself is set aside, a side file moved away.
TEST_F(StoreTest, WhatIsNoRegularFileAtAStorePathIsSetAsideNotWaitedOn) {
    const struct {
        const char* name;
        const char* suffix;  // "" for the store itself
        bool fifo;           // else a link to the null device
        bool keepsStars;     // the store's own file is left as it was
    } cases[] = {
        {"a FIFO as the store", "", true, false},
        {"the null device as the store", "", false, false},
        {"a FIFO as its journal", "-journal", true, true},
        {"a FIFO as its log", "-wal", true, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (c.keepsStars) writeProgress(path);
        const std::string odd = path + c.suffix;
        if (c.fifo) {
            ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0) << c.name;
        } else {
            std::filesystem::create_symlink("/dev/null", odd);
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30);  // a blocked open ends the child instead of the test run
            EventLog::get().clear();
            SettingsStore s;
            const bool opened = s.open(path);
            const bool stars = s.getIntegerForKey("collectStar") == (c.keepsStars ? 17 : 0);
            const bool saidOnce = logLinesContaining("set aside as") == 1;
            s.setIntegerForKey("after", 5);
            s.close();
            SettingsStore again;
            again.open(path);
            const bool saved = again.getIntegerForKey("after") == 5;
            _exit((opened ? 0 : 1) | (stars ? 0 : 2) | (saidOnce ? 0 : 4) | (saved ? 0 : 8));
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << c.name << ": the open blocked or crashed";
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << c.name << " (1: not opened, 2: the stars wrong, 4: not said once, 8: not saved)";
    }
}

// Setting a damaged file aside needs a rename, which can fail too. Until it succeeds the bytes
// must stay put and the log must not claim the move.
TEST_F(StoreTest, ADamagedFileThatCannotBeMovedIsNotSaidToBeSetAside) {
    std::ofstream(path, std::ios::binary) << std::string(5000, '\x5a');
    const auto before = folderBytes(dir);
    SettingsStore::simulateTrouble(StoreTrouble::ReadOnly);
    SettingsStore s;
    EXPECT_FALSE(s.open(path));
    s.setIntegerForKey("a", 1);
    s.flush();
    EXPECT_EQ(folderBytes(dir), before);
    // The longer phrase counts only reports of a completed move, not a message that merely
    // mentions setting the file aside.
    EXPECT_EQ(logLinesContaining("set aside as"), 0);
    EXPECT_EQ(errorLines(), 1);
    SettingsStore::simulateTrouble(StoreTrouble::None);
    // One flush now does the postponed move and saves the value that waited in memory, as the
    // reopened store confirms.
    s.flush();
    EXPECT_EQ(logLinesContaining("set aside as"), 1);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    s.close();
    SettingsStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getIntegerForKey("a"), 1);
}

// Run as a user that file modes stop. After the episode, with the modes given back, the game saves
// again: nothing the read-only launch left beside the file may stop a later write.
TEST_F(StoreTest, AReadOnlyFolderOrFileKeepsItsStoreLogsOnceAndSavesOnceWritable) {
    namespace fs = std::filesystem;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    const struct {
        const char* name;
        bool folder;  // else the file
    } cases[] = {{"read-only folder", true}, {"read-only file", false}};
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string failure = harness::asUnprivileged(dir, [&]() -> std::string {
            {
                SettingsStore s;
                if (!s.open(path)) return "the first store does not open";
                s.setIntegerForKey("collectStar", 7);
                s.flush();
            }
            const fs::path locked = c.folder ? dir : fs::path(path);
            fs::permissions(locked, readOnly);
            const auto before = folderBytes(dir);
            EventLog::get().clear();
            {
                SettingsStore s;
                s.open(path);
                for (int i = 0; i < 5; ++i) {
                    s.setIntegerForKey("k", i);
                    s.flush();
                }
                if (s.getIntegerForKey("collectStar") != 7) return "the stars were not read";
                if (s.trouble() != StoreTrouble::ReadOnly) return "not taken for a read-only store";
                if (errorLines() != 1) return "said " + std::to_string(errorLines()) + " times in the log";
                if (folderBytes(dir) != before) return "the folder changed";
            }
            fs::permissions(locked, fs::perms::owner_all);
            SettingsStore s;
            if (!s.open(path)) return "once writable the store does not open for writing";
            s.setIntegerForKey("k", 9);
            s.flush();
            if (s.trouble() != StoreTrouble::None) return "once writable the store still fails";
            s.close();
            SettingsStore again;
            again.open(path);
            return again.getIntegerForKey("k") == 9 && again.getIntegerForKey("collectStar") == 7 ? "" : "not saved";
        });
        EXPECT_EQ(failure, "") << c.name;
    }
}

TEST_F(StoreTest, UnflushedSetsHoldNoLockOnTheFile) {
    SettingsStore game;
    ASSERT_TRUE(game.open(path));
    // If a set opened a write transaction at once, the other store's flush would find the file
    // locked.
    game.setBoolForKey("MakeupView_3", false);  // the unlock after a video waits for the next flush
    SettingsStore other;
    ASSERT_TRUE(other.open(path));
    other.setIntegerForKey("fromOther", 1);
    other.flush();
    EXPECT_EQ(other.trouble(), StoreTrouble::None);
    SettingsStore reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.getIntegerForKey("fromOther"), 1);
    // The first store is open and still holds this value, but only in its own memory.
    EXPECT_FALSE(reader.hasKey("MakeupView_3"));
}

TEST_F(StoreTest, IntegersOutside32BitsReadAsTheDefaultWithALogLine) {
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setIntegerForKey("fine", 5);
        s.flush();
    }
    sqlite3* d = nullptr;
    sqlite3_open(path.c_str(), &d);
    ASSERT_EQ(sqlite3_exec(d,
                           "INSERT INTO settings VALUES('huge', 1, 9223372036854775807), "
                           "('low', 1, -1099511627776), ('edge', 1, -2147483648)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(d);
    EventLog::get().clear();
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getIntegerForKey("huge", 9), 9);
    EXPECT_EQ(s.getIntegerForKey("low", 9), 9);
    EXPECT_EQ(s.getIntegerForKey("edge", 9), -2147483647 - 1);
    EXPECT_EQ(s.getIntegerForKey("fine"), 5);
    EXPECT_EQ(logLinesContaining("outside 32 bits"), 2);
}

// The big-endian 32-bit word at `at` of a file's bytes.
uint32_t wordAt(const std::string& bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// Runs `saves` on the store in a child that then ends like a kill, leaving the write-ahead log as
// it is; returns the log's bytes.
std::string logLeftBy(const std::string& path, const std::function<void(SettingsStore&)>& saves) {
    const pid_t child = fork();
    if (child == 0) {
        SettingsStore s;
        s.open(path);
        saves(s);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return readBytes(path + "-wal");
}

// Where each commit frame of the log starts, and the size of a frame.
std::vector<size_t> commitFrames(const std::string& wal, size_t& frameBytes) {
    std::vector<size_t> commits;
    if (wal.size() < 32) return commits;
    frameBytes = 24 + wordAt(wal, 8);
    for (size_t at = 32; at + frameBytes <= wal.size(); at += frameBytes)
        if (wordAt(wal, at + 4) != 0) commits.push_back(at);
    return commits;
}

// Three saves left in the write-ahead log (a kill keeps it from being folded into the file), then
// a byte of the second one's page garbled: the first save is kept, the loss is said, and the log
// is kept aside as it was.
TEST_F(StoreTest, ASaveLostInsideTheLogIsSaidAndTheSavesBeforeItAreKept) {
    std::string wal = logLeftBy(path, [](SettingsStore& s) {
        const char* keys[] = {"collectStar", "reachLevel", "levelStar_1"};
        for (int i = 0; i < 3; ++i) {
            s.setIntegerForKey(keys[i], 17 + i);
            s.flush();
        }
    });
    size_t frame = 0;
    const std::vector<size_t> commits = commitFrames(wal, frame);
    ASSERT_GE(commits.size(), 3u);
    const size_t garbled = commits[commits.size() - 2] + 24 + 200;
    wal[garbled] = static_cast<char>(wal[garbled] ^ 0x5a);
    std::ofstream(path + "-wal", std::ios::binary) << wal;
    EventLog::get().clear();
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getIntegerForKey("collectStar"), 17) << "the saves before the damage are kept";
    EXPECT_EQ(logLinesContaining("write-ahead log is damaged; the last 2 saves"), 1);
    EXPECT_EQ(eventsOfKind("messagebox"), 1);
    EXPECT_EQ(readBytes(path + "-wal.damaged"), wal) << "the damaged log is kept as it was";
    s.setIntegerForKey("after", 1);
    s.close();
    EventLog::get().clear();
    SettingsStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getIntegerForKey("after"), 1);
    EXPECT_EQ(eventsOfKind("messagebox"), 0) << "said once";
}

// A new store's table and its mark as this game's store come in one commit: whatever prefix of
// the first open's commits a kill leaves, the next open finds an empty store of this game.
TEST_F(StoreTest, EveryCommitPrefixOfANewStoreOpensAsThisGamesStore) {
    const std::string wal = logLeftBy(path, [](SettingsStore&) {});
    size_t frame = 0;
    const std::vector<size_t> commits = commitFrames(wal, frame);
    ASSERT_FALSE(commits.empty());
    for (size_t start : commits) {
        const size_t end = start + frame;
        const std::filesystem::path copy = dir / ("prefix" + std::to_string(end));
        std::filesystem::create_directories(copy);
        std::filesystem::copy_file(path, copy / "settings.db");
        std::ofstream(copy / "settings.db-wal", std::ios::binary) << wal.substr(0, end);
        EventLog::get().clear();
        SettingsStore s;
        EXPECT_TRUE(s.open((copy / "settings.db").string())) << end;
        EXPECT_TRUE(s.all().empty()) << end;
        EXPECT_EQ(logLinesContaining("set aside"), 0) << "after " << end << " bytes of log";
    }
}

}  // namespace
