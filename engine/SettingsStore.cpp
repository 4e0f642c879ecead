#include "engine/SettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/EventLog.h"
#include "engine/Util.h"

namespace eng {

namespace {
constexpr int kApplicationId = 0x564E4C53;  // marks a file as this game's store
constexpr int kBusyTimeoutMs = 2000;        // wait for another handle on the same file

sqlite3* db(void* p) { return static_cast<sqlite3*>(p); }
sqlite3_stmt* stmt(void* p) { return static_cast<sqlite3_stmt*>(p); }

// Runs SQL without results; on failure fills `why`.
bool exec(sqlite3* d, const char* sql, std::string& why) {
    char* err = nullptr;
    if (sqlite3_exec(d, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    why = err ? err : sqlite3_errmsg(d);
    sqlite3_free(err);
    return false;
}

// The first column of the first row of a query as text ("" when none); false on error.
bool queryText(sqlite3* d, const char* sql, std::string& out, std::string& why) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(d, sql, -1, &s, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(d);
        return false;
    }
    const int rc = sqlite3_step(s);
    out = rc == SQLITE_ROW && sqlite3_column_text(s, 0)
              ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
              : "";
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) why = sqlite3_errmsg(d);
    sqlite3_finalize(s);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

// A free name beside `path` for a file set aside.
std::string asideName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int i = 1; std::filesystem::exists(name); ++i) name = path + ".damaged" + std::to_string(i);
    return name;
}

template <class T>
std::optional<T> parseNumber(const std::string& s) {
    T v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Honest conversions between stored types.
double asDouble(const SettingsStore::Value& v, double def) {
    switch (v.index()) {
    case 0: return std::get<bool>(v) ? 1.0 : 0.0;
    case 1: return std::get<int>(v);
    case 2: return std::get<float>(v);
    case 3: return std::get<double>(v);
    default: return parseNumber<double>(std::get<std::string>(v)).value_or(def);
    }
}

std::string asString(const SettingsStore::Value& v) {
    switch (v.index()) {
    case 0: return std::get<bool>(v) ? "true" : "false";
    case 1: return std::to_string(std::get<int>(v));
    default: {
        char buf[64];
        auto r = v.index() == 2 ? std::to_chars(buf, buf + sizeof buf, std::get<float>(v))
                                : std::to_chars(buf, buf + sizeof buf, std::get<double>(v));
        return std::string(buf, r.ptr);
    }
    case 4: return std::get<std::string>(v);
    }
}
}  // namespace

SettingsStore& SettingsStore::get() {
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() { close(); }

// Opens the file as our store, creating the table in a new file. Fills `why` when the file is
// damaged or belongs to something else.
bool SettingsStore::openFile(std::string& why) {
    sqlite3* d = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = d ? sqlite3_errmsg(d) : "cannot open";
        sqlite3_close(d);
        return false;
    }
    db_ = d;
    sqlite3_busy_timeout(d, kBusyTimeoutMs);
    std::string mode, check, appId, tables;
    const bool ok = queryText(d, "PRAGMA journal_mode=WAL", mode, why) && mode == "wal" &&
                    exec(d, "PRAGMA synchronous=NORMAL", why) &&
                    queryText(d, "PRAGMA quick_check", check, why) && check == "ok" &&
                    queryText(d, "PRAGMA application_id", appId, why) &&
                    queryText(d, "SELECT count(*) FROM sqlite_master", tables, why);
    if (!ok) {
        if (why.empty()) why = mode != "wal" ? "no write-ahead log" : "integrity check: " + check;
        return false;
    }
    if (appId == "0" && tables == "0") {
        const std::string create =
            "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID; PRAGMA application_id=" + std::to_string(kApplicationId) + ";";
        if (!exec(d, create.c_str(), why)) return false;
    } else if (appId != std::to_string(kApplicationId)) {
        why = "not a settings store of this game";
        return false;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(d, "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &s, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(d);
        return false;
    }
    upsert_ = s;
    return loadValues(why);
}

bool SettingsStore::loadValues(std::string& why) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db(db_), "SELECT key, type, value FROM settings", -1, &s, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db(db_));
        return false;
    }
    values_.clear();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!k) continue;
        const std::string key = k;
        switch (sqlite3_column_int(s, 1)) {
        case 0: values_[key] = sqlite3_column_int64(s, 2) != 0; break;
        case 1: values_[key] = static_cast<int>(sqlite3_column_int64(s, 2)); break;
        case 2: values_[key] = static_cast<float>(sqlite3_column_double(s, 2)); break;
        case 3: values_[key] = sqlite3_column_double(s, 2); break;
        case 4: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            values_[key] = std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
            break;
        }
        default: logWarning("engine: settings key %s has an unknown type; ignored", key.c_str());
        }
    }
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db(db_));
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

