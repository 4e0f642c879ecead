// The bride family: registers every picture of the bust, the full figure, and the makeup and
// dress-up panels; holds the shared frame and outline paths the parts are drawn with.
#include "resources/art_bride.h"

namespace res {

// Hands the registry the bride's pictures group by group, and supplies the frame and outlines they
// are drawn with. addPart wraps a drawing function in a callback that first shifts the context
// with placeAt, so the function can work in layer coordinates. The path helpers leave filling,
// stroking or clipping to the caller.
void registerBride(Registry& r) {
    bride::registerBust(r);
    bride::registerJewels(r);
    bride::registerFigure(r);
    bride::registerPanels(r);
}

}  // namespace res

namespace res::bride {

using namespace draw;

void placeAt(cairo_t* cr, int w, int h, double x, double yUp) {
    // Brings layer point (x, kLayerH - yUp) to the picture's centre: a 400 x 520 picture at (341,
    // 628) shifts by (-141, -136).
    cairo_translate(cr, w / 2.0 - x, h / 2.0 - (kLayerH - yUp));
}

void headTransform(cairo_t* cr) {
    // Translate before scaling, or the offset would shrink too; kFaceX 341 lands at 280 + 0.25 *
    // 341 = 365.25.
    cairo_translate(cr, headToBodyX(0), headToBodyY(0));
    cairo_scale(cr, kHeadSX, kHeadSY);
}

void addPart(Registry& r, const std::string& name, int w, int h, double x, double yUp,
             std::function<void(cairo_t*)> paint) {
    r.picture(name, w, h, [x, yUp, paint](cairo_t* cr, int pw, int ph) {
        placeAt(cr, pw, ph, x, yUp);
        paint(cr);
    });
}

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n) + ".png"; }

void faceOutlinePath(cairo_t* cr) {
    static constexpr OutlineStep kHalf[] = {
        curveStep(92, 196, 146, 250, 150, 330), curveStep(153, 380, 154, 420, 148, 460),
        curveStep(140, 515, 118, 560, 78, 590), curveStep(50, 610, 22, kChinY, 0, kChinY)};
    mirroredOutlinePath(cr, kFaceX, {.startDX = 0, .startY = 196, .steps = kHalf, .side = 1});
}

void earPath(cairo_t* cr, int side) {
    // The ear's inner edge reaches 10 units towards the face, where drawFace paints the face over
    // it.
    const double cx = kFaceX + side * kEarDX;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - side * 4, 376);
    cairo_curve_to(cr, cx + side * 26, 366, cx + side * 34, 396, cx + side * 28, 426);
    cairo_curve_to(cr, cx + side * 24, 448, cx + side * 16, kLobeY + 4, cx + side * 2, kLobeY + 4);
    cairo_curve_to(cr, cx - side * 8, kLobeY + 4, cx - side * 10, 440, cx - side * 8, 420);
    cairo_close_path(cr);
}

void eyePath(cairo_t* cr, int side) {
    const double cx = kFaceX + side * kEyeDX, cy = kEyeY;
    const double in = cx - side * kEyeRX, out = cx + side * kEyeRX;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, in, cy + 3);
    // drawEyeLashes repeats this curve as the base of its liner, so change both together.
    cairo_curve_to(cr, cx - side * 22, cy - kEyeRY - 9, cx + side * 24, cy - kEyeRY - 8, out, cy - 4);
    cairo_curve_to(cr, cx + side * 22, cy + kEyeRY + 2, cx - side * 22, cy + kEyeRY + 3, in, cy + 3);
    cairo_close_path(cr);
}

void neckShouldersPath(cairo_t* cr) {
    constexpr double n = kNeckHalfW;
    // Running on to 1040 puts the lower edge below the 1024 layer, out of sight.
    static constexpr OutlineStep kHalf[] = {lineStep(n - 2, 640), curveStep(n, 680, 150, 706, 240, 724),
                                            curveStep(300, 736, 342, 770, 348, 840), lineStep(352, 1040)};
    mirroredOutlinePath(cr, kFaceX, {n, 500, kHalf});
}

void lipsPath(cairo_t* cr, double cx, double cy, double halfW, double scale) {
    const double w = halfW, s = scale;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w, cy);
    // scale stretches the height alone: at 1 the middle dips to 10 above cy, and the lower lip
    // reaches 0.75 * 20 = 15 below.
    cairo_curve_to(cr, cx - w * 0.6, cy - 14 * s, cx - w * 0.3, cy - 18 * s, cx, cy - 10 * s);
    cairo_curve_to(cr, cx + w * 0.3, cy - 18 * s, cx + w * 0.6, cy - 14 * s, cx + w, cy);
    cairo_curve_to(cr, cx + w * 0.6, cy + 20 * s, cx - w * 0.6, cy + 20 * s, cx - w, cy);
    cairo_close_path(cr);
}

}  // namespace res::bride
