#include "resources/Draw.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace res::draw {

namespace {
double rad(double deg) { return deg * kPi / 180.0; }
void addStop(cairo_pattern_t* p, double at, Rgb c) { cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a); }
// Fills the current path with a pattern and releases it.
void fillPattern(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}
}  // namespace

// Opacity is blended like the colour channels. Nothing is clamped, so t outside 0 to 1 runs past
// the end colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white end borrows c's opacity, so a translucent colour stays equally translucent. A channel
// of 0.5 lightened by 0.25 becomes 0.625.
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgb withAlpha(Rgb c, double a) { return {c.r, c.g, c.b, a}; }
void setColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Keeps opposite corners from overlapping: a 100x40 box asked for radius 30 gets 20, which
    // makes its short ends half circles. A negative radius becomes 0, giving square corners, which
    // lets callers subtract a rim without checking.
    double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    // Runs clockwise from the top right corner. cairo_arc first draws a line from the current
    // point to the arc's start, and those lines form the straight edges.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale cannot be inverted and would put the context into a lasting error state.
    // Nothing is added in this case, so a shape too small to see simply disappears.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The points were already transformed when added, so undoing the scale here keeps the ellipse
    // while a later stroke gets an even line width.
    cairo_restore(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) { ellipsePath(cr, cx, cy, r, r); }

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = rad(rotationDeg) - kPi / 2 + i * kPi / points;
        double r = (i % 2 == 0) ? rOuter : rInner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Two mirrored curves run from the base to the tip and back. The curves do not reach their control
