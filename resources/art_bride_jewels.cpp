// The bride's jewellery: bindis, earrings, necklaces, long necklaces and nose rings on the bust,
// armlets and waist belts on the full figure. Each item differs in metal, stones and shape.
#include <array>
#include <cmath>

#include "resources/art_bride.h"

namespace res::bride {
namespace {

using namespace draw;

constexpr Rgb kPearl = hex(0xFFF8EC);
constexpr Rgb kRuby = hex(0xC8102E);
constexpr Rgb kEmerald = hex(0x0E8A55);
constexpr Rgb kSapphire = hex(0x1F4FB5);
constexpr Rgb kSilver = hex(0xD9DDE3);

void pearl(cairo_t* cr, double x, double y, double r) {
    circlePath(cr, x, y, r);
    fillRadial(cr, x - r * 0.35, y - r * 0.35, r * 1.3, pal::white, hex(0xE6D9C3));
}

void goldBead(cairo_t* cr, double x, double y, double r, Rgb metal = pal::gold) {
    circlePath(cr, x, y, r);
    fillRadial(cr, x - r * 0.35, y - r * 0.35, r * 1.4, lighter(metal, 0.6), darker(metal, 0.25));
}

void stone(cairo_t* cr, double x, double y, double r, Rgb c, Rgb metal = pal::gold) {
    circlePath(cr, x, y, r + std::max(1.0, r * 0.3));
    fill(cr, darker(metal, 0.05));
    gem(cr, x, y, r, c);
}

void drop(cairo_t* cr, double x, double y, double h, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + h * 0.45, y + h * 0.5, x + h * 0.35, y + h, x, y + h);
    cairo_curve_to(cr, x - h * 0.35, y + h, x - h * 0.45, y + h * 0.5, x, y);
    cairo_close_path(cr);
    fillRadial(cr, x - h * 0.1, y + h * 0.55, h * 0.6, lighter(c, 0.45), darker(c, 0.2));
}

// ---- Bindis (forehead, centred on kBindiY) ----

// A round red bindi.
void bindiRound(cairo_t* cr, double x, double y) {
    circlePath(cr, x, y, 9);
    fillRadial(cr, x - 3, y - 3, 11, hex(0xFF4040), kRuby);
}

// A long drop with a gold bead.
void bindiDrop(cairo_t* cr, double x, double y) {
    drop(cr, x, y - 20, 34, hex(0x8E1020));
    goldBead(cr, x, y + 2, 3.5);
}

// A ruby with three white stones.
void bindiStones(cairo_t* cr, double x, double y) {
    stone(cr, x, y, 7, kRuby);
    stone(cr, x - 12, y - 14, 4, pal::white);
    stone(cr, x + 12, y - 14, 4, pal::white);
    stone(cr, x, y + 15, 4, pal::white);
}

// A gold crescent over a red dot.
void bindiCrescent(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 14, 12, 0.2, kPi - 0.2);
    stroke(cr, pal::gold, 4);
    circlePath(cr, x, y + 8, 7);
    fill(cr, kRuby);
}

// A tall tilak, orange into red, with a white dot.
void bindiTilak(cairo_t* cr, double x, double y) {
    ellipsePath(cr, x, y - 4, 5, 24);
    fillLinear(cr, 0, y - 28, hex(0xFF7A1A), 0, y + 20, kRuby);
    circlePath(cr, x, y + 26, 4);
    fill(cr, pal::white);
}

// A magenta star with a stone.
void bindiStar(cairo_t* cr, double x, double y) {
    starPath(cr, x, y, 15, 7, 6);
    fillStroke(cr, pal::magenta, pal::gold, 2);
    gem(cr, x, y, 5, pal::white);
}

// A magenta heart.
void bindiHeart(cairo_t* cr, double x, double y) {
    heartPath(cr, x, y, 22);
    fillStroke(cr, pal::magenta, hex(0xFFB6D9), 1.5);
}

// A gold flower in a ring of dots.
void bindiFlower(cairo_t* cr, double x, double y) {
    flower(cr, x, y, 14, 8, pal::gold, kRuby);
    dotRing(cr, x, y, 19, 12, 1.8, pal::goldLight);
}

