// The settings store's file on SQLite: one read-write handle, and every failure sorted into damage
// (the file is set aside) or a passing failure (the file is kept and tried again later). Used by
// SettingsStore only.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/SettingsStore.h"

namespace eng {

// What became of an operation on the file.
struct FileOutcome {
    enum Kind { Ok, Damaged, Passing };
    Kind kind = Ok;
    StoreTrouble trouble = StoreTrouble::None;  // for Passing: which failure
    std::string why;                            // what SQLite or the system said
    bool ok() const { return kind == Ok; }
};

// Stored rows by key.
using StoreRows = std::map<std::string, SettingsStore::Value>;

class StoreFile {
public:
    StoreFile() = default;
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens `path` for writing as this game's store; a new or empty file becomes one (its table
    // and its mark in one transaction). busyMs: how long to wait for a file another handle writes.
    FileOutcome open(const std::string& path, int busyMs);
    // Every usable row of the open file (a value no key can hold is left out with a log line).
    FileOutcome readRows(StoreRows& rows);
    // Writes the values of `keys` in one transaction.
    FileOutcome write(const StoreRows& values, const std::set<std::string>& keys);
    // Moves everything the write-ahead log holds into the file and empties the log.
    FileOutcome truncateLog();
    void close();
    bool isOpen() const { return db_ != nullptr; }

private:
    FileOutcome prepare();  // write-ahead log, integrity, this game's mark, the upsert

    void* db_ = nullptr;      // sqlite3*
    void* upsert_ = nullptr;  // sqlite3_stmt*: insert or replace one key
};

// Reads the rows of the file without writing anything and without waiting for a held file. A file
// that does not exist reads as no rows.
FileOutcome readStoreFile(const std::string& path, StoreRows& rows);
// What can still be read of a damaged store of this game (nothing of a foreign file).
void salvageStoreFile(const std::string& path, StoreRows& rows);
// Renames a damaged file (and its log) to a free name beside it; the name, or Passing when the
// rename did not happen.
FileOutcome setStoreFileAside(const std::string& path, std::string& asideName);
// Saves in the write-ahead log beside the store that no reader will see, because a frame before
// them fails its checksum (a kill only ever tears the log's last frame). 0 for a whole log.
int commitsLostInLog(const std::string& path);
// Copies the log beside the store to a free name beside it, before a reader gives up its lost
// part; false when no copy could be made.
bool keepCopyOfLog(const std::string& path, std::string& copyName);
// The failure tests simulate; None for the file system's own answers.
void setSimulatedStoreTrouble(StoreTrouble trouble);

}  // namespace eng
