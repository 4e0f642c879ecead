#include "engine/SettingsStoreFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/Util.h"

namespace eng {

namespace {

constexpr int kApplicationId = 0x564E4C53;  // marks a file as this game's store
constexpr int kMostRowsLogged = 5;          // unusable rows named in the log, per read

StoreTrouble simulated = StoreTrouble::None;  // what tests make every write do

sqlite3* db(void* p) { return static_cast<sqlite3*>(p); }
sqlite3_stmt* stmt(void* p) { return static_cast<sqlite3_stmt*>(p); }

// Which SQLite results are a passing failure; every other failure means the file is damaged or
// foreign (not a database, corrupt, another program's schema).
struct PassingCode {
    int code;  // SQLite's primary result code, or errno for a rename
    StoreTrouble trouble;
};
constexpr PassingCode kPassingCodes[] = {
    {SQLITE_BUSY, StoreTrouble::Locked},       {SQLITE_LOCKED, StoreTrouble::Locked},
    {SQLITE_PROTOCOL, StoreTrouble::Locked},   {SQLITE_FULL, StoreTrouble::DiskFull},
    {SQLITE_IOERR, StoreTrouble::IoError},     {SQLITE_NOMEM, StoreTrouble::IoError},
    {SQLITE_READONLY, StoreTrouble::ReadOnly}, {SQLITE_CANTOPEN, StoreTrouble::ReadOnly},
    {SQLITE_PERM, StoreTrouble::ReadOnly},     {SQLITE_AUTH, StoreTrouble::ReadOnly},
};

// The same for a failed rename (errno).
constexpr PassingCode kPassingErrnos[] = {
    {EACCES, StoreTrouble::ReadOnly}, {EPERM, StoreTrouble::ReadOnly},  {EROFS, StoreTrouble::ReadOnly},
    {ENOSPC, StoreTrouble::DiskFull}, {EDQUOT, StoreTrouble::DiskFull}, {EBUSY, StoreTrouble::Locked},
};

// What a simulated failure says.
const char* simulatedReason(StoreTrouble t) {
    switch (t) {
        case StoreTrouble::Locked:
            return "simulated: database is locked";
        case StoreTrouble::DiskFull:
            return "simulated: database or disk is full";
        case StoreTrouble::IoError:
            return "simulated: disk I/O error";
        case StoreTrouble::ReadOnly:
            return "simulated: attempt to write a readonly database";
        case StoreTrouble::None:
            break;
    }
    return "";
}

FileOutcome passing(StoreTrouble t, std::string why) { return {FileOutcome::Passing, t, std::move(why)}; }
FileOutcome damaged(std::string why) { return {FileOutcome::Damaged, StoreTrouble::None, std::move(why)}; }

FileOutcome fromCode(int rc, const std::string& why) {
    for (const PassingCode& p : kPassingCodes) {
        if ((rc & 0xff) == p.code) return passing(p.trouble, why);
    }
    return damaged(why);
}

// The outcome of the handle's last failed call.
FileOutcome lastError(sqlite3* d) { return fromCode(sqlite3_errcode(d), sqlite3_errmsg(d)); }

FileOutcome exec(sqlite3* d, const char* sql) {
    return sqlite3_exec(d, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? FileOutcome{} : lastError(d);
}

// The first column of the first row of a query as text ("" when none).
FileOutcome queryText(sqlite3* d, const char* sql, std::string& out) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(d, sql, -1, &s, nullptr) != SQLITE_OK) return lastError(d);
    const int rc = sqlite3_step(s);
    const auto* text = rc == SQLITE_ROW ? sqlite3_column_text(s, 0) : nullptr;
    out = text ? reinterpret_cast<const char*>(text) : "";
    const FileOutcome o = rc == SQLITE_ROW || rc == SQLITE_DONE ? FileOutcome{} : lastError(d);
    sqlite3_finalize(s);
    return o;
}

// Fills `o` with the query's result unless an earlier step failed; true while all went well.
bool step(FileOutcome& o, sqlite3* d, const char* sql, std::string& out) {
    if (o.ok()) o = queryText(d, sql, out);
    return o.ok();
}

// Is the file marked as ours, or empty and free to become ours? Foreign otherwise.
FileOutcome checkMark(sqlite3* d, bool& isNew) {
    std::string appId, tables;
    FileOutcome o;
    if (!step(o, d, "PRAGMA application_id", appId) || !step(o, d, "SELECT count(*) FROM sqlite_master", tables))
        return o;
    isNew = appId == "0" && tables == "0";
    if (!isNew && appId != std::to_string(kApplicationId)) return damaged("not a settings store of this game");
    return o;
}

// One row's value, or false when no key of ours can hold it (an int beyond 32 bits, an unknown
// type): such a key reads as its default.
bool rowValue(sqlite3_stmt* s, const std::string& key, SettingsStore::Value& out, int& unusable) {
    const sqlite3_int64 n = sqlite3_column_int64(s, 2);
    switch (sqlite3_column_int(s, 1)) {
        case 0:
            out = n != 0;
            return true;
        case 1:
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(n);
                return true;
            }
            if (++unusable <= kMostRowsLogged)
                logWarning("engine: settings key %s holds %lld, outside 32 bits; it reads as its default",
                           printable(key).c_str(), static_cast<long long>(n));
            return false;
        case 2:
            out = static_cast<float>(sqlite3_column_double(s, 2));
            return true;
        case 3:
            out = sqlite3_column_double(s, 2);
            return true;
        case 4: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            out = std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
            return true;
        }
    }
    if (++unusable <= kMostRowsLogged)
        logWarning("engine: settings key %s has an unknown type; it reads as its default", printable(key).c_str());
    return false;
}

