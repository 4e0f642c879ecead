#include "engine/SettingsStoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    {ENOSPC, StoreTrouble::DiskFull}, {EDQUOT, StoreTrouble::DiskFull}, {EFBIG, StoreTrouble::DiskFull},
    {EBUSY, StoreTrouble::Locked},
};

// The files SQLite may open beside the store: a FIFO or a device there would block it in open().
constexpr const char* kSideSuffixes[] = {"-journal", "-wal", "-shm"};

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

// The trouble a system error names, None when it names none of ours.
StoreTrouble troubleOfErrno(int err) {
    for (const PassingCode& p : kPassingErrnos) {
        if (err == p.code) return p.trouble;
    }
    return StoreTrouble::None;
}

// A passing failure as SQLite sorts it, made precise by the system's own error where SQLite has
// only "an input/output error" (a full disk fails a write of the log's index as one).
FileOutcome fromCode(int rc, const std::string& why, int sysErrno = 0) {
    for (const PassingCode& p : kPassingCodes) {
        if ((rc & 0xff) != p.code) continue;
        const StoreTrouble fromSystem = p.code == SQLITE_IOERR ? troubleOfErrno(sysErrno) : StoreTrouble::None;
        return passing(fromSystem != StoreTrouble::None ? fromSystem : p.trouble, why);
    }
    return damaged(why);
}

// The outcome of the handle's last failed call.
FileOutcome lastError(sqlite3* d) {
    return fromCode(sqlite3_extended_errcode(d), sqlite3_errmsg(d), sqlite3_system_errno(d));
}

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

// Reads rows of the settings table in the given order into `rows` until the end or the first
// failure, which is returned.
FileOutcome scanRows(sqlite3* d, const char* sql, StoreRows& rows) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(d, sql, -1, &s, nullptr) != SQLITE_OK) return lastError(d);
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

FileOutcome readAllRows(sqlite3* d, StoreRows& rows) {
    rows.clear();
    return scanRows(d, "SELECT key, type, value FROM settings", rows);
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
    const StoreTrouble t = troubleOfErrno(err);
    return passing(t != StoreTrouble::None ? t : StoreTrouble::IoError, std::strerror(err));
}

// What lies at a name, looked at without opening it (a FIFO would block an open).
enum class Lies { Nothing, RegularFile, Other };
Lies whatLiesAt(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return errno == ENOENT ? Lies::Nothing : Lies::Other;
    return S_ISREG(st.st_mode) ? Lies::RegularFile : Lies::Other;
}

// The first of the store and the files beside it that is something other than a regular file,
// "" when there is none.
std::string firstIrregular(const std::string& path) {
    if (whatLiesAt(path) == Lies::Other) return path;
    for (const char* suffix : kSideSuffixes) {
        if (whatLiesAt(path + suffix) == Lies::Other) return path + suffix;
    }
    return "";
}

bool isEmptyOrMissing(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0);
}

// A read of a read-only store made the log and its index beside it with the store's mode: once
// the store is writable again they must be too, or no later open could write. Only files of our
// own are changed.
void makeSideFilesWritable(const std::string& path) {
    struct stat store {};
    if (::stat(path.c_str(), &store) != 0 || ::access(path.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path + suffix;
        struct stat st {};
        if (::lstat(side.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if ((st.st_mode & S_IWUSR) != 0) continue;
        if (::chmod(side.c_str(), (store.st_mode & 07777) | S_IWUSR) == 0)
            log("engine: settings store %s: %s was read-only; made writable again", path.c_str(), side.c_str());
    }
}

// Moves a side file that is not a regular file out of SQLite's way; false when it stays.
bool moveIrregularAside(const std::string& name) {
    const std::string aside = asideNameFor(name);
    if (std::rename(name.c_str(), aside.c_str()) != 0) return false;
    logWarning("engine: %s is not a regular file; set aside as %s", name.c_str(), aside.c_str());
    return true;
}

// ---- the write-ahead log's own check

constexpr uint32_t kWalMagic = 0x377f0682;            // the low bit says the checksums' word order
constexpr size_t kWalHeaderBytes = 32;                // magic, version, page size, sequence, salts, checksum
constexpr size_t kFrameHeaderBytes = 24;              // page, commit size, salts, checksum
constexpr uintmax_t kMostLogBytesChecked = 64 << 20;  // a log this large is no log of ours

uint32_t be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The log's running checksum over `bytes` (a multiple of 8).
void addChecksum(bool bigEndian, const unsigned char* bytes, size_t n, uint32_t& s0, uint32_t& s1) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        const unsigned char* w = bytes + i;
        const uint32_t a =
            bigEndian ? be32(w) : (uint32_t{w[3]} << 24) | (uint32_t{w[2]} << 16) | (uint32_t{w[1]} << 8) | w[0];
        const uint32_t b =
            bigEndian ? be32(w + 4) : (uint32_t{w[7]} << 24) | (uint32_t{w[6]} << 16) | (uint32_t{w[5]} << 8) | w[4];
        s0 += a + s1;
        s1 += b + s0;
    }
}

}  // namespace

