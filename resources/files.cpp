// Particle description files, the small pictures their particles use, and the two fonts.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "resources/Draw.h"
#include "resources/Registry.h"

namespace res {

namespace {

using namespace draw;

// One colour with a variance, as the plist stores it.
struct Rgba {
    float r, g, b, a;  // 0..1
};

// An emitter as the files describe it (see engine/PARTICLES.md).
struct Emitter {
    const char* file;     // description file name
    const char* texture;  // particle picture
    int totalParticles;   // most alive at once
    float emissionRate;   // per second
    float durationSec;    // -1 = forever
    float lifeSec, lifeVarSec;
    float speed, speedVar;  // points per second
    float angleDeg, angleVarDeg;
    float gravityX, gravityY;  // points per second squared
    float sourceVarX, sourceVarY;
    float startSize, startSizeVar, endSize, endSizeVar;
    float startSpinDeg, startSpinVarDeg, endSpinDeg, endSpinVarDeg;
    Rgba startColor, startColorVar, endColor, endColorVar;
    bool additive;
};

constexpr Rgba kNone{0, 0, 0, 0};

// clang-format off
constexpr Emitter kEmitters[] = {
    // A trail of gold coins that shrink as they fly.
    {"CoinMoveParticle.plist", "particle_coin.png", 40, 80, -1, 0.5f, 0.15f, 40, 20, 90, 180, 0, -60, 6, 6,
     34, 6, 14, 4, 0, 180, 360, 180, {1, 1, 1, 1}, kNone, {1, 0.9f, 0.6f, 0}, kNone, false},
    // A fountain of stars, sparkles and petals that the game turns upside down so it pours.
    {"PhaseCompleteParticle.plist", "particle_star.png", 260, 160, 1.6f, 2.2f, 0.6f, 380, 120, 90, 40, 0, -420, 260, 10,
     34, 14, 18, 8, 0, 180, 360, 360, {1, 0.75f, 0.3f, 1}, {0, 0.25f, 0.35f, 0}, {1, 0.5f, 0.6f, 0.2f}, {0, 0.2f, 0.2f, 0.1f}, false},
    // A small burst of twinkles where something was applied.
    {"ToolCompleteParticle.plist", "particle_sparkle.png", 70, 300, 0.25f, 0.8f, 0.3f, 170, 60, 90, 180, 0, -40, 14, 14,
     30, 10, 4, 2, 0, 90, 180, 90, {1, 0.92f, 0.55f, 1}, {0, 0.08f, 0.3f, 0}, {1, 0.55f, 0.75f, 0}, kNone, true},
    // The sparkle trail that follows a path: short-lived glints left behind the moving emitter.
    {"ToolCompletion.plist", "particle_sparkle.png", 150, 110, -1, 0.9f, 0.3f, 25, 15, 90, 180, 0, 0, 8, 8,
     36, 14, 6, 4, 0, 90, 180, 90, {1, 1, 1, 1}, kNone, {1, 1, 1, 0}, kNone, true},
    // Score sparks rising from a score panel while the score counts up.
    {"CompitScorePart.plist", "particle_star.png", 120, 90, -1, 1.0f, 0.3f, 160, 50, 90, 35, 0, -150, 80, 10,
     26, 10, 8, 4, 0, 90, 180, 180, {1, 0.85f, 0.25f, 1}, {0, 0.1f, 0.2f, 0}, {1, 0.4f, 0.2f, 0}, kNone, true},
    // Stars bursting out of a satisfied customer's order.
    {"CookPopupStarPart.plist", "particle_star.png", 40, 400, 0.1f, 0.9f, 0.2f, 220, 60, 90, 180, 0, -200, 4, 4,
     30, 8, 10, 4, 0, 180, 360, 180, {1, 0.85f, 0.2f, 1}, {0, 0.1f, 0, 0}, {1, 0.9f, 0.5f, 0}, kNone, false},
    // The scan: a sheet of teal light rising across a figure from a wide line.
    {"GirlScaneParticle.plist", "particle_glow.png", 220, 200, -1, 1.1f, 0.2f, 230, 20, 90, 3, 0, 0, 90, 2,
     22, 8, 10, 4, 0, 0, 0, 0, {0.3f, 1, 0.95f, 0.9f}, {0.1f, 0, 0.05f, 0.1f}, {0.2f, 0.6f, 1, 0}, kNone, true},
    // Oil splashing up where a vada goes into the kadai.
    {"ItemPutInOilParticle.plist", "particle_bubble.png", 40, 160, 0.3f, 0.6f, 0.2f, 110, 40, 90, 50, 0, -300, 30, 4,
     14, 6, 6, 3, 0, 0, 0, 0, {1, 0.88f, 0.45f, 0.95f}, {0, 0.08f, 0.1f, 0}, {1, 0.8f, 0.4f, 0}, kNone, false},
    // Bubbles rising and popping in the hot oil, for as long as the kadai is on.
    {"NachoOilParticle.plist", "particle_bubble.png", 30, 20, -1, 0.9f, 0.3f, 18, 8, 90, 20, 0, 8, 55, 10,
     10, 5, 16, 5, 0, 0, 0, 0, {1, 0.9f, 0.55f, 0.85f}, {0, 0.05f, 0.1f, 0.1f}, {1, 0.95f, 0.7f, 0}, kNone, false},
    // Gold stars streaming out of the winner banner to the left and upwards ...
    {"WinParticle_0.plist", "particle_star.png", 80, 50, -1, 1.4f, 0.3f, 240, 60, 150, 20, 0, -260, 20, 10,
     28, 10, 10, 4, 0, 180, 360, 180, {1, 0.85f, 0.25f, 1}, {0, 0.1f, 0.2f, 0}, {1, 0.45f, 0.3f, 0}, kNone, false},
    // ... and to the right.
    {"WinParticle_1.plist", "particle_star.png", 80, 50, -1, 1.4f, 0.3f, 240, 60, 30, 20, 0, -260, 20, 10,
     28, 10, 10, 4, 0, 180, 360, 180, {1, 0.85f, 0.25f, 1}, {0, 0.1f, 0.2f, 0}, {1, 0.45f, 0.3f, 0}, kNone, false},
    // Grey-black smoke curling up from burnt food.
    {"donutBurnParticle.plist", "particle_smoke.png", 40, 16, -1, 2.2f, 0.5f, 45, 15, 90, 15, 6, 12, 14, 4,
     30, 10, 90, 20, 0, 60, 120, 60, {0.35f, 0.33f, 0.32f, 0.75f}, {0.05f, 0.05f, 0.05f, 0.1f}, {0.6f, 0.6f, 0.6f, 0}, kNone, false},
    // Confetti shot up from below the screen, tumbling down again in every colour.
    {"fullscreenconfeti.plist", "particle_confetti.png", 400, 260, 1.5f, 3.2f, 0.6f, 900, 220, 90, 22, 0, -520, 340, 10,
     22, 6, 20, 6, 0, 180, 720, 360, {0.6f, 0.5f, 0.5f, 1}, {0.4f, 0.5f, 0.5f, 0}, {0.6f, 0.5f, 0.5f, 0.9f}, {0.4f, 0.5f, 0.5f, 0}, false},
};
// clang-format on

void num(std::string& s, const char* key, double v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "  <key>%s</key><real>%g</real>\n", key, v);
    s += buf;
}

void color(std::string& s, const char* key, Rgba c) {
    char buf[192];
    std::snprintf(buf, sizeof buf,
                  "  <key>%s</key><array><real>%g</real><real>%g</real><real>%g</real><real>%g</real></array>\n", key,
                  c.r, c.g, c.b, c.a);
    s += buf;
}

std::string plistText(const Emitter& e) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    s += "  <key>totalParticles</key><integer>" + std::to_string(e.totalParticles) + "</integer>\n";
    num(s, "emissionRate", e.emissionRate);
    num(s, "durationSec", e.durationSec);
    num(s, "lifeSec", e.lifeSec);
    num(s, "lifeVarSec", e.lifeVarSec);
    num(s, "speed", e.speed);
    num(s, "speedVar", e.speedVar);
    num(s, "angleDeg", e.angleDeg);
    num(s, "angleVarDeg", e.angleVarDeg);
    num(s, "gravityX", e.gravityX);
    num(s, "gravityY", e.gravityY);
    num(s, "sourceVarX", e.sourceVarX);
    num(s, "sourceVarY", e.sourceVarY);
    num(s, "startSize", e.startSize);
    num(s, "startSizeVar", e.startSizeVar);
    num(s, "endSize", e.endSize);
    num(s, "endSizeVar", e.endSizeVar);
    num(s, "startSpinDeg", e.startSpinDeg);
    num(s, "startSpinVarDeg", e.startSpinVarDeg);
    num(s, "endSpinDeg", e.endSpinDeg);
    num(s, "endSpinVarDeg", e.endSpinVarDeg);
    color(s, "startColor", e.startColor);
    color(s, "startColorVar", e.startColorVar);
    color(s, "endColor", e.endColor);
    color(s, "endColorVar", e.endColorVar);
    s += e.additive ? "  <key>additive</key><true/>\n" : "  <key>additive</key><false/>\n";
    s += std::string("  <key>texture</key><string>") + e.texture + "</string>\n";
    s += "</dict>\n</plist>\n";
    return s;
}

