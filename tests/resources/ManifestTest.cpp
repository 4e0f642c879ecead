// The manifest: its parser, its agreement with the game code and with the generator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "resources/Families.h"
#include "resources/Manifest.h"

namespace {

namespace fs = std::filesystem;
using Kind = res::ManifestEntry::Kind;

// The folder comes from a compile-time macro, which must expand to a string for this concatenation
// to build.
const std::string kManifestDir = std::string(VERNOLIA_SOURCE_DIR) + "/resources/manifest";

TEST(ManifestParse, LinesOfEveryKind) {
    // A row with a null name is a line the parser must refuse; its kind, sizes and range are never
    // compared. In the other rows the fields that do not belong to the kind must come out as zero.
    struct Case {
        const char* line;
        const char* name;  // nullptr: the line is an error
        Kind kind;
        int w, h;
        float lo, hi;
    };
    const Case cases[] = {
        {"MV_Necklace3.png 180x120", "MV_Necklace3.png", Kind::Picture, 180, 120, 0, 0},
        {"  MD_Bg.jpg   1024x1024  ", "MD_Bg.jpg", Kind::Picture, 1024, 1024, 0, 0},
        {"more apps.png 110x110", "more apps.png", Kind::Picture, 110, 110, 0, 0},
        {"Tap.mp3 0.05-0.4s", "Tap.mp3", Kind::Sound, 0, 0, 0.05f, 0.4f},
        {"L18_food burn.mp3 1-2.5s", "L18_food burn.mp3", Kind::Sound, 0, 0, 1.f, 2.5f},
        {"fullscreenconfeti.plist", "fullscreenconfeti.plist", Kind::File, 0, 0, 0, 0},
        {"ARLRDBD.ttf", "ARLRDBD.ttf", Kind::File, 0, 0, 0, 0},
        {"NoSize.png", nullptr, Kind::Picture, 0, 0, 0, 0},
        {"Zero.png 0x10", nullptr, Kind::Picture, 0, 0, 0, 0},
        {"Bad.png 10x", nullptr, Kind::Picture, 0, 0, 0, 0},
        {"Bad.png 10x10x3", nullptr, Kind::Picture, 0, 0, 0, 0},
        {"NoRange.mp3", nullptr, Kind::Sound, 0, 0, 0, 0},
        {"Backwards.mp3 2-1s", nullptr, Kind::Sound, 0, 0, 0, 0},
        {"Sized.plist 10x10", nullptr, Kind::File, 0, 0, 0, 0},
        {"../escape.png 10x10", nullptr, Kind::Picture, 0, 0, 0, 0},
    };
    // Each line gets a fresh manifest, so the counts below speak for that line alone.
    for (const Case& c : cases) {
        res::Manifest m;
        res::parseManifestText(c.line, "fam", m);
        SCOPED_TRACE(c.line);
        if (!c.name) {
            EXPECT_TRUE(m.entries.empty());
            ASSERT_EQ(m.errors.size(), 1u);
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test: the message opens with the family's file name and the line number, here
            // "fam.txt:1: ".
            EXPECT_EQ(m.errors[0].rfind("fam.txt:1: ", 0), 0u) << m.errors[0];
            continue;
        }
        ASSERT_TRUE(m.errors.empty()) << m.errors[0];
        // This must be a fatal check, because the next line indexes the first entry and would read
        // past an empty vector.
        ASSERT_EQ(m.entries.size(), 1u);
        const res::ManifestEntry& e = m.entries[0];
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.width, c.w);
        EXPECT_EQ(e.height, c.h);
        EXPECT_FLOAT_EQ(e.minSec, c.lo);
        EXPECT_FLOAT_EQ(e.maxSec, c.hi);
        EXPECT_EQ(e.family, "fam");
    }
}

TEST(ManifestParse, CommentsBlankLinesAndLineNumbers) {
    res::Manifest m;
    res::parseManifestText("# pictures\n\nA.png 1x2\n   # indented comment\nB.png\nC.ttf\n", "menus", m);
    ASSERT_EQ(m.entries.size(), 2u);
    EXPECT_EQ(m.entries[0].line, 3);
    EXPECT_EQ(m.entries[1].name, "C.ttf");
    EXPECT_EQ(m.entries[1].line, 6);
    ASSERT_EQ(m.errors.size(), 1u);
    EXPECT_EQ(m.errors[0].rfind("menus.txt:5: ", 0), 0u);
}

TEST(ManifestParse, MissingFolderIsAnError) {
    res::Manifest m = res::loadManifest("/nonexistent/manifest-folder");
    EXPECT_TRUE(m.entries.empty());
    EXPECT_EQ(m.errors.size(), 1u);
}

res::Manifest projectManifest() {
    res::Manifest m = res::loadManifest(kManifestDir);
    // Manifest errors fail the calling test without stopping it, so the entries that did parse are
    // still checked.
    for (const std::string& e : m.errors) ADD_FAILURE() << e;
    return m;
}