int commitsLostInLog(const std::string& path) {
    const std::string wal = path + "-wal";
    std::error_code ec;
    if (whatLiesAt(wal) != Lies::RegularFile || std::filesystem::file_size(wal, ec) > kMostLogBytesChecked || ec)
        return 0;
    std::ifstream in(wal, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto* log = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() < kWalHeaderBytes || (be32(log) & ~1u) != kWalMagic) return 0;
    const bool bigEndian = (be32(log) & 1u) != 0;
    const uint32_t pageBytes = be32(log + 8);
    if (pageBytes < 512 || pageBytes > 65536 || (pageBytes & (pageBytes - 1)) != 0) return 0;
    uint32_t s0 = 0, s1 = 0;
    addChecksum(bigEndian, log, 24, s0, s1);
    bool whole = s0 == be32(log + 24) && s1 == be32(log + 28);
    int lost = 0;
    // Frames run on while they carry the header's salts; a reader stops at the first whose
    // checksum fails, and every commit after it that still carries them is a save it never sees.
    for (size_t at = kWalHeaderBytes; at + kFrameHeaderBytes + pageBytes <= text.size();
         at += kFrameHeaderBytes + pageBytes) {
        const unsigned char* frame = log + at;
        if (be32(frame + 8) != be32(log + 16) || be32(frame + 12) != be32(log + 20)) break;
        if (whole) {
            addChecksum(bigEndian, frame, 8, s0, s1);
            addChecksum(bigEndian, frame + kFrameHeaderBytes, pageBytes, s0, s1);
            whole = s0 == be32(frame + 16) && s1 == be32(frame + 20);
            if (whole) continue;
        }
        lost += be32(frame + 4) != 0;
    }
    return lost;
}

bool keepCopyOfLog(const std::string& path, std::string& copyName) {
    copyName = asideNameFor(path + "-wal");
    std::error_code ec;
    return std::filesystem::copy_file(path + "-wal", copyName, ec);
}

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
    for (std::string odd = firstIrregular(path); !odd.empty(); odd = firstIrregular(path)) {
        // The store itself is set aside like a damaged file; a side file is moved out of the way.
        if (odd == path) return damaged("it is not a regular file");
        if (!moveIrregularAside(odd)) return passing(StoreTrouble::ReadOnly, odd + " is not a regular file");
    }
    makeSideFilesWritable(path);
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
// Reads through a handle opened with `flags`: every row, or with `salvage` what can be read of a
// damaged table from either end.
FileOutcome readWith(const std::string& name, int flags, StoreRows& rows, bool salvage = false) {
    sqlite3* d = nullptr;
    FileOutcome o;
    if (sqlite3_open_v2(name.c_str(), &d, flags, nullptr) != SQLITE_OK) {
        o = d ? lastError(d) : passing(StoreTrouble::IoError, "cannot open");
    } else {
        bool isNew = false;
        o = checkMark(d, isNew);
        if (o.ok() && !isNew && !salvage) o = readAllRows(d, rows);
        if (o.ok() && !isNew && salvage) {
            // A damaged page stops a scan: the rows on its other side come from the other end.
            if (!scanRows(d, "SELECT key, type, value FROM settings ORDER BY key", rows).ok())
                scanRows(d, "SELECT key, type, value FROM settings ORDER BY key DESC", rows);
        }
    }
    sqlite3_close(d);
    return o;
}

// The file read as it lies, with no log and no lock: nothing is made beside it.
FileOutcome readImmutable(const std::string& path, StoreRows& rows, bool salvage = false) {
    std::string uri = "file:";
    for (char c : path) uri += c == '?' || c == '#' || c == '%' ? format("%%%02X", c) : std::string(1, c);
    return readWith(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows, salvage);
}
}  // namespace

FileOutcome readStoreFile(const std::string& path, StoreRows& rows) {
    rows.clear();
    if (whatLiesAt(path) == Lies::Nothing) return {};
    if (const std::string odd = firstIrregular(path); !odd.empty())
        return passing(StoreTrouble::ReadOnly, odd + " is not a regular file");
    // A closed store has no log beside it (or an empty one), and then the file alone is the whole
    // store. A read-only one is read as it lies: a reader's log index would be made read-only
    // beside it and stop every later write.
    const bool wholeInFile = isEmptyOrMissing(path + "-wal");
    if (wholeInFile && ::access(path.c_str(), W_OK) != 0) return readImmutable(path, rows);
    const FileOutcome o = readWith(path, SQLITE_OPEN_READONLY, rows);
    if (o.ok() || !wholeInFile) return o;
    // In a folder that cannot be written, or on a full disk, no log index can be made for reading.
    return readImmutable(path, rows);
}

void salvageStoreFile(const std::string& path, StoreRows& rows) {
    rows.clear();
    if (whatLiesAt(path) != Lies::RegularFile || !firstIrregular(path).empty()) return;
    if (!readWith(path, SQLITE_OPEN_READONLY, rows, true).ok() && rows.empty()) readImmutable(path, rows, true);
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