// ---- Particle pictures: white or lightly tinted so the emitter's colours show through ----

void drawSparkle(cairo_t* cr, int w, int h) {
    double c = w / 2.0;
    circlePath(cr, c, c, c);
    fillRadial(cr, c, c, c, {1, 1, 1, 0.6}, {1, 1, 1, 0});
    twinkle(cr, c, c, c * 0.95, pal::white);
    scoped(cr, [&] {
        cairo_translate(cr, c, c);
        cairo_rotate(cr, 0.785398);
        twinkle(cr, 0, 0, c * 0.5, pal::white);
    });
}

void drawStar(cairo_t* cr, int w, int h) {
    double c = w / 2.0;
    starPath(cr, c, c * 1.04, c * 0.95, c * 0.42, 5);
    fillRadial(cr, c, c, c, pal::white, {0.95, 0.95, 0.95, 1});
    starPath(cr, c, c * 1.04, c * 0.95, c * 0.42, 5);
    stroke(cr, {0.8, 0.8, 0.8, 1}, w * 0.04);
}

void drawCoin(cairo_t* cr, int w, int h) {
    double c = w / 2.0;
    circlePath(cr, c, c, c * 0.92);
    fillRadial(cr, c * 0.8, c * 0.75, c, pal::goldLight, pal::gold);
    circlePath(cr, c, c, c * 0.92);
    stroke(cr, pal::goldDark, w * 0.07);
    circlePath(cr, c, c, c * 0.66);
    stroke(cr, withAlpha(pal::goldDark, 0.7), w * 0.04);
    starPath(cr, c, c * 1.03, c * 0.42, c * 0.19, 5);
    fill(cr, pal::goldDark);
}