// points: each side bulges to about 0.57 of width, so the petal is about 1.14 times width across.
void petalPath(cairo_t* cr, double bx, double by, double length, double width, double angleDeg) {
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, rad(angleDeg));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, width * 0.9, -length * 0.25, width * 0.6, -length * 0.8, 0, -length);
    cairo_curve_to(cr, -width * 0.6, -length * 0.8, -width * 0.9, -length * 0.25, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void paisleyPath(cairo_t* cr, double cx, double cy, double size, double angleDeg) {
    double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, s * 0.55, -s);  // the curled tip
    // The first curve goes down the left side, the second round the belly and the third back up to
    // the tip. All coordinates are fractions of half the size, so the shape scales as a whole.
    cairo_curve_to(cr, s * 0.1, -s * 0.55, -s * 0.75, -s * 0.3, -s * 0.7, s * 0.3);
    cairo_curve_to(cr, -s * 0.65, s * 0.95, s * 0.55, s * 1.05, s * 0.62, s * 0.35);
    cairo_curve_to(cr, s * 0.68, -s * 0.1, s * 0.3, -s * 0.3, s * 0.55, -s);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom point, climbs the left lobe to the notch and returns down the right
    // one. The lobes reach about 0.8 of s to each side, short of their control points.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy, cx - s * 0.8, cy - s * 1.1, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.1, cx + s * 1.3, cy, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// xy must hold 2 * n numbers. The closing edge is added here, so the first point need not be
// repeated.
void polygonPath(cairo_t* cr, const double* xy, int n) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void trapezoidPath(cairo_t* cr, double cx, double y0, double halfW0, double y1, double halfW1) {
    cairo_move_to(cr, cx - halfW0, y0);
    cairo_line_to(cr, cx + halfW0, y0);
    cairo_line_to(cr, cx + halfW1, y1);
    cairo_line_to(cr, cx - halfW1, y1);
    cairo_close_path(cr);
}

void mirroredOutlinePath(cairo_t* cr, double axisX, const MirroredOutline& o) {
    const double s = o.side;
    auto near = [&](double dx) { return axisX + s * dx; };  // on the first side
    auto far = [&](double dx) { return axisX - s * dx; };   // mirrored onto the other side
    cairo_new_sub_path(cr);
    cairo_move_to(cr, near(o.startDX), o.startY);
    for (const OutlineStep& t : o.steps) {
        if (t.curve)
            cairo_curve_to(cr, near(t.c1dx), t.c1y, near(t.c2dx), t.c2y, near(t.dx), t.y);
        else
            cairo_line_to(cr, near(t.dx), t.y);
    }
    const OutlineStep& last = o.steps.back();
    if (o.bottom.curve) {
        cairo_curve_to(cr, near(o.bottom.dx), o.bottom.y, far(o.bottom.dx), o.bottom.y, far(last.dx), last.y);
    } else if (last.dx != 0) {
        cairo_line_to(cr, far(last.dx), last.y);
    }
    for (size_t i = o.steps.size(); i-- > 0;) {
        const OutlineStep& t = o.steps[i];
        const double toDX = i ? o.steps[i - 1].dx : o.startDX, toY = i ? o.steps[i - 1].y : o.startY;
        if (t.curve)
            cairo_curve_to(cr, far(t.c2dx), t.c2y, far(t.c1dx), t.c1y, far(toDX), toY);
        else
            cairo_line_to(cr, far(toDX), toY);
    }
    if (o.top.curve) {
        cairo_curve_to(cr, far(o.top.dx), o.top.y, near(o.top.dx), o.top.y, near(o.startDX), o.startY);
    }
    cairo_close_path(cr);
}

void fill(cairo_t* cr, Rgb c) {
    setColor(cr, c);
    cairo_fill(cr);
}

// Only the current path is painted. Parts of it beyond either end of the gradient take that end's
// colour.
void fillLinear(cairo_t* cr, double x0, double y0, Rgb a, double x1, double y1, Rgb b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(p, 0, a);
    addStop(p, 1, b);
    fillPattern(cr, p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer) {
    // The floor keeps the two circles of the gradient apart when r is zero or negative.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.001));
    addStop(p, 0, inner);
    addStop(p, 1, outer);
    fillPattern(cr, p);
}

void stroke(cairo_t* cr, Rgb c, double width) {
    // Keeps the line width, joins and caps from leaking into the caller's later strokes.
    cairo_save(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void fillStroke(cairo_t* cr, Rgb fillColor, Rgb line, double width) {
    setColor(cr, fillColor);
    // Keeps the path for the stroke. The line is centred on the edge, so its inner half covers the
    // fill and its outer half enlarges the shape.
    cairo_fill_preserve(cr);
    stroke(cr, line, width);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, c);
}

void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke(cr, c, width);
}

void softShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double blur, double opacity) {
    constexpr int kLayers = 6;
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Widest and faintest first; each layer is a thickened outline of the shape.
    for (int i = kLayers; i >= 1; --i) {
        cairo_new_path(cr);
        shape(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, opacity / kLayers);
        cairo_set_line_width(cr, blur * 2.0 * i / kLayers);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void shadedShape(cairo_t* cr, const PathFn& shape, Rgb base, double y0, double y1, bool gloss) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, lighter(base, 0.25));
    // The unmixed base colour sits just below the middle, with a lighter tone above and a darker
    // one below.
    addStop(p, 0.55, base);
    addStop(p, 1, darker(base, 0.22));
    fillPattern(cr, p);
    if (gloss) {
        // The fill used up the path, so the shape is built again as a clip. The clip lasts until
        // the restore at the end.
        shape(cr);
        cairo_clip(cr);
        double h = y1 - y0;
        // The shape's width is unknown here, so the band is made far wider than a picture and the
        // clip trims it. For y0 = 0 and y1 = 100 it covers 0 to 45, fading from 0.45 to 0.05
        // opacity.
        cairo_rectangle(cr, -1e4, y0, 2e4, h * 0.45);
        fillLinear(cr, 0, y0, {1, 1, 1, 0.45}, 0, y0 + h * 0.45, {1, 1, 1, 0.05});
    }
    cairo_restore(cr);
}

void shadedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c) {
    shadedShape(
        cr, [=](cairo_t* k) { roundedRectPath(k, x, y, w, h, radius); }, c, y, y + h, false);
}

void verticalBackdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear(cr, 0, 0, top, 0, h, bottom);
    cairo_restore(cr);
}

