/*
 * Keeps a play as a folder: a copy of the store files from before the play, a text file of its
 * lines, and the final dump and settings to compare with. start must succeed before lines are
 * kept; until then line, touch, frame and flush do nothing. Lines gather in pending_ and go to the
 * file at each frame, at the end, or before a report. The launch line has its writer and its
 * parser here, and the two must agree word for word.
 */
#include "host/PlayRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/FileWrite.h"
#include "engine/Util.h"
#include "host/Options.h"

namespace fs = std::filesystem;

namespace host {

namespace {

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One either-or word of the launch line ("online"/"offline") into a flag.
bool pickWord(const std::string& word, const char* no, const char* yes, bool& out) {
    if (word == no) return out = false, true;
    if (word == yes) return out = true, true;
    return false;
}

// Leaves bytes alone when the file cannot be opened. An empty file counts as read and gives an
// empty string.
bool readWhole(const fs::path& p, std::string& bytes) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

}  // namespace

// After the version comes, for example, "window 768x1024 design portrait seed 7 online host".
// parseRecordingLaunch finds these words by position, so a change in order or number here needs
// the same change there.
std::string recordingLine(const RecordingLaunch& l) {
    return "recording " + std::to_string(l.version) + " window " + std::to_string(l.windowWidthPx) + "x" +
           std::to_string(l.windowHeightPx) + " design " + (l.landscape ? "landscape" : "portrait") + " seed " +
           std::to_string(l.seed) + (l.offline ? " offline" : " online") + (l.noHost ? " no-host" : " host");
}

bool parseRecordingLaunch(const std::string& args, RecordingLaunch& out, std::string& error) {
    const std::vector<std::string> w = words(args);
    RecordingLaunch l;
    // The version is checked before the shape of the line, so a recording of another version gets
    // a message about its version and not the usage text.
    if (w.empty() || !parseWhole(w[0], 1, 1 << 20, l.version)) {
        error = "recording wants a version number first";
        return false;
    }
    if (l.version != kRecordingVersion) {
        error = "the recording is of version " + w[0] + "; this build plays version " +
                std::to_string(kRecordingVersion) + " only";
        return false;
    }
    // Testing for nine words first keeps the later indexes in range, as && and || stop early. The
    // nine are the version, three names with their values, and the two either-or words.
    const bool shaped = w.size() == 9 && w[1] == "window" && w[3] == "design" && w[5] == "seed";
    if (!shaped || !parseWindowSize(w[2], l.windowWidthPx, l.windowHeightPx) ||
        !pickWord(w[4], "portrait", "landscape", l.landscape) || !parseWhole<uint64_t>(w[6], 0, UINT64_MAX, l.seed) ||
        !pickWord(w[7], "online", "offline", l.offline) || !pickWord(w[8], "host", "no-host", l.noHost)) {
        error = "usage: recording " + std::to_string(kRecordingVersion) +
                " window WxH design portrait|landscape seed N online|offline host|no-host";
        return false;
    }
    out = l;
    return true;
}

// Gives the shortest text that reads back as the same float, so 0.1f is written as "0.1". A replay
// then gets the very numbers the play had, where a rounded time step could make it drift.
std::string exactNumber(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string text(buf, ec == std::errc() ? end : buf);
    // Scripts read numbers as doubles and narrow them; where that would not give v back, the
    // double's full digits do.
    if (static_cast<float>(std::strtod(text.c_str(), nullptr)) != v) {
        std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
        text = buf;
    }
    return text;
}

// Makes toDir hold the same store files as fromDir. A failure stops at that file, with the ones
// before it already copied or removed.
bool copyStoreFiles(const std::string& fromDir, const std::string& toDir, std::string& error) {
    for (const char* name : kStoreFiles) {
        std::error_code ec;
        const fs::path from = fs::path(fromDir) / name, to = fs::path(toDir) / name;
        std::string bytes, why;
        if (!fs::exists(from, ec)) {
            // A file missing from the source is removed from the target too, or one left by an
            // earlier play would become part of this store.
            fs::remove(to, ec);
            continue;
        }
        if (!readWhole(from, bytes) || !eng::replaceFile(to.string(), bytes, why)) {
            // why is still empty when the read failed, since only replaceFile fills it in.
            error = "cannot copy the store '" + eng::printable(from.string()) + "'" + (why.empty() ? "" : ": " + why);
            return false;
        }
    }
    return true;
}

// Writes the lines that came after the last frame before the descriptor is closed.
PlayRecorder::~PlayRecorder() {
    flush();
    if (fd_ >= 0) ::close(fd_);
}

// dir must end with a slash, because the file names are appended to it directly. The store is
// copied here, so call this before the play changes it; the replay has to begin from the same
// state.
bool PlayRecorder::start(const std::string& dir, const std::string& saveDir, std::string& error) {
    dir_ = dir;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    // The return value of create_directories is no use here, as it is false for a folder that
    // already exists.
    if (ec || !fs::is_directory(dir_)) {
        error = "cannot record into '" + eng::printable(dir_) + "'" + (ec ? ": " + ec.message() : "");
        return false;
    }
    if (!copyStoreFiles(saveDir, dir_, error)) return false;
    // End files of an earlier play would not match the new one, so they go before recording
    // begins.
    for (const char* stale : {kEndDumpFile, kEndSettingsFile}) fs::remove(fs::path(dir_) / stale, ec);
    // O_TRUNC drops the earlier play, and O_NOFOLLOW makes the open fail if the name is a symbolic
    // link.
    fd_ = ::open((dir_ + kPlayFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        error = "cannot write '" + eng::printable(dir_ + kPlayFile) + "'";
        return false;
    }
    pending_ = "# A recorded play: vernolia --headless --replay " + dir_ + "\n";
    return true;
}

void PlayRecorder::line(const std::string& text) {
    if (fd_ < 0) return;
    pending_ += text;
    pending_ += '\n';
}

void PlayRecorder::touch(const char* phase, float x, float y) {
    if (fd_ < 0) return;
    line(std::string(phase) + " " + exactNumber(x) + " " + exactNumber(y));
}

// Writes the touches and other lines since the last frame together with the frame line that ends
// them. If the process dies later, the frames already written stay in the file.
void PlayRecorder::frame(float dtSec) {
    if (fd_ < 0) return;
    line("frame " + exactNumber(dtSec));
    flush();
}

void PlayRecorder::flush() {
    if (fd_ < 0 || pending_.empty()) return;
    std::string why;
    // failed_ keeps a full disk from logging the same error at every frame.
    if (!eng::writeAll(fd_, pending_, why) && !failed_) {
        failed_ = true;
        eng::logError("host: the recording '%s' cannot be written (%s); the play goes on unrecorded",
                      (dir_ + kPlayFile).c_str(), why.c_str());
    }
    // Cleared after a failed write too, so the text does not pile up in memory for the rest of the
    // play.
    pending_.clear();
}

bool PlayRecorder::writeEnd(const std::string& dumpJson, const std::string& settingsJson, std::string& error) {
    flush();
    std::string why;
    for (const auto& [name, bytes] : {std::pair{kEndDumpFile, &dumpJson}, std::pair{kEndSettingsFile, &settingsJson}}) {
        if (!eng::replaceFile(dir_ + name, *bytes, why)) {
            error = "cannot write '" + eng::printable(dir_ + name) + "': " + why;
            return false;
        }
    }
    return true;
}

// Copies the recording as it stands now into reportDir, while the recorder can go on. The store
// files come from the recording folder, not the live save folder, so they are the ones the play
// started with.
bool PlayRecorder::report(const std::string& reportDir, const std::string& dumpJson, const std::string& settingsJson,
                          const std::string& png, std::string& error) {
    // The play is read back from its file below, so the pending lines have to be there first.
    flush();
    std::error_code ec;
    fs::create_directories(reportDir, ec);
    std::string play, why;
    if (ec || !readWhole(fs::path(dir_) / kPlayFile, play) || !copyStoreFiles(dir_, reportDir, error)) {
        // copyStoreFiles leaves its own message; this one covers a folder that cannot be made or a
        // play that cannot be read.
        if (error.empty()) error = "cannot make the report '" + eng::printable(reportDir) + "'";
        return false;
    }
    const std::string dir = reportDir.back() == '/' ? reportDir : reportDir + "/";
    const std::pair<const char*, const std::string*> files[] = {
        {kPlayFile, &play}, {kEndDumpFile, &dumpJson}, {kEndSettingsFile, &settingsJson}, {kReportShotFile, &png}};
    for (const auto& [name, bytes] : files) {
        // An empty png means there is no picture, and the report is made without one. The other
        // files are written even when empty.
        if (bytes->empty() && name == kReportShotFile) continue;
        if (!eng::replaceFile(dir + name, *bytes, why)) {
            error = "cannot write '" + eng::printable(dir + name) + "': " + why;
            return false;
        }
    }
    return true;
}

}  // namespace host