// A ring of pearls round a teal stone.
void bindiPearls(cairo_t* cr, double x, double y) {
    dotRing(cr, x, y, 13, 10, 3, kPearl);
    gem(cr, x, y, 7, pal::teal);
}

// A red dot under an arch of white dots.
void bindiDotArc(cairo_t* cr, double x, double y) {
    circlePath(cr, x, y + 4, 8);
    fill(cr, kRuby);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (1.1 + 0.8 * i / 8.0);
        circlePath(cr, x + std::cos(a) * 30, y + 10 + std::sin(a) * 26, 2.6);
        fill(cr, pal::white);
    }
}

// A jewel drawn round its place (x, y).
using JewelAtFn = void (*)(cairo_t* cr, double x, double y);
constexpr JewelAtFn kBindis[10] = {bindiRound, bindiDrop,  bindiStones, bindiCrescent, bindiTilak,
                                   bindiStar,  bindiHeart, bindiFlower, bindiPearls,   bindiDotArc};

// ---- Earrings (hang from both lobes) ----

void jhumka(cairo_t* cr, double x, double y, double s, Rgb metal, Rgb stoneC, bool pearls) {
    stone(cr, x, y + 6 * s, 6 * s, stoneC, metal);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20 * s, y + 52 * s);
    cairo_curve_to(cr, x - 20 * s, y + 22 * s, x - 8 * s, y + 16 * s, x, y + 16 * s);
    cairo_curve_to(cr, x + 8 * s, y + 16 * s, x + 20 * s, y + 22 * s, x + 20 * s, y + 52 * s);
    cairo_close_path(cr);
    fillLinear(cr, x - 20 * s, 0, lighter(metal, 0.5), x + 20 * s, 0, darker(metal, 0.3));
    dotRing(cr, x, y + 36 * s, 0.01, 1, 4 * s, stoneC);
    for (int i = 0; i < 6; ++i) {
        const double px = x - 18 * s + 7.2 * s * i;
        if (pearls)
            pearl(cr, px, y + 57 * s, 3.6 * s);
        else
            goldBead(cr, px, y + 57 * s, 3.2 * s, metal);
    }
}

void chandbali(cairo_t* cr, double x, double y, Rgb stoneC) {
    stone(cr, x, y + 6, 6, stoneC);
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 26, 26, 0.1, kPi - 0.1);
    cairo_arc_negative(cr, x, y + 20, 16, kPi - 0.2, 0.2);
    cairo_close_path(cr);
    fillStroke(cr, pal::gold, pal::goldDark, 1.5);
    for (int i = 0; i < 5; ++i) {
        const double a = 0.45 + i * 0.56;
        stone(cr, x + std::cos(a) * 21, y + 24 + std::sin(a) * 21, 3, stoneC);
        pearl(cr, x + std::cos(a) * 30, y + 26 + std::sin(a) * 30, 3.2);
    }
}

// A gold jhumka with a ruby and pearls.
void earJhumkaRuby(cairo_t* cr, double x, double y) { jhumka(cr, x, y, 1.0, pal::gold, kRuby, true); }

// A crescent chandbali with rubies and pearls.
void earChandbali(cairo_t* cr, double x, double y) { chandbali(cr, x, y, kRuby); }

// Emerald beads on a gold wire down to a large emerald drop.
void earEmeraldDrop(cairo_t* cr, double x, double y) {
    stone(cr, x, y + 5, 6, kEmerald);
    cairo_new_path(cr);
    strokeLine(cr, x, y + 10, x, y + 70, pal::gold, 2);
    for (int i = 0; i < 3; ++i) stone(cr, x, y + 26 + 16 * i, 5, kEmerald);
    drop(cr, x, y + 70, 30, kEmerald);
}

// A gold hoop.
void earHoop(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 30, 26, 0, 2 * kPi);
    stroke(cr, pal::goldDark, 6);
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 30, 26, -2.6, -0.4);
    stroke(cr, pal::goldLight, 2.5);
}