void SettingsStore::closeFile() {
    if (upsert_) sqlite3_finalize(stmt(upsert_));
    upsert_ = nullptr;
    if (db_) sqlite3_close(db(db_));
    db_ = nullptr;
    inTransaction_ = false;
    rewriteAll_ = false;
}

// Moves a damaged or foreign file (with its log) out of the way so a fresh store can be made.
void SettingsStore::setAside(const std::string& why) {
    closeFile();
    const std::string aside = asideName(path_);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (std::filesystem::exists(path_ + "-wal")) std::filesystem::rename(path_ + "-wal", aside + "-wal", ec);
    std::filesystem::remove(path_ + "-shm", ec);
    logWarning("engine: settings store %s is unusable (%s); set aside as %s, starting from defaults",
        path_.c_str(), why.c_str(), aside.c_str());
}

bool SettingsStore::open(const std::string& path) {
    close();
    path_ = path;
    std::string why;
    if (openFile(why)) return true;
    setAside(why);
    values_.clear();
    why.clear();
    if (openFile(why)) return true;
    closeFile();
    logWarning("engine: cannot make a settings store at %s (%s); settings last until the game ends",
        path_.c_str(), why.c_str());
    path_.clear();
    return false;
}

void SettingsStore::close() {
    if (db_) flush();
    closeFile();
    path_.clear();
    values_.clear();
}

// ---- reads

bool SettingsStore::getBoolForKey(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (it->second.index() == 4) {
        const std::string& s = std::get<std::string>(it->second);
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return asDouble(it->second, def ? 1.0 : 0.0) != 0.0;
}

int SettingsStore::getIntegerForKey(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (it->second.index() == 1) return std::get<int>(it->second);
    const double d = asDouble(it->second, def);
    // Out-of-range or not-a-number values cannot be an int: the default is the honest answer.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return def;
    return static_cast<int>(d);
}

float SettingsStore::getFloatForKey(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (it->second.index() == 2) return std::get<float>(it->second);
    return static_cast<float>(asDouble(it->second, def));
}

double SettingsStore::getDoubleForKey(const std::string& key, double def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : asDouble(it->second, def);
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : asString(it->second);
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

// ---- writes

void SettingsStore::setBoolForKey(const std::string& key, bool v) { write(key, v); }
void SettingsStore::setIntegerForKey(const std::string& key, int v) { write(key, v); }
void SettingsStore::setFloatForKey(const std::string& key, float v) { write(key, v); }
void SettingsStore::setDoubleForKey(const std::string& key, double v) { write(key, v); }
void SettingsStore::setStringForKey(const std::string& key, const std::string& v) { write(key, v); }

void SettingsStore::write(const std::string& key, const Value& v) {
    values_[key] = v;
    if (db_ && !writeRow(key, v)) {
        logWarning("engine: settings store cannot write %s: %s", key.c_str(), sqlite3_errmsg(db(db_)));
        rewriteAll_ = true;
    }
}

bool SettingsStore::writeRow(const std::string& key, const Value& v) {
    std::string why;
    if (!inTransaction_) {
        if (!exec(db(db_), "BEGIN IMMEDIATE", why)) return false;
        inTransaction_ = true;
    }
    sqlite3_stmt* s = stmt(upsert_);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, static_cast<int>(v.index()));
    switch (v.index()) {
    case 0: sqlite3_bind_int(s, 3, std::get<bool>(v) ? 1 : 0); break;
    case 1: sqlite3_bind_int(s, 3, std::get<int>(v)); break;
    case 2: sqlite3_bind_double(s, 3, std::get<float>(v)); break;
    case 3: sqlite3_bind_double(s, 3, std::get<double>(v)); break;
    default: {
        const std::string& t = std::get<std::string>(v);
        sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    }
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return ok;
}

void SettingsStore::flush() {
    EventLog::get().record("store", {{"op", "flush"}});
    if (!db_) return;
    if (rewriteAll_) {
        // An earlier commit was lost (disk full, I/O error): write everything the game holds.
        for (const auto& [key, v] : values_) writeRow(key, v);
        rewriteAll_ = false;
    }
    if (!inTransaction_) return;
    std::string why;
    if (!exec(db(db_), "COMMIT", why)) {
        logWarning("engine: settings store flush failed (%s); the next flush writes every key again", why.c_str());
        exec(db(db_), "ROLLBACK", why);
        rewriteAll_ = true;
    }
    inTransaction_ = false;
}

}  // namespace eng
