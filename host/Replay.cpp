/*
 * Replays a recording headless and tells whether it ends where the live play did.
 * replayRecording() reads the launch line, puts the recorded store into a save directory that
 * holds none, and only then builds the application and runs the script from its first line.
 * compareEnd() sets the store and scene reached against the recorded JSON through
 * firstDifference(), which works down the tree together with its object and array helpers. They
 * return the path of the first mismatch, and an empty string means equal.
 */
#include "host/Replay.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/Util.h"
#include "host/AppRunner.h"
#include "host/PlayRecorder.h"
#include "host/SceneDump.h"
#include "host/ScriptRunner.h"

namespace fs = std::filesystem;

namespace host {

namespace {

std::string shortText(const nlohmann::json& j) {
    // The replace handler puts a substitute for invalid UTF-8, where the default would throw. A
    // text over 80 bytes keeps 77 and gains three dots, so it ends at 80.
    std::string s = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return s.size() > 80 ? s.substr(0, 77) + "..." : s;
}

std::string objectDifference(const nlohmann::json& a, const nlohmann::json& b, double tol, const std::string& path) {
    // Keys of the live value are compared first, so the second loop has only to look for keys the
    // replay added. Under path "root", key "x" is reported as "root.x".
    for (const auto& [key, value] : a.items()) {
        const std::string at = path.empty() ? key : path + "." + key;
        if (!b.contains(key)) return at + ": missing in the replay";
        if (std::string d = firstDifference(value, b[key], tol, at); !d.empty()) return d;
    }
    for (const auto& [key, value] : b.items()) {
        if (!a.contains(key)) return (path.empty() ? key : path + "." + key) + ": only in the replay";
    }
    return "";
}

std::string arrayDifference(const nlohmann::json& a, const nlohmann::json& b, double tol, const std::string& path) {
    // Sizes must match before the loop, which indexes both arrays with the same i.
    if (a.size() != b.size()) {
        return path + ": " + std::to_string(a.size()) + " entries against " + std::to_string(b.size());
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::string d = firstDifference(a[i], b[i], tol, path + "[" + std::to_string(i) + "]"); !d.empty()) {
            return d;
        }
    }
    return "";
}

bool readJson(const fs::path& p, nlohmann::json& out) {
    std::ifstream in(p);
    if (!in) return false;
    // With exceptions off, malformed text yields a discarded value, so a damaged file is treated
    // like a missing one.
    out = nlohmann::json::parse(in, nullptr, false);
    return !out.is_discarded();
}

// The first line of play.txt that is a command must be the launch line.
bool readLaunch(const fs::path& play, RecordingLaunch& launch, std::string& error) {
    std::ifstream in(play);
    if (!in) {
        error = "cannot read '" + eng::printable(play.string()) + "'";
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before parsing, so that skipped lines count too and the message names the line
        // as an editor shows it.
        ++number;
        Command cmd;
        if (!parseCommand(line, cmd, error)) break;
        if (cmd.op == Op::None) continue;
        if (cmd.op == Op::Recording) {
            launch = cmd.launch;
            return true;
        }
        error = "a recording begins with its 'recording' line";
        break;
    }
    if (error.empty()) error = "a recording begins with its 'recording' line";
    error = eng::printable(play.string()) + " line " + std::to_string(number) + ": " + error;
    return false;
}

// The save directory of the replay: the one asked for when it holds no store, else a new one.
bool prepareSaveDir(const Options& opts, std::string& dir, bool& temporary, std::string& error) {
    std::error_code ec;
    temporary = opts.saveDir.empty();
    if (temporary) {
        // mkdtemp() writes the unique name over the X's in place, so the pattern has to be a
        // writable string.
        std::string pattern = (fs::temp_directory_path(ec) / "vernolia-replay-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            error = "cannot make a folder to replay in";
            return false;
        }
        dir = pattern + "/";
        return true;
    }
    dir = opts.saveDir.back() == '/' ? opts.saveDir : opts.saveDir + "/";
    // Either file alone is enough to refuse: copyStoreFiles() replaces and removes files in its
    // target, and would destroy progress kept there.
    for (const char* name : kStoreFiles) {
        if (!fs::exists(fs::path(dir) / name, ec)) continue;
        error = "'" + eng::printable(dir) + "' already holds a store; a replay starts from the recording's own: " +
                "give an empty or new --save-dir";
        return false;
    }
    fs::create_directories(dir, ec);
    return true;
}

// Compares the state the replay reached with the end the recording wrote.
int compareEnd(const fs::path& recording, std::ostream& out, std::ostream& err) {
    nlohmann::json liveDump, liveStore;
    if (!readJson(recording / kEndDumpFile, liveDump) || !readJson(recording / kEndSettingsFile, liveStore)) {
        out << "vernolia: replayed; the recording has no end state to compare (the live play did not end)\n";
        return 0;
    }
    // Through the same text the recording went through, so that numbers read back alike.
    const nlohmann::json dump = nlohmann::json::parse(dumpScene().dump());
    const nlohmann::json store = nlohmann::json::parse(dumpSettings().dump());
    std::string diff = firstDifference(liveStore, store);
    if (!diff.empty()) diff = "the store differs at " + diff;
    // The scene is compared only when the stores are equal, so the message names a single
    // difference.
    if (diff.empty() && !(diff = firstDifference(liveDump, dump)).empty()) diff = "the scene differs at " + diff;
    if (!diff.empty()) {
        err << "vernolia: the replay did not reach the recorded end: " << diff << '\n';
        return 1;
    }
    out << "vernolia: replayed to the recorded end: the scene and the store are equal\n";
    return 0;
}

}  // namespace