// A gold flower with a ruby drop and a pearl.
void earFlowerDrop(cairo_t* cr, double x, double y) {
    flower(cr, x, y + 8, 15, 8, pal::gold, pal::white);
    drop(cr, x, y + 22, 30, kRuby);
    pearl(cr, x, y + 54, 4);
}

// A triangle of pearls with a pearl drop.
void earPearlCluster(cairo_t* cr, double x, double y) {
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i <= t; ++i) pearl(cr, x - t * 8 + i * 16, y + 8 + t * 18, 6);
    drop(cr, x, y + 56, 16, kPearl);
}

// A larger jhumka of teal enamel with a gold stone and gold beads.
void earJhumkaTeal(cairo_t* cr, double x, double y) { jhumka(cr, x, y, 1.1, pal::teal, pal::goldLight, false); }

// Threads in marigold and vermilion from a gold bead.
void earTassels(cairo_t* cr, double x, double y) {
    stone(cr, x, y + 6, 6, pal::vermilion);
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        strokeLine(cr, x, y + 12, x + i * 6, y + 66, i % 2 ? pal::marigold : pal::vermilion, 4);
    }
    goldBead(cr, x, y + 14, 5);
}

// A diamond over a diamond-shaped cluster of sapphires and a sapphire drop, on silver.
void earSapphireDrop(cairo_t* cr, double x, double y) {
    gem(cr, x, y + 4, 6, pal::white);
    cairo_new_path(cr);
    strokeLine(cr, x, y + 10, x, y + 24, kSilver, 2);
    for (auto [dx, dy] : {std::array<double, 2>{0, 28}, {-14, 42}, {14, 42}, {0, 56}})
        gem(cr, x + dx, y + dy, 8, kSapphire);
    gem(cr, x, y + 42, 5, pal::white);
}

// The largest jhumka, of magenta enamel with pearls.
void earJhumkaMagenta(cairo_t* cr, double x, double y) { jhumka(cr, x, y, 1.25, pal::magenta, pal::white, true); }

// Earrings hang from (x, y), the lobe.
constexpr JewelAtFn kEarrings[10] = {earJhumkaRuby,   earChandbali,  earEmeraldDrop, earHoop,         earFlowerDrop,
                                     earPearlCluster, earJhumkaTeal, earTassels,     earSapphireDrop, earJhumkaMagenta};

// ---- Necklaces: ornaments strung along a U below the neck ----

struct Curve {
    double cx, top, rx, ry;  // ellipse the string follows
    double x(double t) const { return cx + rx * std::cos(kPi * (0.08 + 0.84 * (1 - t))); }
    double y(double t) const { return top + ry * std::sin(kPi * (0.08 + 0.84 * (1 - t))); }
};

void stringAlong(cairo_t* cr, const Curve& c, Rgb col, double width) {
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        if (i == 0)
            cairo_move_to(cr, c.x(t), c.y(t));
        else
            cairo_line_to(cr, c.x(t), c.y(t));
    }
    stroke(cr, col, width);
}

struct NecklaceStyle {
    int kind;         // 0 stones, 1 pearls rows, 2 coins, 3 beads, 4 layered chains
    uint32_t stoneC;  // main stone colour
    uint32_t dropC;   // colour of hanging drops, 0 none
    int count;        // ornaments along the string
    bool pendant;     // a large centre pendant
    double depth;     // how low it lies
};
constexpr NecklaceStyle kNecklace[11] = {{0, 0, 0, 0, false, 0},
                                         {0, 0xC8102E, 0, 11, true, 112},
                                         {0, 0xFFFFFF, 0x0E8A55, 9, false, 120},
                                         {1, 0xFFF8EC, 0, 20, false, 118},
                                         {2, 0xE8B530, 0, 13, false, 124},
                                         {0, 0xC8102E, 0xFFFFFF, 9, true, 116},
                                         {0, 0xFFFFFF, 0xFFF8EC, 11, false, 112},
                                         {3, 0x0E8A55, 0, 17, true, 126},
                                         {4, 0xE8B530, 0, 0, true, 118},
                                         {0, 0xD6246E, 0xD6246E, 9, false, 114},
                                         {3, 0x7B3FA0, 0xE8B530, 12, true, 122}};

