/*
 * Turns a folder of text lists into one Manifest of checked entries and error texts. loadManifest
 * gathers and sorts the files, then hands each text to parseManifestText, which trims a line, has
 * parseLine split and check it, and appends either an entry or an error to the shared result. A
 * bad line costs only itself, so one run can report several mistakes, and a caller has to look at
 * errors as well as entries.
 */
#include "resources/Manifest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace res {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
    std::string suf(suffix);
    // The length test comes first because the subtraction would wrap around for a name shorter
    // than the suffix. The match is case-sensitive, so "A.PNG" counts as a plain file.
    return s.size() >= suf.size() && s.compare(s.size() - suf.size(), suf.size(), suf) == 0;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "180x120" → true with w, h (both positive).
bool parseSize(const std::string& word, int& w, int& h) {
    char x = 0, extra = 0;
    int pw = 0, ph = 0;
    // The second %c catches trailing text: "180x120" fills three fields and passes, "180x120px"
    // fills four and fails. w and h stay untouched on failure.
    if (std::sscanf(word.c_str(), "%d%c%d%c", &pw, &x, &ph, &extra) != 3 || x != 'x' || pw <= 0 || ph <= 0)
        return false;
    w = pw, h = ph;
    return true;
}

// "0.05-0.4s" → true with lo, hi (0 <= lo <= hi).
bool parseRange(const std::string& word, float& lo, float& hi) {
    // Four characters is the shortest possible range, as in "1-2s".
    if (word.size() < 4 || word.back() != 's') return false;
    char dash = 0, extra = 0;
    float a = 0, b = 0;
    std::string body = word.substr(0, word.size() - 1);
    if (std::sscanf(body.c_str(), "%f%c%f%c", &a, &dash, &b, &extra) != 3 || dash != '-' || a < 0 || a > b)
        return false;
    lo = a, hi = b;
    return true;
}

// Parses one non-comment line; returns an error text or "".
std::string parseLine(const std::string& line, ManifestEntry& e) {
    size_t cut = line.find_last_of(" \t");
    std::string head = cut == std::string::npos ? line : trim(line.substr(0, cut));
    std::string last = cut == std::string::npos ? "" : line.substr(cut + 1);
    bool hasSize = parseSize(last, e.width, e.height);
    bool hasRange = !hasSize && parseRange(last, e.minSec, e.maxSec);
    // Without a valid size or length the whole line is the name, so "My Font.ttf" keeps its space
    // although its last word was split off above.
    e.name = (hasSize || hasRange) ? head : line;
    e.kind = kindOfName(e.name);
    // "A.png 0x10": a picture or sound name followed by a size or length that does not parse.
    if (e.kind == ManifestEntry::Kind::File && cut != std::string::npos &&
        kindOfName(head) != ManifestEntry::Kind::File)
        return "bad size or length: " + line;
    switch (e.kind) {
        case ManifestEntry::Kind::Picture:
            return hasSize ? "" : "picture needs a size WxH: " + line;
        case ManifestEntry::Kind::Sound:
            return hasRange ? "" : "sound needs a length MIN-MAXs: " + line;
        case ManifestEntry::Kind::File:
            return (hasSize || hasRange) ? "a size or length needs a picture or sound name: " + line : "";
    }
    return "";
}

}  // namespace

ManifestEntry::Kind kindOfName(const std::string& name) {
    if (endsWith(name, ".png") || endsWith(name, ".jpg")) return ManifestEntry::Kind::Picture;
    if (endsWith(name, ".mp3") || endsWith(name, ".wav")) return ManifestEntry::Kind::Sound;
    return ManifestEntry::Kind::File;
}

void parseManifestText(const std::string& text, const std::string& family, Manifest& out) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        // '#' marks a comment only at the start of the trimmed line; later in the line it belongs
        // to the name.
        if (line.empty() || line[0] == '#') continue;
        ManifestEntry e;
        e.family = family;
        e.line = lineNo;
        std::string err = parseLine(line, e);
        if (!err.empty()) {
            out.errors.push_back(family + ".txt:" + std::to_string(lineNo) + ": " + err);
            continue;
        }
        // Only bare file names pass, since a '/' or a dot name would point to a folder other than
        // the one the name is joined to.
        if (e.name.find('/') != std::string::npos || e.name == "." || e.name == "..") {
            out.errors.push_back(family + ".txt:" + std::to_string(lineNo) + ": not a plain file name: " + e.name);
            continue;
        }
        out.entries.push_back(std::move(e));
    }
}

Manifest loadManifest(const std::string& dir) {
    namespace fs = std::filesystem;
    Manifest m;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".txt") files.push_back(it->path());
    }
    // An error part way through the listing also ends here: the paths found so far are dropped, so
    // a half-read folder never passes for a complete manifest.
    if (ec) {
        m.errors.push_back("cannot read manifest folder " + dir + ": " + ec.message());
        return m;
    }
    // Directory iteration has no defined order; sorting keeps entries and messages in the same
    // order on every machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        parseManifestText(ss.str(), p.stem().string(), m);
    }
    return m;
}

}  // namespace res
