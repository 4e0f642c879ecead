// The persistent key-value store, on SQLite in WAL mode.
//
// Sets go to memory; `flush` writes every key set since the last flush in one transaction, so
// every earlier set is durable once flush returns. Nothing holds the file between flushes. A kill
// at any instant loses at most the unflushed sets and never leaves a file that fails to open.
// Commits reach the operating system before flush returns but are not forced to the disk one by
// one, so a power cut may lose the last flushes, never the file.
//
// A file that is positively damaged or foreign (not a database, corrupt, another program's) is
// renamed aside with a log line and the store starts again from what could still be read of it.
// So is anything at the file's name that is not a regular file (never opened: a FIFO would block).
// A passing failure (the file is held by another program, the disk is full, an input/output
// error, a read-only folder or file) keeps the file as it is: the game plays on from what could
// be read, is told once in the log and once in a message box, and every later flush tries the
// writes again. Every set made meanwhile is written by the first flush that works, over what the
// file holds; only first-run defaults set before the file could be read give way to it.
//
// A save lost inside the write-ahead log (a damaged frame before later saves) is said once in
// the log and once to the player, and the log is copied aside; the store goes on from the last
// save before the damage.
//
// Each value keeps its type; reading it as another type converts honestly (a bool read as an int
// is 0 or 1, an int read as a float is that number).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace eng {

// Why the store's file does not take writes for now.
enum class StoreTrouble { None, Locked, DiskFull, IoError, ReadOnly };

class StoreFile;
struct FileOutcome;

class SettingsStore {
public:
    using Value = std::variant<bool, int, float, double, std::string>;

    static SettingsStore& get();
    // Opens (or creates) the store file; closes an earlier one first (flushing it). Returns false
    // when the file cannot be written for now (values then come from what could be read).
    bool open(const std::string& path);
    void close();
    const std::string& path() const { return path_; }

    bool getBoolForKey(const std::string& key, bool def = false) const;
    int getIntegerForKey(const std::string& key, int def = 0) const;
    float getFloatForKey(const std::string& key, float def = 0.f) const;
    double getDoubleForKey(const std::string& key, double def = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;

    void setBoolForKey(const std::string& key, bool v);
    void setIntegerForKey(const std::string& key, int v);
    void setFloatForKey(const std::string& key, float v);
    void setDoubleForKey(const std::string& key, double v);
    void setStringForKey(const std::string& key, const std::string& v);
    // A first-run value: saved like any set, except that a value the file turns out to hold, once
    // it can be read, wins over it (every other set made meanwhile is saved over the file).
    void setDefault(const std::string& key, const Value& v);

    // Makes every earlier set durable (logs a "store" flush event); while the file does not take
    // writes, tries again and keeps the sets in memory.
    void flush();
    bool hasKey(const std::string& key) const;
    // Every key with its typed value (for the script runner's `settings`).
    const std::map<std::string, Value>& all() const { return values_; }
    // The passing failure the file is in, None while it takes writes.
    StoreTrouble trouble() const { return trouble_; }
    // Called after every flush returns (the host's durability aid kills the process there).
    // Moves what the write-ahead log holds into the file itself and empties the log, so that a
    // copy of the save folder (the web page's) is small; nothing when the file is not open.
    void truncateLog();
    void setFlushListener(std::function<void()> listener) { flushListener_ = std::move(listener); }

    // Tests: from now on every open for writing, write and rename of a store file fails as
    // `trouble` would (None: the file system answers again). A seam for failures a test cannot
    // cause, such as a full disk, or a read-only folder when running as root.
    static void simulateTrouble(StoreTrouble trouble);

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

private:
    void write(const std::string& key, const Value& v);
    // Tells the log and the player when saves in the write-ahead log cannot be read, keeping a
    // copy of the log; the store goes on from the last whole save.
    void checkLog();
    // Opens the file for writing (setting a damaged one aside) and writes what waits; on a passing
    // failure reads what it can and reports the trouble. `retry`: no waiting for a held file.
    void connect(bool retry);
    // Writes every key set since the last flush; false when the file did not take it.
    bool writePending();
    // Renames a damaged file aside and opens a new one, which is to take everything held.
    FileOutcome setAsideAndStartAgain(const std::string& why);
    // Takes in the file's rows when they were never read: what the file holds wins.
    void adoptRows(const std::map<std::string, Value>& rows);
    void reportTrouble(StoreTrouble t, const std::string& why);
    void troublePassed();

    std::string path_;                           // file, "" when closed
    std::unique_ptr<StoreFile> file_;            // open for writing, or closed while in trouble
    std::map<std::string, Value> values_;        // every key, typed: what the game reads
    std::set<std::string> pending_;              // keys set since the file last took a write
    std::set<std::string> defaults_;             // pending first-run values set before the file was read
    bool fileRead_ = false;                      // values_ started from the file (or it was new)
    StoreTrouble trouble_ = StoreTrouble::None;  // the current passing failure
    bool playerTold_ = false;                    // the message box was shown for this file
    std::function<void()> flushListener_;        // after each flush
};

}  // namespace eng