void drawNecklaceStyle(cairo_t* cr, const NecklaceStyle& st) {
    const Curve c{kFaceX + 1, 648, 100, st.depth};
    const Rgb sc = hex(st.stoneC);
    if (st.kind == 4) {
        for (int k = 0; k < 3; ++k) {
            Curve ck{c.cx, c.top, c.rx - k * 4, c.ry + k * 22};
            stringAlong(cr, ck, pal::goldDark, 6);
            stringAlong(cr, ck, pal::gold, 3);
        }
    } else if (st.kind == 1) {
        for (int k = 0; k < 3; ++k) {
            Curve ck{c.cx, c.top, c.rx - k * 2, c.ry + k * 14};
            for (int i = 0; i <= st.count; ++i) pearl(cr, ck.x(i / double(st.count)), ck.y(i / double(st.count)), 5.5);
        }
    } else {
        cairo_new_path(cr);
        stringAlong(cr, c, pal::goldDark, st.kind == 0 ? 16 : 4);
        if (st.kind == 0) stringAlong(cr, c, pal::gold, 11);
        for (int i = 0; i < st.count; ++i) {
            const double t = (i + 0.5) / st.count, x = c.x(t), y = c.y(t);
            if (st.kind == 0)
                stone(cr, x, y, 6, sc);
            else if (st.kind == 2) {
                circlePath(cr, x, y + 10, 10);
                fillRadial(cr, x - 3, y + 7, 12, pal::goldLight, pal::goldDark);
                circlePath(cr, x, y + 10, 5);
                stroke(cr, pal::goldDark, 1.5);
            } else
                goldBead(cr, x, y, 6, i % 2 ? sc : pal::gold);
            if (st.dropC) drop(cr, x, y + 7, 16, hex(st.dropC));
        }
    }
    if (st.pendant) {
        const double x = c.x(0.5), y = c.y(0.5) + 8;
        flower(cr, x, y + 6, 18, 8, pal::gold, sc);
        drop(cr, x, y + 18, 26, st.kind == 4 ? kRuby : sc);
        pearl(cr, x, y + 48, 4.5);
    }
}

// ---- Long necklaces: longer, often several strands ----

struct LongStyle {
    int strands;        // number of strands
    int kind;           // 0 gold chain, 1 pearls, 2 beads, 3 coins
    uint32_t beadC;     // bead colour
    int pendant;        // 0 none, 1 round, 2 mango, 3 big kundan
    uint32_t pendantC;  // pendant stone
};
constexpr LongStyle kLong[11] = {{0, 0, 0, 0, 0},
                                 {3, 0, 0xE8B530, 2, 0xC8102E},
                                 {1, 1, 0xFFF8EC, 1, 0xC8102E},
                                 {2, 2, 0x0E8A55, 3, 0x0E8A55},
                                 {2, 3, 0xE8B530, 3, 0xC8102E},
                                 {2, 1, 0xFFF8EC, 3, 0xD6246E},
                                 {2, 2, 0xFF7A1A, 2, 0x0E8A55},
                                 {4, 2, 0x7B3FA0, 0, 0},
                                 {2, 2, 0x1F4FB5, 1, 0xFFFFFF},
                                 {1, 0, 0xE8B530, 3, 0x138D90},
                                 {3, 1, 0xFFF8EC, 2, 0x0E8A55}};

// A round stone with a pearl.
void pendantRound(cairo_t* cr, double x, double y, Rgb pc) {
    stone(cr, x, y + 16, 14, pc);
    pearl(cr, x, y + 38, 5);
}

// A gold mango (paisley).
void pendantMango(cairo_t* cr, double x, double y, Rgb pc) { paisley(cr, x, y + 24, 44, pal::gold, pc, 180); }