std::string firstDifference(const nlohmann::json& a, const nlohmann::json& b, double tol, const std::string& path) {
    const std::string at = path.empty() ? "the top" : path;
    // Numbers are handled before the type check because JSON keeps integers and floats as
    // different types: 3 and 3.0 are equal here. With tol 0.5, 12.5 passes against 12.75; with the
    // default 0 it is reported.
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        return x == y || std::abs(x - y) <= tol ? "" : at + ": " + shortText(a) + " against " + shortText(b);
    }
    if (a.type() != b.type()) return at + ": " + shortText(a) + " against " + shortText(b);
    if (a.is_object()) return objectDifference(a, b, tol, path);
    if (a.is_array()) return arrayDifference(a, b, tol, path);
    return a == b ? "" : at + ": " + shortText(a) + " against " + shortText(b);
}

int replayRecording(const Options& opts, std::ostream& out, std::ostream& err) {
    const fs::path recording = opts.replayDir;
    RecordingLaunch launch;
    std::string error, saveDir;
    bool temporary = false;
    if (!readLaunch(recording / kPlayFile, launch, error)) {
        err << "vernolia: " << error << '\n';
        return 2;
    }
    if (!prepareSaveDir(opts, saveDir, temporary, error) || !copyStoreFiles(recording.string() + "/", saveDir, error)) {
        err << "vernolia: " << error << '\n';
        return 1;
    }
    // The recorded launch overrides the caller's window size, seed, offline and host settings; the
    // remaining options stay as given.
    Options run = opts;
    run.saveDir = saveDir;
    run.windowWidthPx = launch.windowWidthPx;
    run.windowHeightPx = launch.windowHeightPx;
    run.seed = launch.seed;
    run.offline = launch.offline;
    run.noHost = launch.noHost;
    // Stays 1 when the launch fails.
    int status = 1;
    {
        // The inner block destroys the application before the temporary folder is removed, so its
        // files are not deleted under a running game.
        AppRunner app(run, false);
        if (!app.launch(nullptr, error)) {
            err << "vernolia: " << error << '\n';
        } else {
            std::ifstream play(recording / kPlayFile);
            ScriptRunner script(app, out);
            status = script.runStream(play, err);
            // A script that failed keeps its own status, and the end is not compared.
            if (status == 0) status = compareEnd(recording, out, err);
            if (opts.stats) out << "vernolia: " << app.runStats().line() << '\n' << std::flush;
        }
    }
    std::error_code ec;
    // Only a folder made here is deleted; one the caller named keeps the replayed store.
    if (temporary) fs::remove_all(saveDir, ec);
    return status;
}

}  // namespace host
