// The resource generator's registry: every family of resources registers what it makes here,
// under the exact file names the game uses. The generator then renders, synthesizes or copies
// each entry into the output folder, writing a file only when its bytes changed.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace res {

// Draws one picture on a transparent ARGB surface of w × h pixels (y down, cairo's convention).
using DrawFn = std::function<void(cairo_t* cr, int w, int h)>;
// Fills mono samples at 44100 Hz, values in [-1, 1].
using SynthFn = std::function<void(std::vector<float>& samples)>;
// Produces a file's bytes (particle descriptions, fonts copied from a package).
using BytesFn = std::function<std::vector<uint8_t>()>;

struct Picture {
    std::string name;  // "MS_Title.png" or the one ".jpg"
    int width;         // pixels = design points
    int height;
    DrawFn draw;
};

struct Sound {
    std::string name;  // ".mp3" (or ".wav")
    float minSec;      // declared length range, checked by the tests
    float maxSec;
    SynthFn synth;
};

// One row of a family's table of pictures that need no parameters.
struct PictureRow {
    const char* name;                         // the exact file name the game asks for
    int w, h;                                 // pixels = design points
    void (*draw)(cairo_t* cr, int w, int h);  // paints on the transparent w × h surface
};

// A picture function that hands one fixed argument more to draw, for the rows of a picture table.
template <auto Draw, auto Arg>
void drawWith(cairo_t* cr, int w, int h) {
    Draw(cr, w, h, Arg);
}

// A picture function that paints Draw's artwork, made for ArtW × ArtH, scaled to the picture's
// size, so a picture can shrink to fit its place and keep its look.
template <auto Draw, int ArtW, int ArtH>
void scaledFrom(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_scale(cr, static_cast<double>(w) / ArtW, static_cast<double>(h) / ArtH);
    Draw(cr, ArtW, ArtH);
    cairo_restore(cr);
}

struct File {
    std::string name;  // ".plist", ".ttf"
    BytesFn bytes;
};

class Registry {
public:
    void picture(std::string name, int w, int h, DrawFn draw) {
        pictures.push_back({std::move(name), w, h, std::move(draw)});
    }
    void sound(std::string name, float minSec, float maxSec, SynthFn synth) {
        sounds.push_back({std::move(name), minSec, maxSec, std::move(synth)});
    }
    // Registers every row of a picture table.
    void pictureTable(std::span<const PictureRow> rows) {
        for (const PictureRow& p : rows) picture(p.name, p.w, p.h, p.draw);
    }
    void file(std::string name, BytesFn bytes) { files.push_back({std::move(name), std::move(bytes)}); }

    std::vector<Picture> pictures;
    std::vector<Sound> sounds;
    std::vector<File> files;
};

// One function per family; each lives in its own file (art_<family>.cpp, sounds.cpp, ...).
void registerMenus(Registry& r);         // title, map, rate popup, loading screen, shared buttons
void registerBride(Registry& r);         // bride bust and full figure, makeup and dress-up panels
void registerGarlandHands(Registry& r);  // hair garland, hand and leg ornaments
void registerWedding(Registry& r);       // groom, photo shoot, competition, star popup
void registerKitchen(Registry& r);       // cooking map, kitchen, customers, result popup
void registerRoom(Registry& r);          // living room, decoration panel, not-enough popup, photo
void registerSounds(Registry& r);        // every effect and the two music tracks
void registerFiles(Registry& r);         // particle descriptions and fonts

}  // namespace res