FileOutcome readAllRows(sqlite3* d, StoreRows& rows) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(d, "SELECT key, type, value FROM settings", -1, &s, nullptr) != SQLITE_OK)
        return lastError(d);
    rows.clear();
    int rc, unusable = 0;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        SettingsStore::Value v;
        if (k && rowValue(s, k, v, unusable)) rows[k] = std::move(v);
    }
    const FileOutcome o = rc == SQLITE_DONE ? FileOutcome{} : lastError(d);
    sqlite3_finalize(s);
    return o;
}

void bindValue(sqlite3_stmt* s, const SettingsStore::Value& v) {
    sqlite3_bind_int(s, 2, static_cast<int>(v.index()));
    switch (v.index()) {
        case 0:
            sqlite3_bind_int(s, 3, std::get<bool>(v) ? 1 : 0);
            break;
        case 1:
            sqlite3_bind_int(s, 3, std::get<int>(v));
            break;
        case 2:
            sqlite3_bind_double(s, 3, std::get<float>(v));
            break;
        case 3:
            sqlite3_bind_double(s, 3, std::get<double>(v));
            break;
        default: {
            const std::string& t = std::get<std::string>(v);
            sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
    }
}

// A free name beside `path` for a file set aside.
std::string asideNameFor(const std::string& path) {
    std::string name = path + ".damaged";
    for (int i = 1; std::filesystem::exists(name); ++i) name = path + ".damaged" + std::to_string(i);
    return name;
}

FileOutcome renameFailed(int err) {
    for (const PassingCode& p : kPassingErrnos) {
        if (err == p.code) return passing(p.trouble, std::strerror(err));
    }
    return passing(StoreTrouble::IoError, std::strerror(err));
}

}  // namespace

void setSimulatedStoreTrouble(StoreTrouble trouble) { simulated = trouble; }

StoreFile::~StoreFile() { close(); }

void StoreFile::close() {
    if (upsert_) sqlite3_finalize(stmt(upsert_));
    upsert_ = nullptr;
    if (db_) sqlite3_close(db(db_));
    db_ = nullptr;
}

FileOutcome StoreFile::open(const std::string& path, int busyMs) {
    close();
    if (simulated != StoreTrouble::None) return passing(simulated, simulatedReason(simulated));
    sqlite3* d = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const FileOutcome o = fromCode(rc, d ? sqlite3_errmsg(d) : sqlite3_errstr(rc));
        sqlite3_close(d);
        return o;
    }
    db_ = d;
    sqlite3_busy_timeout(d, busyMs);
    const FileOutcome o = prepare();
    if (!o.ok()) close();
    return o;
}

