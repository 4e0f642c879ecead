// The persistent key-value store, on SQLite in WAL mode.
//
// Sets go to memory and to an open write transaction; `flush` commits it, so every earlier set is
// durable once flush returns. A kill at any instant loses at most the unflushed sets and never
// leaves a file that fails to open. Commits reach the operating system before flush returns but
// are not forced to the disk one by one, so a power cut may lose the last flushes, never the file.
// A damaged or foreign file is renamed aside (with a log line) and the store starts empty. Each value keeps its type; reading it as another type converts
// honestly (a bool read as an int is 0 or 1, an int read as a float is that number).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace eng {

class SettingsStore {
public:
    using Value = std::variant<bool, int, float, double, std::string>;

    static SettingsStore& get();
    // Opens (or creates) the store file; closes an earlier one first (flushing it).
    // Returns false only when no store could be made at all (then values live in memory).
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

    // Makes every earlier set durable (logs a "store" flush event).
    void flush();
    bool hasKey(const std::string& key) const;
    // Every key with its typed value (for the script runner's `settings`).
    const std::map<std::string, Value>& all() const { return values_; }

    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

private:
    void write(const std::string& key, const Value& v);
    bool writeRow(const std::string& key, const Value& v);  // into the open transaction
    bool openFile(std::string& why);        // opens path_ as our store; why = what is wrong
    bool loadValues(std::string& why);      // reads every row into values_
    void closeFile();                       // releases the statement and the handle
    void setAside(const std::string& why);  // renames an unusable file out of the way

    std::string path_;                    // file, "" when memory only
    void* db_ = nullptr;                  // sqlite3*
    void* upsert_ = nullptr;              // prepared statement
    bool inTransaction_ = false;          // a write transaction is open
    bool rewriteAll_ = false;             // a commit failed: the next flush writes every key again
    std::map<std::string, Value> values_; // every key, typed
};

}  // namespace eng
