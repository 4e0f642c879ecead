// The resource manifest: resources/manifest/<family>.txt, one resource a line.
//   NAME WxH          a picture of W × H pixels
//   NAME MIN-MAXs     a sound whose length lies in [MIN, MAX] seconds
//   NAME              any other file (particle description, font)
// Blank lines and lines starting with '#' are ignored. Names may contain spaces; the size or
// length is the last word of the line when it has one of the forms above.
#pragma once

#include <string>
#include <vector>

namespace res {

struct ManifestEntry {
    enum class Kind { Picture, Sound, File };
    std::string name;    // exact file name the game uses
    std::string family;  // the manifest file it came from, without ".txt"
    Kind kind = Kind::File;
    int width = 0, height = 0;     // pictures: pixels
    float minSec = 0, maxSec = 0;  // sounds: allowed length
    int line = 0;                  // line number in its file, for messages
};

struct Manifest {
    std::vector<ManifestEntry> entries;  // in file order, families sorted by name
    std::vector<std::string> errors;     // "family.txt:12: why" for each bad line
};

// Parses one family's text; appends entries and errors.
void parseManifestText(const std::string& text, const std::string& family, Manifest& out);
// Reads every *.txt in dir (sorted by name). A missing dir is an error in the result.
Manifest loadManifest(const std::string& dir);
// The kind a file name implies: .png/.jpg pictures, .mp3/.wav sounds, anything else a file.
ManifestEntry::Kind kindOfName(const std::string& name);

}  // namespace res
