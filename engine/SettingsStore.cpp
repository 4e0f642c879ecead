/*
 * Holds the settings in memory and mirrors changed keys to a store file, so the game can read and
 * set values even while the file cannot be used. Getters answer from the map in memory; setters
 * change it and mark the key pending, and flush, connect and close hand the pending keys to the
 * file. A failed write closes the file but keeps the keys pending, and the next flush connects
 * again. A damaged file is set aside and a new one is filled from memory. Open comes before any
 * set that should be saved, because values set without a path are not marked pending.
 */
#include "engine/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/EventLog.h"
#include "engine/SettingsStoreFile.h"
#include "engine/Util.h"

namespace eng {

namespace {
// The first open waits this long for a file another program is writing; later tries do not wait.
constexpr int kOpenBusyMs = 500;

// What the log and the player are told about each passing failure.
struct TroubleText {
    StoreTrouble trouble;
    const char* cause;   // for the log
    const char* player;  // for the message box
};
// troubleText falls back to the third row by position, so moving the rows changes which text an
// unlisted trouble gets.
constexpr TroubleText kTroubleTexts[] = {
    {StoreTrouble::Locked, "another program holds the file",
     "Another program is using your saved progress, so it cannot be saved just now."},
    {StoreTrouble::DiskFull, "the disk is full", "The disk is full, so your progress cannot be saved just now."},
    {StoreTrouble::IoError, "the disk reported an error",
     "The disk reported an error, so your progress cannot be saved just now."},
    {StoreTrouble::ReadOnly, "the file or its folder is read-only",
     "The save folder cannot be written, so your progress cannot be saved just now."},
};
constexpr const char* kNotReadText =
    " Your earlier progress could not be read yet; it stays on the disk, and what you change now is saved over it.";
constexpr const char* kPlayOnText = " Play on: the game keeps trying and saves as soon as it can.";
constexpr const char* kTroubleTitle = "Progress not saved";
constexpr const char* kLogDamagedText =
    "Part of your latest progress was damaged on the disk and cannot be read. The game goes on from your last "
    "save before it.";
constexpr const char* kLogDamagedTitle = "Progress damaged";

const TroubleText& troubleText(StoreTrouble t) {
    for (const TroubleText& row : kTroubleTexts) {
        if (row.trouble == t) return row;
    }
    return kTroubleTexts[2];
}

template <class T>
std::optional<T> parseNumber(const std::string& s) {
    T v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be the number: "12" parses, while "12px", " 12" and "" give nullopt
    // and so the caller's default.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Honest conversions between stored types.
double asDouble(const SettingsStore::Value& v, double def) {
    // The cases follow the order of the alternatives in Value: bool, int, float, double, string.
    // Reordering them means changing every index() test in this file.
    switch (v.index()) {
        case 0:
            return std::get<bool>(v) ? 1.0 : 0.0;
        case 1:
            return std::get<int>(v);
        case 2:
            return std::get<float>(v);
        case 3:
            return std::get<double>(v);
        default:
            return parseNumber<double>(std::get<std::string>(v)).value_or(def);
    }
}

std::string asString(const SettingsStore::Value& v) {
    switch (v.index()) {
        case 0:
            return std::get<bool>(v) ? "true" : "false";
        case 1:
            return std::to_string(std::get<int>(v));
        // Covers float and double, each formatted in its own type to the shortest text that reads
        // back the same. A float 0.1 gives "0.1"; widened to double first it would give
        // "0.10000000149011612". to_chars writes no terminating zero, so r.ptr marks the end.
        default: {
            char buf[64];
            auto r = v.index() == 2 ? std::to_chars(buf, buf + sizeof buf, std::get<float>(v))
                                    : std::to_chars(buf, buf + sizeof buf, std::get<double>(v));
            return std::string(buf, r.ptr);
        }
        case 4:
            return std::get<std::string>(v);
    }
}
}  // namespace

SettingsStore& SettingsStore::get() {
    static SettingsStore store;
    return store;
}

SettingsStore::SettingsStore() : file_(std::make_unique<StoreFile>()) {}

SettingsStore::~SettingsStore() { close(); }

void SettingsStore::simulateTrouble(StoreTrouble trouble) { setSimulatedStoreTrouble(trouble); }

bool SettingsStore::open(const std::string& path) {
    // Has to run before path_ changes, so that what is still pending goes to the previous store's
    // file.
    close();
    path_ = path;
    // The log is examined and copied before connect opens the store, so the copy shows it as it
    // was found.
    checkLog();
    connect(false);
    // False does not make the store useless: values are served from memory and each flush tries to
    // open the file again.
    return file_->isOpen();
}

void SettingsStore::checkLog() {
    const int lost = commitsLostInLog(path_);
    if (lost == 0) return;
    std::string copy;
    const bool kept = keepCopyOfLog(path_, copy);
    logError(
        "engine: settings store %s: its write-ahead log is damaged; the last %d saves in it cannot be read and "
        "the store goes on from the save before them (the log is kept as %s)",
        path_.c_str(), lost, kept ? copy.c_str() : "nothing: it could not be copied");
    messageBox(kLogDamagedText, kLogDamagedTitle);
}

void SettingsStore::close() {
    // With an empty path no store was opened and nothing can be pending. Otherwise this is the
    // last chance to save: an open file is written directly, a closed one gets one more try
    // without waiting.
    if (!path_.empty()) {
        if (file_->isOpen())
            writePending();
        else
            connect(true);
        if (!pending_.empty())
            logWarning("engine: settings store %s closes with %zu settings unsaved", path_.c_str(), pending_.size());
    }
    // Open passes through here too, so values set before it are dropped along with those of the
    // previous store.
    file_->close();
    path_.clear();
    values_.clear();
    pending_.clear();
    defaults_.clear();
    fileRead_ = false;
    trouble_ = StoreTrouble::None;
    playerTold_ = false;
}

void SettingsStore::connect(bool retry) {
    FileOutcome o = file_->open(path_, retry ? 0 : kOpenBusyMs);
    // The rows are read once per open. On a later reconnect memory is the newer side and the file
    // just receives the pending keys.
    if (o.ok() && !fileRead_) {
        StoreRows rows;
        o = file_->readRows(rows);
        if (o.ok()) adoptRows(rows);
    }
    if (o.kind == FileOutcome::Damaged) o = setAsideAndStartAgain(o.why);
    if (!o.ok()) {
        file_->close();
        // A file that cannot be opened for use may still be readable. This comes before
        // reportTrouble, whose wording depends on fileRead_.
        if (!fileRead_) {
            StoreRows rows;
            if (readStoreFile(path_, rows).ok()) adoptRows(rows);
        }
        reportTrouble(o.trouble, o.why);
        return;
    }
    // Trouble counts as over only when the waiting keys are written too, not as soon as the file
    // opens.
    if (writePending()) troublePassed();
}

FileOutcome SettingsStore::setAsideAndStartAgain(const std::string& why) {
    file_->close();
    // Whatever of the damaged file can still be read is kept, unless the game already holds it.
    if (!fileRead_) {
        StoreRows salvaged;
        salvageStoreFile(path_, salvaged);
        adoptRows(salvaged);
    }
    std::string aside;
    const FileOutcome moved = setStoreFileAside(path_, aside);
    if (!moved.ok())
        return {moved.kind, moved.trouble, "it is unusable (" + why + ") and cannot be set aside: " + moved.why};
    logWarning("engine: settings store %s is unusable (%s); set aside as %s, a new one starts from %s", path_.c_str(),
               why.c_str(), aside.c_str(), values_.empty() ? "defaults" : "what the game holds");
    // Nothing of the old file can be read, and everything the game holds belongs in the new one.
    fileRead_ = true;
    // The new file is empty, so every key has to be written: with 40 values held and 3 pending,
    // all 40 become pending.
    for (const auto& [key, v] : values_) pending_.insert(key);
    FileOutcome o = file_->open(path_, 0);
    // Damage in the file just started is reported as a passing disk error, leaving the next flush
    // to try again.
    if (o.kind == FileOutcome::Damaged) o = {FileOutcome::Passing, StoreTrouble::IoError, o.why};
    return o;
}

void SettingsStore::adoptRows(const StoreRows& rows) {
    // A set made before the file could be read is the player's and is saved over the file; a
    // first-run default made then gives way to what the file holds.
    for (const auto& [key, v] : rows) {
        // Say the file holds volume 3. After setIntegerForKey put 7 there, the key is pending and
        // not a default, so 7 stays and is saved. After setDefault put 7 there, 3 replaces it and
        // nothing is left to save for that key. A default the file lacks stays pending and is
        // written.
        if (pending_.count(key) && !defaults_.count(key)) continue;
        values_[key] = v;
        pending_.erase(key);
    }
    defaults_.clear();
    fileRead_ = true;
}

bool SettingsStore::writePending() {
    // Nothing to write counts as success, which lets connect end a trouble when no key was
    // waiting.
    if (pending_.empty()) return true;
    const FileOutcome o = file_->write(values_, pending_);
    if (o.ok()) {
        pending_.clear();
        return true;
    }
    // pending_ is left as it is, and the closed file sends the next flush through connect, where
    // damage is handled.
    file_->close();
    reportTrouble(o.kind == FileOutcome::Passing ? o.trouble : StoreTrouble::IoError, o.why);
    return false;
}

void SettingsStore::reportTrouble(StoreTrouble t, const std::string& why) {
    // One log line per spell of trouble, however many flushes fail during it. The message box is
    // rarer still: playerTold_ is reset only by close, so a second spell is logged but not shown.
    if (trouble_ != StoreTrouble::None) return;
    trouble_ = t;
    const TroubleText& text = troubleText(t);
    logError("engine: settings store %s cannot be written: %s (%s); playing on from %s, trying again at each save",
             path_.c_str(), text.cause, why.c_str(), fileRead_ ? "what it holds" : "defaults");
    if (playerTold_) return;
    playerTold_ = true;
    messageBox(std::string(text.player) + (fileRead_ ? "" : kNotReadText) + kPlayOnText, kTroubleTitle);
}

void SettingsStore::troublePassed() {
    if (trouble_ == StoreTrouble::None) return;
    trouble_ = StoreTrouble::None;
    log("engine: settings store %s takes writes again; what waited is saved", path_.c_str());
}

// ---- reads

bool SettingsStore::getBoolForKey(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Text other than these two words is read as a number: "0" is false, "2" is true, and "yes"
    // gives the default.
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
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return def;
    // The fraction is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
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
    defaults_.erase(key);
    if (!path_.empty()) pending_.insert(key);
}

// Replaces whatever value is held, so a caller that wants to keep an existing one asks hasKey
// first. The key is marked after write, which would erase the mark. Once the file has been read, a
// default is a plain set.
void SettingsStore::setDefault(const std::string& key, const Value& v) {
    write(key, v);
    if (!path_.empty() && !fileRead_) defaults_.insert(key);
}

void SettingsStore::truncateLog() {
    if (!file_ || !file_->isOpen()) return;
    const FileOutcome o = file_->truncateLog();
    if (!o.ok()) logWarning("engine: settings store %s keeps its log: %s", path_.c_str(), o.why.c_str());
}

void SettingsStore::flush() {
    EventLog::get().record("store", {{"op", "flush"}});
    if (!path_.empty()) {
        if (!file_->isOpen())
            connect(true);
        else if (writePending())
            troublePassed();
    }
    // Called whether or not the save succeeded, and even with no store open, so it does not tell
    // that the values are on the disk.
    if (flushListener_) flushListener_();
}

}  // namespace eng