void flower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre, double rotationDeg) {
    cairo_save(cr);
    for (int i = 0; i < petals; ++i) {
        double a = rotationDeg + i * 360.0 / petals;
        petalPath(cr, cx, cy, r, r * 0.75, a);
    }
    fillRadial(cr, cx, cy, r, lighter(petal, 0.35), petal);
    for (int i = 0; i < petals; ++i) petalPath(cr, cx, cy, r, r * 0.75, rotationDeg + i * 360.0 / petals);
    stroke(cr, darker(petal, 0.25), std::max(0.6, r * 0.05));
    circlePath(cr, cx, cy, r * 0.28);
    fillRadial(cr, cx - r * 0.08, cy - r * 0.08, r * 0.3, lighter(centre, 0.4), centre);
    cairo_restore(cr);
}

void marigold(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_save(cr);
    // Three ruffled layers, darker outside, so the bloom reads as dense petals.
    for (int layer = 0; layer < 3; ++layer) {
        // The layers have radii of 1, 0.72 and 0.44 times r, with 14, 11 and 8 bumps. Large ones
        // come first, so each smaller layer leaves a ring of the previous one showing.
        double lr = r * (1.0 - layer * 0.28);
        int bumps = 14 - layer * 3;
        cairo_new_sub_path(cr);
        for (int i = 0; i <= bumps * 2; ++i) {
            // Corners alternate between the full radius and 0.82 of it, and the last one falls on
            // the first after a full turn. The extra 0.3 radians per layer keeps the ruffles from
            // lining up.
            double a = i * kPi / bumps + layer * 0.3;
            double rr = (i % 2 == 0) ? lr : lr * 0.82;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        Rgb lc = mix(darker(c, 0.15), lighter(c, 0.3), layer / 2.0);
        fillRadial(cr, cx, cy, lr, lighter(lc, 0.2), lc);
    }
    circlePath(cr, cx, cy, r * 0.14);
    fill(cr, darker(c, 0.35));
    cairo_restore(cr);
}

void dotRing(cairo_t* cr, double cx, double cy, double radius, int count, double dotR, Rgb c) {
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        double a = i * 2 * kPi / count;
        circlePath(cr, cx + radius * std::cos(a), cy + radius * std::sin(a), dotR);
    }
    // One fill for the whole ring: overlapping dots of a translucent colour do not darken each
    // other.
    fill(cr, c);
    cairo_restore(cr);
}

void dotBorder(cairo_t* cr, double x, double y, double w, double h, double radius, double spacing, double dotR, Rgb c) {
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, x, y, w, h, radius);
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    double carried = 0, px = 0, py = 0;
    bool have = false;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        if (d.header.type == CAIRO_PATH_CLOSE_PATH || d.header.type == CAIRO_PATH_CURVE_TO) continue;
        double nx = flat->data[i + 1].point.x, ny = flat->data[i + 1].point.y;
        if (d.header.type == CAIRO_PATH_LINE_TO && have) {
            double len = std::hypot(nx - px, ny - py);
            for (double t = spacing - carried; t <= len; t += spacing) {
                circlePath(cr, px + (nx - px) * t / len, py + (ny - py) * t / len, dotR);
                carried = len - t;
            }
            if (len < spacing - carried) carried += len;
        }
        px = nx, py = ny, have = true;
    }
    cairo_path_destroy(flat);
    fill(cr, c);
    cairo_restore(cr);
}

void gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_save(cr);
    circlePath(cr, cx, cy, r);
    // The gradient's centre is moved up and left, so the light seems to fall from there; the white
    // ellipse lies on the same side.
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, lighter(c, 0.55), darker(c, 0.25));
    circlePath(cr, cx, cy, r);
    stroke(cr, darker(c, 0.45), std::max(0.5, r * 0.12));
    ellipsePath(cr, cx - r * 0.32, cy - r * 0.35, r * 0.3, r * 0.18);
    fill(cr, {1, 1, 1, 0.75});
    cairo_restore(cr);
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points share one spot close to the centre, which pulls each side inwards and
    // leaves four thin tips. A larger factor than 0.12 would fatten the star.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    fillRadial(cr, cx, cy, r, lighter(c, 0.8), c);
    cairo_restore(cr);
}

