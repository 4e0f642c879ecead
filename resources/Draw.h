// Drawing helpers shared by every art family: the palette, paths, fills, ornaments, glossy
// buttons, icon glyphs and text. Everything draws on the cairo context it is given, in the
// context's current coordinates (y down), and leaves the context's state as it found it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <string>

namespace res::draw {

// Half a turn, in radians.
constexpr double kPi = std::numbers::pi;

// A colour with channels in [0, 1].
struct Rgb {
    double r = 0, g = 0, b = 0;  // red, green, blue
    double a = 1;                // opacity
};

// A colour from 0xRRGGBB and an opacity.
constexpr Rgb hex(uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// The warm wedding palette every family paints with.
namespace pal {
constexpr Rgb vermilion = hex(0xE34234);  // wedding red
constexpr Rgb marigold = hex(0xFFA21F);   // marigold orange
constexpr Rgb gold = hex(0xE8B530);       // jewellery gold
constexpr Rgb goldDark = hex(0xA8741A);   // gold in shadow, outlines of gold
constexpr Rgb goldLight = hex(0xFFE58A);  // gold highlight
constexpr Rgb magenta = hex(0xD6246E);    // festive pink-magenta
constexpr Rgb pink = hex(0xF48FB1);       // soft pink
constexpr Rgb teal = hex(0x138D90);       // peacock teal
constexpr Rgb tealDark = hex(0x0B5E63);   // teal in shadow
constexpr Rgb ivory = hex(0xFFF6E0);      // ivory cloth and panels
constexpr Rgb cream = hex(0xF7E3B5);      // warm paper
constexpr Rgb maroon = hex(0x7A1F2B);     // deep red for outlines and text
constexpr Rgb brown = hex(0x6B3E26);      // wood, hair shadows
constexpr Rgb green = hex(0x3FA34D);      // leaves, "done"
constexpr Rgb leaf = hex(0x2E7D32);       // dark leaves
constexpr Rgb sky = hex(0x5BC0EB);        // sky and water
constexpr Rgb purple = hex(0x7B3FA0);     // royal purple
constexpr Rgb white = hex(0xFFFFFF);
constexpr Rgb black = hex(0x000000);
constexpr Rgb skin = hex(0xE8B08A);       // the bride's and groom's skin
constexpr Rgb skinShade = hex(0xC98B66);  // skin in shadow
}  // namespace pal

// Blend: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
// Towards white by t in [0, 1].
Rgb lighter(Rgb c, double t);
// Towards black by t in [0, 1].
Rgb darker(Rgb c, double t);
// The same colour at another opacity.
Rgb withAlpha(Rgb c, double a);
// Sets the context's source to a flat colour.
void setColor(cairo_t* cr, Rgb c);

// A path-building function, so helpers can fill, shade and shadow any shape.
using PathFn = std::function<void(cairo_t* cr)>;

// ---- Paths (each starts a new sub-path and leaves it on the context) ----
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
// A star of `points` tips; rotation 0 puts a tip straight up.
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotationDeg = 0);
// A pointed petal from its base (bx, by) out to `length` along angleDeg (0 = up, clockwise).
void petalPath(cairo_t* cr, double bx, double by, double length, double width, double angleDeg);
// A teardrop (paisley) of height `size` centred at (cx, cy), its tip curling to the right.
void paisleyPath(cairo_t* cr, double cx, double cy, double size, double angleDeg = 0);
// A heart of width `size` centred at (cx, cy).
void heartPath(cairo_t* cr, double cx, double cy, double size);
// A closed polygon through n points given as x0, y0, x1, y1, ...
void polygonPath(cairo_t* cr, const double* xy, int n);
// A trapezoid symmetric about x = cx: its top edge at y0, halfW0 either side of cx, its bottom
// edge at y1, halfW1 either side; drawn from the top left corner clockwise.
void trapezoidPath(cairo_t* cr, double cx, double y0, double halfW0, double y1, double halfW1);

// One step along the first half of an outline that is symmetric about a vertical axis. Points
// are given by their distance dx from the axis on the side the outline starts on, and their y.
struct OutlineStep {
    double c1dx, c1y, c2dx, c2y;  // a curve's two control points; a line has none
    double dx, y;                 // where the step ends
    bool curve;                   // a curve through the control points, or a straight line
};
// A straight step to (dx, y).
constexpr OutlineStep lineStep(double dx, double y) { return {0, 0, 0, 0, dx, y, false}; }
// A curved step through two control points to (dx, y), in cairo_curve_to's order.
constexpr OutlineStep curveStep(double c1dx, double c1y, double c2dx, double c2y, double dx, double y) {
    return {c1dx, c1y, c2dx, c2y, dx, y, true};
}
// How the two halves meet across the axis: a straight line, or a curve whose control points lie
// dx either side of the axis at height y.
struct OutlineJoin {
    bool curve = false;  // a curve, not a straight line
    double dx = 0, y = 0;
};
// An outline symmetric about a vertical axis, such as a body, a coat or a head of hair.
struct MirroredOutline {
    double startDX, startY;              // where it starts, on the first side
    std::span<const OutlineStep> steps;  // down the first half
    OutlineJoin bottom{};                // across to the other half; none when the half ends on the axis
    OutlineJoin top{};                   // from the other half back to the start
    int side = -1;                       // the first side: -1 left, +1 right
};
// The outline about x = axisX: down the first half, across, back up the other half through the
// same steps mirrored, and closed.
void mirroredOutlinePath(cairo_t* cr, double axisX, const MirroredOutline& o);

// ---- Fills ----
// Fills the current path with one colour (the path is consumed).
void fill(cairo_t* cr, Rgb c);
// Fills the current path with a linear gradient from (x0, y0) in a to (x1, y1) in b.
void fillLinear(cairo_t* cr, double x0, double y0, Rgb a, double x1, double y1, Rgb b);
// Fills the current path with a radial gradient: inner at the centre, outer at radius r.
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer);
// Strokes the current path (consumed) with round joins and caps.
void stroke(cairo_t* cr, Rgb c, double width);
// Fills then outlines the current path.
void fillStroke(cairo_t* cr, Rgb fillColor, Rgb line, double width);
// Fills the rectangle x, y, w, h with one colour.
void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c);
// Strokes one straight line from (x0, y0) to (x1, y1) with round caps.
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width);
// A soft drop shadow of the shape: several widening, fading copies offset by (dx, dy).
void softShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double blur, double opacity = 0.35);
// A shape shaded top-light to bottom-dark between y0 and y1, with a gloss band on its upper part.
void shadedShape(cairo_t* cr, const PathFn& shape, Rgb base, double y0, double y1, bool gloss = true);
// A rounded rectangle shaded top-light to bottom-dark, without the gloss band.
void shadedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c);
// Fills the whole surface top to bottom with a gradient through the given stops.
void verticalBackdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom);