// A big kundan plaque with pearl drops.
void pendantKundan(cairo_t* cr, double x, double y, Rgb pc) {
    roundedRectPath(cr, x - 26, y, 52, 40, 10);
    fillStroke(cr, pal::gold, pal::goldDark, 2);
    gem(cr, x, y + 20, 12, pc);
    for (int i = -2; i <= 2; ++i) drop(cr, x + i * 10, y + 42, 12, kPearl);
}

// Pendants 1 to 3 of the long necklaces, hanging from (x, y).
using PendantFn = void (*)(cairo_t* cr, double x, double y, Rgb pc);
constexpr PendantFn kPendants[3] = {pendantRound, pendantMango, pendantKundan};

void drawLongStyle(cairo_t* cr, const LongStyle& st) {
    for (int k = 0; k < st.strands; ++k) {
        const Curve c{kFaceX + 6, 676, 112.0 + k * 6, 178.0 + k * 26};
        const Rgb bc = hex(st.beadC);
        if (st.kind == 0) {
            stringAlong(cr, c, pal::goldDark, 5);
            stringAlong(cr, c, pal::goldLight, 2);
            for (int i = 0; i < 14; ++i) goldBead(cr, c.x((i + 0.5) / 14), c.y((i + 0.5) / 14), 3.2);
        } else {
            stringAlong(cr, c, pal::goldDark, 2);
            const int count = st.kind == 3 ? 14 : 26;
            for (int i = 0; i <= count; ++i) {
                const double t = i / double(count), x = c.x(t), y = c.y(t);
                if (st.kind == 1)
                    pearl(cr, x, y, 4.5);
                else if (st.kind == 2)
                    goldBead(cr, x, y, 4.5, i % 3 ? bc : pal::gold);
                else {
                    circlePath(cr, x, y + 6, 8);
                    fillRadial(cr, x - 2, y + 4, 10, pal::goldLight, pal::goldDark);
                }
            }
        }
    }
    const Curve c{kFaceX + 6, 676, 112, 178.0 + (st.strands - 1) * 26};
    const double x = c.x(0.5), y = c.y(0.5);
    const Rgb pc = hex(st.pendantC);
    if (st.pendant) kPendants[st.pendant - 1](cr, x, y, pc);
}

// ---- Nose rings ----

// Studs sit in the nostril; rings hang through it round (kRingX, kRingY).
constexpr double kStudX = kNostrilX, kStudY = kNoseY - 4;
constexpr double kRingX = kStudX + 14, kRingY = kStudY + 22, kRingR = 26;

// The hoop of a nose ring, in metal with a darker rim.
void ring(cairo_t* cr, Rgb metal, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, kRingX, kRingY, kRingR, -2.3, 3.6);
    stroke(cr, darker(metal, 0.3), width + 2);
    cairo_new_path(cr);
    cairo_arc(cr, kRingX, kRingY, kRingR, -2.3, 3.6);
    stroke(cr, metal, width);
}

// A plain broad gold hoop.
void noseHoop(cairo_t* cr) { ring(cr, pal::gold, 5.5); }

// A hoop strung with pearls.
void nosePearlHoop(cairo_t* cr) {
    ring(cr, pal::gold, 2.5);
    for (int i = 0; i < 9; ++i)
        pearl(cr, kRingX + std::cos(-1.8 + i * 0.62) * kRingR, kRingY + std::sin(-1.8 + i * 0.62) * kRingR, 4.4);
}

// A red enamel hoop with a ruby and a pearl drop.
void noseRubyHoop(cairo_t* cr) {
    ring(cr, hex(0xB0152E), 4);
    stone(cr, kRingX, kRingY + kRingR, 8, kRuby);
    drop(cr, kRingX, kRingY + kRingR + 8, 16, kPearl);
}

// A diamond stud in a ring of small diamonds.
void noseDiamondStud(cairo_t* cr) {
    for (int i = 0; i < 6; ++i)
        gem(cr, kStudX + std::cos(i * 1.047) * 10, kStudY + std::sin(i * 1.047) * 10, 3.4, pal::white);
    gem(cr, kStudX, kStudY, 7.5, pal::white);
}