void goldStar(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    auto shape = [=](cairo_t* k) { starPath(k, cx, cy, r, r * 0.48, 5); };
    cairo_save(cr);
    softShadow(cr, shape, r * 0.04, r * 0.08, r * 0.08, 0.3);
    shadedShape(cr, shape, c, cy - r, cy + r);
    // The shading consumed the path, so the star is built once more for its outline.
    shape(cr);
    stroke(cr, darker(c, 0.4), std::max(1.0, r * 0.07));
    cairo_restore(cr);
}

void paisley(cairo_t* cr, double cx, double cy, double size, Rgb body, Rgb inner, double angleDeg) {
    cairo_save(cr);
    paisleyPath(cr, cx, cy, size, angleDeg);
    fillStroke(cr, body, darker(body, 0.35), std::max(0.8, size * 0.04));
    paisleyPath(cr, cx, cy + size * 0.06, size * 0.6, angleDeg);
    fillStroke(cr, inner, darker(inner, 0.3), std::max(0.6, size * 0.03));
    cairo_save(cr);
    // The dot is placed in turned coordinates, so it follows the body: at 90 degrees its offset
    // points left instead of down.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    circlePath(cr, 0, size * 0.12, size * 0.08);
    fill(cr, body);
    cairo_restore(cr);
    cairo_restore(cr);
}

void festoon(cairo_t* cr, double x0, double x1, double y, double depth, int loops, Rgb c) {
    cairo_save(cr);
    // The floor of 1 avoids dividing by zero when there are no loops.
    double step = (x1 - x0) / std::max(1, loops);
    for (int i = 0; i < loops; ++i) {
        double a = x0 + i * step, b = a + step;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, a, y);
        // Each loop is a crescent: the outer curve hangs to 0.975 of depth, three quarters of its
        // control height, and the returning curve only to 0.45, leaving the cloth between them.
        cairo_curve_to(cr, a + step * 0.15, y + depth * 1.3, b - step * 0.15, y + depth * 1.3, b, y);
        cairo_curve_to(cr, b - step * 0.2, y + depth * 0.6, a + step * 0.2, y + depth * 0.6, a, y);
        cairo_close_path(cr);
    }
    fillLinear(cr, 0, y, lighter(c, 0.2), 0, y + depth, darker(c, 0.2));
    // There is one knot more than there are loops, as both ends get one. They are painted last, to
    // cover the joints.
    for (int i = 0; i <= loops; ++i) {
        circlePath(cr, x0 + i * step, y + depth * 0.1, depth * 0.22);
    }
    fill(cr, pal::gold);
    cairo_restore(cr);
}

void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base) {
    double rim = std::max(2.0, std::min(w, h) * 0.05);
    // The body leaves one rim free at the top and sides and two at the bottom. The shadow, moved
    // down by a rim and blurred by another, then ends exactly at y + h. A 200x100 button has a rim
    // of 5 and a body of 190x85.
    auto outer = [=](cairo_t* k) { roundedRectPath(k, x + rim, y + rim, w - 2 * rim, h - 3 * rim, radius); };
    auto inner = [=](cairo_t* k) {
        // Lies one rim inside the gold on every side; reducing the radius by the same amount keeps
        // the corners parallel.
        roundedRectPath(k, x + 2 * rim, y + 2 * rim, w - 4 * rim, h - 5 * rim, radius - rim);
    };
    cairo_save(cr);
    softShadow(cr, outer, 0, rim, rim, 0.35);
    shadedShape(cr, outer, pal::goldLight, y + rim, y + h - 2 * rim, false);
    outer(cr);
    stroke(cr, pal::goldDark, std::max(1.0, rim * 0.5));
    shadedShape(cr, inner, base, y + 2 * rim, y + h - 3 * rim, true);
    cairo_restore(cr);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    double rim = std::max(2.0, r * 0.1);
    auto outer = [=](cairo_t* k) { circlePath(k, cx, cy, r - rim); };
    // With r = 50 the rim is 5, so gold reaches 45 and the coloured face 39. The rim never drops
    // below 2, so a button with r under 4.4 has no face at all.
    auto inner = [=](cairo_t* k) { circlePath(k, cx, cy, r - 2.2 * rim); };
    cairo_save(cr);
    softShadow(cr, outer, 0, rim * 0.6, rim * 0.8, 0.35);
    shadedShape(cr, outer, pal::gold, cy - r, cy + r, false);
    outer(cr);
    stroke(cr, pal::goldDark, std::max(1.0, rim * 0.4));
    shadedShape(cr, inner, base, cy - r + 2 * rim, cy + r - 2 * rim, true);
    cairo_restore(cr);
}