// Every string literal in the game's sources that names a resource file.
std::set<std::string> gameResourceLiterals() {
    // Group 1 is the text between the quotes. A literal containing a backslash does not match, and
    // the extension must stand right before the closing quote. The search runs over plain text, so
    // a quoted name inside a comment counts too.
    static const std::regex literal(R"re("([^"\\]*\.(png|jpg|mp3|wav|plist|ttf))")re");
    std::set<std::string> names;
    fs::path game = fs::path(VERNOLIA_SOURCE_DIR) / "game";
    for (const auto& f : fs::recursive_directory_iterator(game)) {
        std::string ext = f.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(f.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        // The iterator refers to both the text and the regex, so both must outlive the loop; the
        // set folds repeated names into one.
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) names.insert((*it)[1]);
    }
    return names;
}

// A name with printf conversions ("Level%d.png", "Deco_%d_%d.png") as a regular expression.
std::regex patternOf(const std::string& name) {
    std::string rx;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // An integer conversion becomes digits with an optional minus, and the extra increment
        // skips its letter: "Level%d.png" turns into "Level-?[0-9]+\.png". A percent sign followed
        // by anything but d, i or s is kept as an ordinary character.
        if (c == '%' && i + 1 < name.size() && (name[i + 1] == 'd' || name[i + 1] == 'i')) {
            rx += "-?[0-9]+";
            ++i;
        } else if (c == '%' && i + 1 < name.size() && name[i + 1] == 's') {
            rx += ".+";
            ++i;
        } else {
            // Escaping keeps the dot of an extension from matching any character; the "a.b%d.png"
            // case below relies on it.
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) rx += '\\';
            rx += c;
        }
    }
    return std::regex(rx);
}

TEST(Manifest, ListsEveryResourceTheGameNames) {
    res::Manifest m = projectManifest();
    std::set<std::string> listed;
    for (const auto& e : m.entries) listed.insert(e.name);
    // Files the game writes itself at run time, not resources it reads.
    const std::set<std::string> written = {"imageNameToSave.png"};
    for (const std::string& name : gameResourceLiterals()) {
        if (written.count(name)) continue;
        if (name.find('%') == std::string::npos) {
            EXPECT_TRUE(listed.count(name)) << "the game names " << name << " but the manifest lacks it";
            continue;
        }
        std::regex rx = patternOf(name);
        bool any = false;
        // The whole listed name has to match, and one match is enough: a numbered pattern passes
        // even when only some of its numbers are listed.
        for (const std::string& l : listed) any = any || std::regex_match(l, rx);
        EXPECT_TRUE(any) << "the game's pattern " << name << " matches nothing in the manifest";
    }
}

TEST(Manifest, PatternsMatchOnlyWhatTheyShould) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"Level%d.png", "Level9.png", true},      {"Level%d.png", "Level10.png", true},
        {"Level%d.png", "LevelName1.png", false}, {"Level%d.png", "Level.png", false},
        {"Deco_%d_%d.png", "Deco_3_4.png", true}, {"Deco_%d_%d.png", "Deco_3.png", false},
        {"a.b%d.png", "aXb1.png", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::regex_match(c.name, patternOf(c.pattern)), c.match) << c.pattern << " " << c.name;
}

TEST(Manifest, AgreesWithTheGenerator) {
    res::Manifest m = projectManifest();
    // The map points into the entries of m, so that vector must stay unchanged while the map is in
    // use.
    std::map<std::string, const res::ManifestEntry*> listed;
    for (const auto& e : m.entries) EXPECT_TRUE(listed.emplace(e.name, &e).second) << e.name << " is listed twice";
    // Shared by all families, so a name registered by two of them fails just like a repeat within
    // one.
    std::set<std::string> produced;
    for (const res::Family& f : res::families()) {
        res::Registry r;
        f.registerFn(r);
        // Records the name as produced and returns its manifest entry, or null after a failed
        // lookup, so that callers skip the field comparisons.
        auto check = [&](const std::string& name) {
            EXPECT_TRUE(produced.insert(name).second) << name << " is registered twice";
            auto it = listed.find(name);
            EXPECT_NE(it, listed.end()) << name << " (" << f.name << ") is produced but not in the manifest";
            return it == listed.end() ? nullptr : it->second;
        };
        for (const res::Picture& p : r.pictures) {
            if (const auto* e = check(p.name)) {
                EXPECT_EQ(e->kind, Kind::Picture) << p.name;
                EXPECT_EQ(e->width, p.width) << p.name;
                EXPECT_EQ(e->height, p.height) << p.name;
            }
        }
        for (const res::Sound& s : r.sounds) {
            if (const auto* e = check(s.name)) {
                EXPECT_FLOAT_EQ(e->minSec, s.minSec) << s.name;
                EXPECT_FLOAT_EQ(e->maxSec, s.maxSec) << s.name;
            }
        }
        // Plain files have no size or length to compare, so the returned entry is ignored.
        for (const res::File& file : r.files) check(file.name);
    }
    // The opposite direction has to wait until every family has registered, since only then is the
    // produced set complete.
    for (const auto& [name, e] : listed) {
        EXPECT_TRUE(produced.count(name)) << e->family << ".txt:" << e->line << ": " << name << " is not produced";
    }
}

}  // namespace