// A broad rose-gold hoop strung with pink beads.
void noseBeadedHoop(cairo_t* cr) {
    ring(cr, hex(0xE8A090), 4);
    for (int i = 0; i < 9; ++i)
        goldBead(cr, kRingX + std::cos(-1.6 + i * 0.6) * kRingR, kRingY + std::sin(-1.6 + i * 0.6) * kRingR, 4,
                 hex(0xE0457E));
}

// A ruby flower stud.
void noseRubyStud(cairo_t* cr) { flower(cr, kStudX, kStudY, 14, 6, kRuby, pal::goldLight); }

// A silver hoop with a chain of pearls up to the hair.
void noseChainHoop(cairo_t* cr) {
    ring(cr, hex(0xDDE2E8), 3.5);
    cairo_new_path(cr);
    cairo_move_to(cr, kRingX + kRingR, kRingY - 4);
    cairo_curve_to(cr, kRingX + kRingR + 10, kRingY + 10, kRingX + kRingR + 12, kRingY - 30, kRingX + kRingR + 12,
                   kRingY - 40);
    stroke(cr, hex(0xDDE2E8), 2.5);
    for (int i = 0; i < 4; ++i) pearl(cr, kRingX + kRingR + 4 + i * 2.6, kRingY - 4 - i * 11, 3.4);
}

// A teal hoop with a pink stone.
void noseTealHoop(cairo_t* cr) {
    ring(cr, pal::teal, 3.5);
    stone(cr, kRingX + kRingR * 0.7, kRingY + kRingR * 0.7, 4, pal::magenta);
}

// A small ring close to the nostril.
void noseSmallRing(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, kStudX + 8, kStudY + 10, 12, -2.2, 3.4);
    stroke(cr, pal::goldDark, 3.5);
}

// A green enamel hoop with emerald beads and a ruby.
void noseEmeraldHoop(cairo_t* cr) {
    ring(cr, hex(0x2E9B4A), 4.5);
    for (int i = 0; i < 4; ++i)
        goldBead(cr, kRingX + std::cos(0.6 + i * 0.5) * kRingR, kRingY + std::sin(0.6 + i * 0.5) * kRingR, 3.4,
                 kEmerald);
    stone(cr, kRingX - 4, kRingY - kRingR + 4, 4, kRuby);
}

using JewelFn = void (*)(cairo_t* cr);
constexpr JewelFn kNoseRings[10] = {noseHoop,     nosePearlHoop, noseRubyHoop, noseDiamondStud, noseBeadedHoop,
                                    noseRubyStud, noseChainHoop, noseTealHoop, noseSmallRing,   noseEmeraldHoop};

// ---- Armlets and waist belts (full figure, body-layer space) ----

struct BandStyle {
    uint32_t metal;   // band colour
    uint32_t stoneC;  // stones on the band
    int drops;        // hanging drops or tassels
    uint32_t dropC;   // their colour
    bool pearls;      // pearl rims
};
// Each band its own metal or enamel, so that no two armlets or belts look alike.
constexpr BandStyle kBand[11] = {{0, 0, 0, 0, false},
                                 {0xE8B530, 0xC8102E, 3, 0xE8B530, false},  // gold, rubies
                                 {0x1E8F4E, 0xE8B530, 0, 0, true},          // green enamel, pearls
                                 {0xD9DDE3, 0x1F4FB5, 3, 0xD9DDE3, false},  // silver, sapphires
                                 {0xE8A090, 0xD6246E, 5, 0xFFF8EC, false},  // rose gold, pearl drops
                                 {0x5C6168, 0xC8102E, 0, 0, true},          // oxidised silver
                                 {0x138D90, 0xE8B530, 3, 0x138D90, false},  // teal enamel
                                 {0xFFF3D6, 0xFFFFFF, 5, 0xE8B530, true},   // white kundan
                                 {0x7A1F2B, 0xE8B530, 3, 0xE34234, false},  // maroon enamel
                                 {0x7B3FA0, 0xFFD45C, 0, 0, false},         // purple enamel
                                 {0x2452B8, 0xC8102E, 5, 0xC8102E, true}};  // blue enamel, ruby drops