void lockBadge(cairo_t* cr, double cx, double cy, double size) {
    double s = size;
    double bodyW = s * 0.78, bodyH = s * 0.56;
    double bx = cx - bodyW / 2, by = cy - s * 0.1;
    auto body = [=](cairo_t* k) { roundedRectPath(k, bx, by, bodyW, bodyH, s * 0.1); };
    cairo_save(cr);
    // The shackle.
    cairo_new_path(cr);
    // The arc's centre lies on the top edge of the body, which is painted later and covers the
    // shackle's ends. A wide dark stroke under a narrow light one gives the metal dark edges.
    cairo_arc(cr, cx, by, s * 0.24, kPi, 2 * kPi);
    stroke(cr, pal::goldDark, s * 0.14);
    cairo_arc(cr, cx, by, s * 0.24, kPi, 2 * kPi);
    stroke(cr, pal::goldLight, s * 0.07);
    softShadow(cr, body, 0, s * 0.04, s * 0.04, 0.4);
    shadedShape(cr, body, pal::gold, by, by + bodyH);
    body(cr);
    stroke(cr, pal::goldDark, std::max(1.0, s * 0.04));
    // The play disc: this lock opens by watching a video.
    double pr = bodyH * 0.36;
    double pcx = cx, pcy = by + bodyH * 0.5;
    circlePath(cr, pcx, pcy, pr);
    fillStroke(cr, pal::vermilion, pal::white, std::max(1.0, s * 0.035));
    // The triangle's centre of mass lies about 0.05 of the glyph size left of the middle; the
    // small shift to the right roughly cancels this.
    glyph(cr, Glyph::Play, pcx + pr * 0.08, pcy, pr * 1.2, pal::white);
    cairo_restore(cr);
}

void framedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fillColor) {
    double rim = std::max(3.0, std::min(w, h) * 0.03);
    auto outer = [=](cairo_t* k) { roundedRectPath(k, x + rim, y + rim, w - 2 * rim, h - 2.5 * rim, radius); };
    auto inner = [=](cairo_t* k) {
        roundedRectPath(k, x + 2.2 * rim, y + 2.2 * rim, w - 4.4 * rim, h - 4.9 * rim, radius * 0.8);
    };
    cairo_save(cr);
    softShadow(cr, outer, 0, rim * 0.5, rim, 0.3);
    shadedShape(cr, outer, pal::gold, y, y + h, false);
    outer(cr);
    stroke(cr, pal::goldDark, std::max(1.0, rim * 0.35));
    inner(cr);
    fillLinear(cr, 0, y, lighter(fillColor, 0.15), 0, y + h, darker(fillColor, 0.08));
    dotBorder(cr, x + 3.2 * rim, y + 3.2 * rim, w - 6.4 * rim, h - 6.9 * rim, radius * 0.6, rim * 2.2, rim * 0.35,
              withAlpha(pal::goldDark, 0.7));
    cairo_restore(cr);
}