// ---- Ornaments ----
// A flower of `petals` rounded petals with a contrasting centre.
void flower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre, double rotationDeg = 0);
// A marigold: layered ruffled discs.
void marigold(cairo_t* cr, double cx, double cy, double r, Rgb c = pal::marigold);
// A ring of `count` dots of radius dotR on a circle of `radius`.
void dotRing(cairo_t* cr, double cx, double cy, double radius, int count, double dotR, Rgb c);
// Dots along the edge of a rounded rectangle, about `spacing` apart.
void dotBorder(cairo_t* cr, double x, double y, double w, double h, double radius, double spacing, double dotR, Rgb c);
// A faceted round gem with a highlight.
void gem(cairo_t* cr, double cx, double cy, double r, Rgb c);
// A four-pointed twinkle.
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c);
// A golden five-pointed star with shading and outline.
void goldStar(cairo_t* cr, double cx, double cy, double r, Rgb c = pal::gold);
// A paisley filled with a nested motif.
void paisley(cairo_t* cr, double cx, double cy, double size, Rgb body, Rgb inner, double angleDeg = 0);
// A scalloped festoon (bunting) hanging from y along x0..x1.
void festoon(cairo_t* cr, double x0, double x1, double y, double depth, int loops, Rgb c);

// ---- Buttons and badges ----
// A glossy rounded button body with a rim, a shadow and a highlight, filling x, y, w, h.
void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base);
// A glossy round button of radius r.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base);
// The "watch a video to unlock" badge: a padlock with a small play triangle, about size wide.
void lockBadge(cairo_t* cr, double cx, double cy, double size);
// A framed panel: shaded fill, gold rim and an inner dotted border.
void framedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill);

