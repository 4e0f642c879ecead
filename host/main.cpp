// vernolia: plays the game in a window, or runs it headless under a script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/Util.h"
#include "host/AppRunner.h"
#include "host/Desktop.h"
#include "host/Options.h"
#include "host/Replay.h"
#include "host/ScriptRunner.h"

namespace {

// Opens the script of the command line; false with a message when it cannot be read.
bool openScript(const host::Options& opts, std::ifstream& file) {
    if (opts.scriptPath == "-") return true;
    // A folder opens like a file but reads as empty: it would pass for a script that ran.
    std::error_code ec;
    if (!std::filesystem::is_directory(opts.scriptPath, ec)) file.open(opts.scriptPath);
    if (file.is_open()) return true;
    std::cerr << "vernolia: cannot read the script '" << eng::printable(opts.scriptPath) << "'\n";
    return false;
}

std::istream& scriptStream(const host::Options& opts, std::ifstream& file) {
    return opts.scriptPath == "-" ? std::cin : file;
}

int runHeadless(const host::Options& opts) {
    std::ifstream file;
    if (!openScript(opts, file)) return 1;
    host::AppRunner app(opts, false);
    std::string error;
    if (!app.launch(nullptr, error)) {
        std::cerr << "vernolia: " << error << '\n';
        return 1;
    }
    host::ScriptRunner script(app, std::cout);
    const int status = script.runStream(scriptStream(opts, file), std::cerr);
    if (opts.stats) std::cout << "vernolia: " << app.runStats().line() << '\n' << std::flush;
    return status;
}

int runWindow(const host::Options& opts) {
    if (opts.scriptPath.empty()) return host::runDesktop(opts);
    std::ifstream file;
    if (!openScript(opts, file)) return 1;
    return host::runDesktop(opts, &scriptStream(opts, file));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    host::Options opts;
    std::string error;
    if (!host::parseOptions(args, opts, error)) {
        std::cerr << "vernolia: " << error << '\n' << host::usageText();
        return 2;
    }
    if (opts.help) {
        std::cout << host::usageText();
        return 0;
    }
    if (!opts.replayDir.empty()) return host::replayRecording(opts, std::cout, std::cerr);
    return opts.headless ? runHeadless(opts) : runWindow(opts);
}