namespace {
// Each glyph is drawn in a unit square centred at the origin (-0.5 .. 0.5), y down.
void arrowHead(cairo_t* cr, double x, double y, double s, double angleDeg) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rad(angleDeg));
    const double xy[] = {s * 0.6, 0, -s * 0.4, -s * 0.55, -s * 0.4, s * 0.55};
    polygonPath(cr, xy, 3);
    cairo_fill(cr);
    cairo_restore(cr);
}
void strokeUnit(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
void glyphPlay(cairo_t* cr) {
    const double xy[] = {-0.28, -0.38, 0.4, 0, -0.28, 0.38};
    polygonPath(cr, xy, 3);
    cairo_fill(cr);
}
void glyphHome(cairo_t* cr) {
    const double roof[] = {0,    -0.44, 0.46, -0.02, 0.32, -0.02, 0.32, 0.4,   0.1,   0.4,   0.1,
                           0.12, -0.1,  0.12, -0.1,  0.4,  -0.32, 0.4,  -0.32, -0.02, -0.46, -0.02};
    polygonPath(cr, roof, 11);
    cairo_fill(cr);
}
void glyphMenu(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) roundedRectPath(cr, -0.4 + j * 0.29, -0.4 + i * 0.29, 0.22, 0.22, 0.05);
    }
    cairo_fill(cr);
}
void glyphArrow(cairo_t* cr, bool right) {
    double d = right ? 1 : -1;
    cairo_move_to(cr, -0.32 * d, 0);
    cairo_line_to(cr, 0.08 * d, 0);
    strokeUnit(cr, 0.17);
    arrowHead(cr, 0.12 * d, 0, 0.5, right ? 0 : 180);
}
void glyphCamera(cairo_t* cr) {
    roundedRectPath(cr, -0.45, -0.25, 0.9, 0.6, 0.1);
    roundedRectPath(cr, -0.17, -0.38, 0.34, 0.2, 0.05);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circlePath(cr, 0, 0.05, 0.2);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    circlePath(cr, 0, 0.05, 0.12);
    cairo_fill(cr);
}
void glyphShare(cairo_t* cr) {
    cairo_move_to(cr, 0.25, -0.3);
    cairo_line_to(cr, -0.25, 0);
    cairo_line_to(cr, 0.25, 0.3);
    strokeUnit(cr, 0.09);
    circlePath(cr, 0.25, -0.3, 0.14);
    circlePath(cr, -0.25, 0, 0.14);
    circlePath(cr, 0.25, 0.3, 0.14);
    cairo_fill(cr);
}
void glyphSave(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.42);
    cairo_line_to(cr, 0, 0.05);
    strokeUnit(cr, 0.15);
    arrowHead(cr, 0, 0.08, 0.45, 90);
    cairo_move_to(cr, -0.4, 0.15);
    cairo_line_to(cr, -0.4, 0.38);
    cairo_line_to(cr, 0.4, 0.38);
    cairo_line_to(cr, 0.4, 0.15);
    strokeUnit(cr, 0.12);
}
void glyphTurn(cairo_t* cr, bool full) {
    cairo_new_sub_path(cr);
    double end = full ? 1.55 * kPi : 1.25 * kPi;
    cairo_arc(cr, 0, 0.04, 0.32, -0.35 * kPi, end - 0.35 * kPi);
    strokeUnit(cr, 0.13);
    double a = -0.35 * kPi;
    arrowHead(cr, 0.32 * std::cos(a) + 0.02, 0.04 + 0.32 * std::sin(a), 0.36, 90 + a * 180 / kPi + 10);
}
void glyphClose(cairo_t* cr) {
    cairo_move_to(cr, -0.3, -0.3);
    cairo_line_to(cr, 0.3, 0.3);
    cairo_move_to(cr, 0.3, -0.3);
    cairo_line_to(cr, -0.3, 0.3);
    strokeUnit(cr, 0.17);
}
void speaker(cairo_t* cr) {
    const double xy[] = {-0.42, -0.13, -0.22, -0.13, 0.02, -0.36, 0.02, 0.36, -0.22, 0.13, -0.42, 0.13};
    polygonPath(cr, xy, 6);
    cairo_fill(cr);
}
void glyphSound(cairo_t* cr, bool on) {
    speaker(cr);
    if (on) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.04, 0, 0.18, -0.3 * kPi, 0.3 * kPi);
        strokeUnit(cr, 0.08);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.04, 0, 0.34, -0.3 * kPi, 0.3 * kPi);
        strokeUnit(cr, 0.08);
    } else {
        cairo_move_to(cr, 0.16, -0.16);
        cairo_line_to(cr, 0.42, 0.16);
        cairo_move_to(cr, 0.42, -0.16);
        cairo_line_to(cr, 0.16, 0.16);
        strokeUnit(cr, 0.09);
    }
}
void glyphMoreGames(cairo_t* cr) {
    // A game pad.
    roundedRectPath(cr, -0.46, -0.22, 0.92, 0.46, 0.22);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, -0.33, -0.03, 0.2, 0.07);
    cairo_rectangle(cr, -0.265, -0.1, 0.07, 0.21);
    circlePath(cr, 0.2, -0.05, 0.05);
    circlePath(cr, 0.3, 0.06, 0.05);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}