void band(cairo_t* cr, double x, double y, double halfW, double h, double bend, const BandStyle& st, double s) {
    const Rgb m = hex(st.metal);
    cairo_new_path(cr);
    cairo_move_to(cr, x - halfW, y - h / 2);
    cairo_curve_to(cr, x - halfW / 2, y - h / 2 + bend, x + halfW / 2, y - h / 2 + bend, x + halfW, y - h / 2);
    cairo_line_to(cr, x + halfW, y + h / 2);
    cairo_curve_to(cr, x + halfW / 2, y + h / 2 + bend, x - halfW / 2, y + h / 2 + bend, x - halfW, y + h / 2);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    fillLinear(cr, 0, y - h / 2, lighter(m, 0.45), 0, y + h / 2 + bend, darker(m, 0.3));
    cairo_append_path(cr, path);
    stroke(cr, darker(m, 0.45), std::max(0.8, s));
    cairo_path_destroy(path);
    const double by = y + bend * 0.75;
    stone(cr, x, by, h * 0.42, hex(st.stoneC), m);
    for (int i : {-1, 1}) stone(cr, x + i * halfW * 0.55, y + bend * 0.45, h * 0.25, hex(st.stoneC), m);
    if (st.pearls) {
        for (int i = -4; i <= 4; ++i) {
            const double t = i / 4.0;
            pearl(cr, x + t * halfW * 0.95, y + h / 2 + bend * (1 - t * t) + s, s * 1.2);
        }
    }
    for (int i = 0; i < st.drops; ++i) {
        const double t = st.drops == 1 ? 0 : (i / double(st.drops - 1) - 0.5) * 1.2;
        drop(cr, x + t * halfW, y + h / 2 + bend * (1 - t * t) + s, h * 0.9, hex(st.dropC));
    }
}

}  // namespace

void drawBindi(cairo_t* cr, int n) { kBindis[n - 1](cr, kFaceX - 1, kBindiY); }

void drawEarrings(cairo_t* cr, int n) {
    for (int s : {-1, 1}) kEarrings[n - 1](cr, kFaceX + s * (kEarDX + 2), kLobeY);
}

void drawNecklace(cairo_t* cr, int n) { drawNecklaceStyle(cr, kNecklace[n]); }
void drawLongNecklace(cairo_t* cr, int n) { drawLongStyle(cr, kLong[n]); }
void drawNoseRing(cairo_t* cr, int n) { kNoseRings[n - 1](cr); }

// Armlets sit on both upper arms, which hang at x 283 and 451 of the body layer.
void drawArmlet(cairo_t* cr, int n) {
    for (double x : {283.0, 451.0}) band(cr, x, 301, 16, 9, 3, kBand[n], 1.2);
}

void drawWaistBelt(cairo_t* cr, int n) {
    // Belts walk the band styles the other way round from the armlets, so a pair rarely matches.
    band(cr, 367, 398, 78, 13, 10, kBand[11 - n], 1.8);
}

void registerJewels(Registry& r) {
    for (int n = 1; n <= 10; ++n) {
        addPart(r, numbered("MV_Bindi", n), 90, 110, 340, 704, [n](cairo_t* cr) { drawBindi(cr, n); });
        addPart(r, numbered("MV_Earing", n), 400, 220, 341, 501, [n](cairo_t* cr) { drawEarrings(cr, n); });
        addPart(r, numbered("MV_Necklace", n), 360, 340, 342, 225, [n](cairo_t* cr) { drawNecklace(cr, n); });
        addPart(r, numbered("MV_LongNecklace", n), 420, 480, 347, 128, [n](cairo_t* cr) { drawLongNecklace(cr, n); });
        addPart(r, numbered("MV_Nosering", n), 100, 100, 369, 530, [n](cairo_t* cr) { drawNoseRing(cr, n); });
        addPart(r, numbered("DV_BajuBandh", n), 420, 90, 281, 723, [n](cairo_t* cr) { drawArmlet(cr, n); });
        addPart(r, numbered("DV_Kamarbandh", n), 240, 90, 367, 623, [n](cairo_t* cr) { drawWaistBelt(cr, n); });
    }
}

}  // namespace res::bride
