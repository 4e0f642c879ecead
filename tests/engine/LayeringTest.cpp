// The seams between the layers hold: the game includes none of the libraries the engine keeps to
// itself, inside the engine each library stays in the one place that wraps it, and no folder
// includes one that it must not reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Seam {
    const char* library;               // what it is, for the message
    const char* include;               // a regex on the include's name
    std::vector<std::string> allowed;  // files or folders under the source tree that may include it
};

const std::vector<Seam> kSeams = {
    {"SDL", R"(SDL[\w]*\.h)", {"engine/render/", "engine/SoundMixer.cpp", "host/"}},
    {"SQLite", R"(sqlite3\.h)", {"engine/SettingsStoreFile.cpp"}},
    {"pugixml", R"(pugixml\.hpp)", {"engine/Particles.cpp"}},
    // The event log's JSON, so that the general utility header stays light.
    {"JSON", R"(nlohmann/.*)", {"engine/EventLog.h", "host/"}},
};

// An include that points the wrong way: nothing under `from` may include anything under `to`.
struct Arrow {
    const char* from;  // the including folder
    const char* to;    // the folder it must not include
};

const std::vector<Arrow> kForbiddenArrows = {
    // Arrows point down only: host, game, engine.
    {"engine", "game"},
    {"engine", "host"},
    {"game", "host"},
    // The start-up and the loading screens reach the scenes only through the scene table.
    {"game/app", "game/menus"},
    {"game/app", "game/styling"},
    {"game/app", "game/wedding"},
    {"game/app", "game/cooking"},
    {"game/app", "game/decoration"},
    // The calls into the host sit under the start-up and the scenes that make them.
    {"game/bridge", "game/app"},
    // The popups that several scene groups open live in game/app, not in one of the groups.
    {"game/styling", "game/wedding"},
    {"game/wedding", "game/decoration"},
};

bool allowedIn(const std::string& rel, const std::vector<std::string>& allowed) {
    for (const std::string& a : allowed) {
        if (rel.rfind(a, 0) == 0) return true;
    }
    return false;
}

// Every "file: #include line" under the folders `scanned` whose included name matches the regex
// `include`, in files outside the places `allowed` to.
std::vector<std::string> includesOf(const std::vector<std::string>& scanned, const std::string& include,
                                    const std::vector<std::string>& allowed = {}) {
    const fs::path root = VERNOLIA_SOURCE_DIR;
    const std::regex line(std::string(R"(^\s*#\s*include\s*[<"])") + include + R"([>"])");
    std::vector<std::string> out;
    for (const std::string& folder : scanned) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string rel = fs::relative(entry.path(), root).string();
            if (!entry.is_regular_file() || allowedIn(rel, allowed)) continue;
            std::ifstream in(entry.path());
            for (std::string text; std::getline(in, text);) {
                if (std::regex_search(text, line)) out.push_back(rel + ": " + text);
            }
        }
    }
    return out;
}

TEST(LayeringTest, EachLibraryStaysBehindItsWrapper) {
    for (const Seam& seam : kSeams) {
        for (const std::string& stray : includesOf({"engine", "game", "host"}, seam.include, seam.allowed)) {
            ADD_FAILURE() << seam.library << " in " << stray;
        }
    }
}

TEST(LayeringTest, NoIncludePointsTheWrongWay) {
    for (const Arrow& arrow : kForbiddenArrows) {
        for (const std::string& stray : includesOf({arrow.from}, std::string(arrow.to) + "/.*")) {
            ADD_FAILURE() << arrow.from << " may not include " << arrow.to << ": " << stray;
        }
    }
}

}  // namespace