// Icon glyphs drawn in one colour inside a square of side `size` centred at (cx, cy).
enum class Glyph {
    Play,
    Home,
    Menu,
    Next,
    Back,
    Camera,
    Share,
    Save,
    Rotate,
    Close,
    SoundOn,
    SoundOff,
    MoreGames,
    Replay,
    Done,
    Star,
    Lock,
    Heart,
    Plus
};
void glyph(cairo_t* cr, Glyph g, double cx, double cy, double size, Rgb c);
// A round glossy button that fills a w × h picture, with a white glyph.
void iconButton(cairo_t* cr, int w, int h, Rgb base, Glyph g);
// iconButton as a picture function, for the rows of a picture table.
template <Glyph G, Rgb Base>
void iconPicture(cairo_t* cr, int w, int h) {
    iconButton(cr, w, h, Base, G);
}

// ---- Text (DejaVu Sans through cairo) ----
enum class Align { Left, Centre, Right };
struct TextStyle {
    double size = 32;  // pixels
    bool bold = true;  // bold face
    Rgb fillColor = pal::white;
    Rgb outline = pal::maroon;  // outline colour; ignored when outlineWidth is 0
    double outlineWidth = 0;    // pixels
    Align align = Align::Centre;
    double maxWidth = 0;  // > 0: the text shrinks to fit this width
};
// Draws one line of text with its vertical middle at y; x is its left, centre or right end.
void text(cairo_t* cr, const std::string& s, double x, double y, const TextStyle& style);
// The width the text would take at the style's size.
double textWidth(cairo_t* cr, const std::string& s, const TextStyle& style);

// ---- Utilities ----
// Runs fn between cairo_save and cairo_restore.
void scoped(cairo_t* cr, const std::function<void()>& fn);
// Runs fn mirrored across the horizontal line at y: scenery that lies past a picture's edge, drawn
// so into the picture a band shows turned over, appears there the right way round.
void mirroredAcrossRow(cairo_t* cr, double y, const std::function<void()>& fn);

// What a full-screen background draws. A window of another shape than the design shows bands at
// the ends of its long axis, filled with turned-over copies of the background; those copies are
// pictures of their own, the same scenery without what stands in the scene's middle (a figure, an
// arch, pillars), so the band reads as the room going on rather than as its double.
enum class BandView {
    Scene,  // the background itself
    Tall,   // the copy turned over above and below it in a tall window
    Wide,   // the copy turned over beside it in a wide window
};
// Fills the picture from y to its foot with a gradient from `top` at y to `foot` at the foot (a floor,
// a table front, a shade). In a tall window's band picture it fills instead the band below the
// scene, in the foot's colour, where the floor goes on; no band reaches deeper than half the
// picture, whose upper half serves the band above.
void fillToFoot(cairo_t* cr, int w, int h, double y, Rgb top, Rgb foot, BandView view);
// Draws the scenery fn paints, in the picture's own coordinates, as it goes on past the picture's
// edges, turned over into the band picture: past the top and the foot, each into the half of the
// picture that band shows, for a tall window; past the left and the right side for a wide one.
void goingOnPastEdges(cairo_t* cr, int w, int h, BandView view, const std::function<void()>& fn);

// A small fixed-seed generator for deterministic texture.
class Prng {
public:
    explicit Prng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // The next 32-bit value (xorshift32).
    uint32_t next();
    // A value in [lo, hi).
    double uniform(double lo, double hi);

private:
    uint32_t state_;  // never 0
};

}  // namespace res::draw