FileOutcome StoreFile::prepare() {
    sqlite3* d = db(db_);
    if (sqlite3_db_readonly(d, "main") == 1) return passing(StoreTrouble::ReadOnly, "the file is read-only");
    std::string mode, check;
    FileOutcome o;
    if (!step(o, d, "PRAGMA journal_mode=WAL", mode)) return o;
    if (mode != "wal") return passing(StoreTrouble::ReadOnly, "cannot keep a write-ahead log beside the file");
    if (!step(o, d, "PRAGMA synchronous=NORMAL", mode) || !step(o, d, "PRAGMA quick_check", check)) return o;
    if (check != "ok") return damaged("integrity check: " + check);
    // The check and the making of a new store share one transaction: a kill leaves either no
    // store or a whole one, never a table without its mark.
    if (!(o = exec(d, "BEGIN IMMEDIATE")).ok()) return o;
    bool isNew = false;
    o = checkMark(d, isNew);
    if (o.ok() && isNew) {
        const std::string create =
            "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID; PRAGMA application_id=" +
            std::to_string(kApplicationId) + ";";
        o = exec(d, create.c_str());
    }
    if (o.ok()) o = exec(d, "COMMIT");
    if (!o.ok()) {
        sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
        return o;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(d,
                           "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &s, nullptr) != SQLITE_OK)
        return lastError(d);
    upsert_ = s;
    return o;
}

FileOutcome StoreFile::readRows(StoreRows& rows) { return readAllRows(db(db_), rows); }

FileOutcome StoreFile::write(const StoreRows& values, const std::set<std::string>& keys) {
    if (simulated != StoreTrouble::None) return passing(simulated, simulatedReason(simulated));
    sqlite3* d = db(db_);
    FileOutcome o = exec(d, "BEGIN IMMEDIATE");
    if (!o.ok()) return o;
    sqlite3_stmt* s = stmt(upsert_);
    for (const std::string& key : keys) {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        bindValue(s, values.at(key));
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        if (!done) o = lastError(d);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (!done) break;
    }
    if (o.ok()) o = exec(d, "COMMIT");
    if (!o.ok()) sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
    return o;
}

FileOutcome StoreFile::truncateLog() {
    if (simulated != StoreTrouble::None) return passing(simulated, simulatedReason(simulated));
    return exec(db(db_), "PRAGMA wal_checkpoint(TRUNCATE)");
}

namespace {
FileOutcome readWith(const std::string& name, int flags, StoreRows& rows) {
    sqlite3* d = nullptr;
    FileOutcome o;
    if (sqlite3_open_v2(name.c_str(), &d, flags, nullptr) != SQLITE_OK) {
        o = d ? lastError(d) : passing(StoreTrouble::IoError, "cannot open");
    } else {
        bool isNew = false;
        o = checkMark(d, isNew);
        if (o.ok() && !isNew) o = readAllRows(d, rows);
    }
    sqlite3_close(d);
    return o;
}
}  // namespace

FileOutcome readStoreFile(const std::string& path, StoreRows& rows) {
    rows.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return {};
    const FileOutcome o = readWith(path, SQLITE_OPEN_READONLY, rows);
    if (o.ok() || std::filesystem::exists(path + "-wal", ec)) return o;
    // A closed store has no log beside it, and in a folder that cannot be written none can be made
    // for reading: the file alone is then the whole store, read as it lies.
    std::string uri = "file:";
    for (char c : path) uri += c == '?' || c == '#' || c == '%' ? format("%%%02X", c) : std::string(1, c);
    return readWith(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows);
}

FileOutcome setStoreFileAside(const std::string& path, std::string& asideName) {
    if (simulated != StoreTrouble::None) return passing(simulated, simulatedReason(simulated));
    asideName = asideNameFor(path);
    if (std::rename(path.c_str(), asideName.c_str()) != 0) return renameFailed(errno);
    // The log belongs to the damaged file: left beside a new one it would be read into it.
    const std::string wal = path + "-wal";
    if (std::rename(wal.c_str(), (asideName + "-wal").c_str()) != 0) std::remove(wal.c_str());
    std::remove((path + "-shm").c_str());
    return {};
}

}  // namespace eng