void drawGlow(cairo_t* cr, int w, int h) {
    double c = w / 2.0;
    circlePath(cr, c, c, c);
    fillRadial(cr, c, c, c, {1, 1, 1, 1}, {1, 1, 1, 0});
}

void drawBubble(cairo_t* cr, int w, int h) {
    double c = w / 2.0;
    circlePath(cr, c, c, c * 0.85);
    fillRadial(cr, c, c, c * 0.85, {1, 1, 1, 0.15}, {1, 1, 1, 0.7});
    circlePath(cr, c, c, c * 0.85);
    stroke(cr, {1, 1, 1, 0.9}, w * 0.06);
    ellipsePath(cr, c * 0.7, c * 0.62, c * 0.22, c * 0.14);
    fill(cr, pal::white);
}

void drawSmoke(cairo_t* cr, int w, int h) {
    Prng rng(17);
    for (int i = 0; i < 7; ++i) {
        double x = w * rng.uniform(0.3, 0.7), y = h * rng.uniform(0.3, 0.7), r = w * rng.uniform(0.18, 0.3);
        circlePath(cr, x, y, r);
        fillRadial(cr, x, y, r, {1, 1, 1, 0.45}, {1, 1, 1, 0});
    }
}

void drawConfetti(cairo_t* cr, int w, int h) {
    // A curled strip; the emitter colours it.
    roundedRectPath(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.4, w * 0.06);
    fillLinear(cr, 0, h * 0.3, pal::white, 0, h * 0.7, {0.82, 0.82, 0.82, 1});
}

struct ParticlePicture {
    const char* name;
    int size;
    void (*draw)(cairo_t*, int, int);
};

constexpr ParticlePicture kParticlePictures[] = {
    {"particle_sparkle.png", 64, drawSparkle},   {"particle_star.png", 64, drawStar},
    {"particle_coin.png", 48, drawCoin},         {"particle_glow.png", 32, drawGlow},
    {"particle_bubble.png", 32, drawBubble},     {"particle_smoke.png", 64, drawSmoke},
    {"particle_confetti.png", 32, drawConfetti},
};

// ---- Fonts, copied from the installed font packages ----

struct FontChoice {
    const char* name;           // the file name the game asks for
    const char* candidates[3];  // first one present wins
};

constexpr FontChoice kFonts[] = {
    {"ARLRDBD.ttf",
     {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      nullptr}},
    {"arial.ttf",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr}},
};

std::vector<uint8_t> firstFontFile(const FontChoice& f) {
    for (const char* path : f.candidates) {
        if (!path) break;
        std::ifstream in(path, std::ios::binary);
        if (in) return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return {};  // the generator reports an empty file as a failure
}

}  // namespace

void registerFiles(Registry& r) {
    for (const Emitter& e : kEmitters) {
        r.file(e.file, [&e] {
            std::string s = plistText(e);
            return std::vector<uint8_t>(s.begin(), s.end());
        });
    }
    for (const ParticlePicture& p : kParticlePictures) r.picture(p.name, p.size, p.size, p.draw);
    for (const FontChoice& f : kFonts) r.file(f.name, [&f] { return firstFontFile(f); });
}

}  // namespace res
