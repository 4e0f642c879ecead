// The seams between the layers hold: the game includes none of the libraries the engine keeps to
// itself, and inside the engine each library stays in the one place that wraps it.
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

bool allowedIn(const std::string& rel, const Seam& seam) {
    for (const std::string& a : seam.allowed) {
        if (rel.rfind(a, 0) == 0) return true;
    }
    return false;
}

// Every "file: #include line" under game/, engine/ and host/ that names the library outside
// the places allowed to.
std::vector<std::string> strayIncludes(const Seam& seam) {
    const fs::path root = VERNOLIA_SOURCE_DIR;
    const std::regex line(std::string(R"(^\s*#\s*include\s*[<"])") + seam.include + R"([>"])");
    std::vector<std::string> out;
    for (const char* layer : {"engine", "game", "host"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string rel = fs::relative(entry.path(), root).string();
            if (!entry.is_regular_file() || allowedIn(rel, seam)) continue;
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
        for (const std::string& stray : strayIncludes(seam)) ADD_FAILURE() << seam.library << " in " << stray;
    }
}

}  // namespace