void glyphDone(cairo_t* cr) {
    cairo_move_to(cr, -0.32, 0.02);
    cairo_line_to(cr, -0.08, 0.26);
    cairo_line_to(cr, 0.36, -0.24);
    strokeUnit(cr, 0.17);
}
void glyphLock(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.1, 0.2, kPi, 2 * kPi);
    strokeUnit(cr, 0.1);
    roundedRectPath(cr, -0.3, -0.1, 0.6, 0.48, 0.07);
    cairo_fill(cr);
}
void glyphPlus(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.32);
    cairo_line_to(cr, 0, 0.32);
    cairo_move_to(cr, -0.32, 0);
    cairo_line_to(cr, 0.32, 0);
    strokeUnit(cr, 0.17);
}
void glyphNext(cairo_t* cr) { glyphArrow(cr, true); }
void glyphBack(cairo_t* cr) { glyphArrow(cr, false); }
void glyphRotate(cairo_t* cr) { glyphTurn(cr, false); }
void glyphReplay(cairo_t* cr) { glyphTurn(cr, true); }
void glyphSoundOn(cairo_t* cr) { glyphSound(cr, true); }
void glyphSoundOff(cairo_t* cr) { glyphSound(cr, false); }
void glyphStar(cairo_t* cr) {
    starPath(cr, 0, 0.03, 0.46, 0.21, 5);
    cairo_fill(cr);
}
void glyphHeart(cairo_t* cr) {
    heartPath(cr, 0, 0.02, 0.8);
    cairo_fill(cr);
}
// The glyphs in Glyph's order.
using GlyphFn = void (*)(cairo_t* cr);
constexpr GlyphFn kGlyphs[] = {glyphPlay,    glyphHome,     glyphMenu,      glyphNext,   glyphBack,
                               glyphCamera,  glyphShare,    glyphSave,      glyphRotate, glyphClose,
                               glyphSoundOn, glyphSoundOff, glyphMoreGames, glyphReplay, glyphDone,
                               glyphStar,    glyphLock,     glyphHeart,     glyphPlus};
static_assert(std::size(kGlyphs) == size_t(Glyph::Plus) + 1);
}  // namespace

void glyph(cairo_t* cr, Glyph g, double cx, double cy, double size, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // After this, one unit is the whole glyph, line widths included. The size must not be zero,
    // since cairo rejects a scale that cannot be inverted.
    cairo_scale(cr, size, size);
    cairo_new_path(cr);
    setColor(cr, c);
    kGlyphs[static_cast<size_t>(g)](cr);
    cairo_restore(cr);
}

void iconButton(cairo_t* cr, int w, int h, Rgb base, Glyph g) {
    double r = std::min(w, h) / 2.0;
    roundButton(cr, w / 2.0, h / 2.0, r, base);
    double gs = r * 0.95;
    // A faint black copy goes first and slightly lower, as a shadow under the white one. On a
    // 100x100 picture the glyph is 47.5 wide and the shadow 2 pixels down.
    glyph(cr, g, w / 2.0, h / 2.0 + r * 0.04, gs, {0, 0, 0, 0.25});
    glyph(cr, g, w / 2.0, h / 2.0, gs, pal::white);
}

namespace {
// Changes the context's font, so both callers wrap it in a save and restore.
void selectFont(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}
}  // namespace

double textWidth(cairo_t* cr, const std::string& s, const TextStyle& style) {
    cairo_save(cr);
    selectFont(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    cairo_restore(cr);
    // The advance, unlike the inked width, includes trailing spaces and the room around letters.
    // maxWidth plays no part here.
    return ext.x_advance;
}

void text(cairo_t* cr, const std::string& s, double x, double y, const TextStyle& style) {
    TextStyle st = style;
    double wdt = textWidth(cr, s, st);
    if (st.maxWidth > 0 && wdt > st.maxWidth) {
        // Width grows nearly in step with font size, so one scaling is enough: text 300 wide at
        // size 30 with a limit of 200 is drawn at size 20.
        st.size *= st.maxWidth / wdt;
        wdt = st.maxWidth;
    }
    cairo_save(cr);
    selectFont(cr, st);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double left = st.align == Align::Left ? x : st.align == Align::Centre ? x - wdt / 2 : x - wdt;
    // Uses the font's metrics rather than the string's, so labels with and without descending
    // letters share a baseline. With an ascent of 30 and a descent of 8, the baseline is 11 below
    // y, and the line reaches 19 either way.
    double baseline = y + (fe.ascent - fe.descent) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, s.c_str());
    if (st.outlineWidth > 0) {
        setColor(cr, st.outline);
        // Doubled because the fill painted afterwards covers the inner half of the stroke: an
        // outlineWidth of 3 strokes 6 and leaves 3 showing outside an opaque letter.
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, st.fillColor);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Colour, transform and clip changes made by fn are undone, but a path it leaves unfinished stays
// on the context.
void scoped(cairo_t* cr, const std::function<void()>& fn) {
    cairo_save(cr);
    fn();
    cairo_restore(cr);
}

void mirroredAcrossRow(cairo_t* cr, double y, const std::function<void()>& fn) {
    scoped(cr, [&] {
        cairo_translate(cr, 0, 2 * y);
        cairo_scale(cr, 1, -1);
        fn();
    });
}

void fillToFoot(cairo_t* cr, int w, int h, double y, Rgb top, Rgb foot, BandView view) {
    const auto front = [&](double from, double to) {
        cairo_rectangle(cr, 0, from, w, to - from);
        fillLinear(cr, 0, y, top, 0, h, foot);
    };
    if (view == BandView::Tall) {
        mirroredAcrossRow(cr, h, [&] { front(h, 1.5 * h); });
    } else {
        front(y, h);
    }
}

void goingOnPastEdges(cairo_t* cr, int w, int h, BandView view, const std::function<void()>& fn) {
    for (int side : {0, 1}) {
        scoped(cr, [&] {
            if (view == BandView::Tall) {
                cairo_rectangle(cr, 0, side * h / 2.0, w, h / 2.0);
                cairo_clip(cr);
                mirroredAcrossRow(cr, side * h, fn);
                return;
            }
            cairo_rectangle(cr, side * w / 2.0, 0, w / 2.0, h);
            cairo_clip(cr);
            // Mirrored across the vertical line at the side's edge.
            cairo_translate(cr, 2.0 * side * w, 0);
            cairo_scale(cr, -1, 1);
            fn();
        });
    }
}

// Each step can be reversed, so a state other than 0 never becomes 0, where the generator would
// stick. The shifts and their order fix the sequence: from state 1 the first value is 270369.
// Changing them would change every texture drawn from a given seed.
uint32_t Prng::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Dividing by 2 to the power 32 keeps the fraction below 1: a draw of 2147483648 between 10 and 20
// gives 15. Each call advances the state once, so the order of calls affects the results.
double Prng::uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

}  // namespace res::draw
