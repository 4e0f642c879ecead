/*
 * Lays text out at one pixel per point to fix the node's content size, then draws it from cached
 * pictures that can be sharper or coarser. Setters that change the layout or the shadow call
 * relayout, which measures, stores the size and builds the pictures through makePictures. At draw
 * time matchScale compares the renderer's scale with that of the cache and rebuilds only the
 * pictures, so the content size does not depend on the window. Colours are applied when the quads
 * are drawn.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/render/Raster.h"

namespace eng {

namespace {

// Font sizes outside this range are clamped (points).
constexpr int kMinFontPt = 1;
constexpr int kMaxFontPt = 512;
// The text picture's pixels per point are kept within this range (a tiny or a huge window).
constexpr float kMinPictureScale = 0.25f;
constexpr float kMaxPictureScale = 8.f;

// Where a span of `inner` starts inside `outer` for an alignment: 0, 1/2 or all of the room.
int alignOffset(int outer, int inner, int which) {
    // The room is negative when the text is larger than its box: inner 15 in outer 10, centred,
    // gives -5 / 2 = -2, and placeInBox clips the overhang.
    const int room = outer - inner;
    return which == 0 ? 0 : which == 1 ? room / 2 : room;
}

// Copies `src` into a transparent w × h picture at (x, y), clipping what falls outside.
std::vector<uint8_t> placeInBox(const TextPicture& src, int w, int h, int x, int y) {
    std::vector<uint8_t> dst(static_cast<size_t>(w) * h * 4, 0);
    for (int row = 0; row < src.h; ++row) {
        const int dy = y + row;
        if (dy < 0 || dy >= h) continue;
        for (int col = 0; col < src.w; ++col) {
            const int dx = x + col;
            if (dx < 0 || dx >= w) continue;
            std::copy_n(&src.rgba[(static_cast<size_t>(row) * src.w + col) * 4], 4,
                        &dst[(static_cast<size_t>(dy) * w + dx) * 4]);
        }
    }
    return dst;
}

// A box blur of the alpha channel (the shadow's softness), radius in pixels; colour becomes white.
std::vector<uint8_t> blurAlpha(const std::vector<uint8_t>& rgba, int w, int h, int radius) {
    // The blur is split into a horizontal and a vertical pass, which costs two runs of 2 * radius
    // + 1 samples a pixel instead of the square of that number.
    std::vector<float> a(static_cast<size_t>(w) * h), tmp(a.size());
    for (size_t i = 0; i < a.size(); ++i) a[i] = rgba[i * 4 + 3];
    const auto pass = [&](const std::vector<float>& in, std::vector<float>& out, bool horizontal) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.f;
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = horizontal ? x + k : x, sy = horizontal ? y : y + k;
                    if (sx >= 0 && sx < w && sy >= 0 && sy < h) sum += in[static_cast<size_t>(sy) * w + sx];
                }
                // The divisor stays the same at the borders, so samples outside count as
                // transparent: with radius 2 and a solid row at least 3 wide, the first column
                // gets 3 * 255 / 5 = 153.
                out[static_cast<size_t>(y) * w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
    };
    pass(a, tmp, true);
    pass(tmp, a, false);
    std::vector<uint8_t> out(rgba.size(), 255);
    for (size_t i = 0; i < a.size(); ++i) out[i * 4 + 3] = static_cast<uint8_t>(std::lround(a[i]));
    return out;
}

uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }
Label::~Label() = default;

Label* Label::make(const std::string& text, const std::string& font, bool systemFont, float sizePt) {
    auto* l = new Label();
    l->text_ = text;
    l->font_ = font;
    l->systemFont_ = systemFont;
    l->sizePt_ = sizePt;
    l->relayout();
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float sizePt) {
    return make(text, fontFile, false, sizePt);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float sizePt) {
    return make(text, fontName, true, sizePt);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

// No relayout is needed, because draw passes the colour along with the quad.
void Label::setTextColor(Color4B c) { textColor_ = c; }

void Label::enableShadow(Color4B color, Vec2 offset, float blurPt) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlurPt_ = std::max(0.f, blurPt);
    relayout();
}

void Label::enableBold() {
    bold_ = true;
    relayout();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::setDimensions(float width, float height) {
    box_ = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

int Label::fontPt(float scale) const {
    return std::clamp(static_cast<int>(std::lround(sizePt_ * scale)), kMinFontPt, kMaxFontPt);
}

bool Label::boxed() const { return box_.width > 0.f; }

// A sharper picture of a wrapped text fills the box its lines took at one pixel a point.
float Label::boxHeight() const { return box_.height > 0.f ? box_.height : getContentSize().height; }

TextPicture Label::rasterize(float scale) const {
    return rasterizeText(font_, systemFont_, fontPt(scale), bold_, hAlign_, text_,
                         boxed() ? static_cast<int>(box_.width * scale) : 0);
}

void Label::relayout() {
    const TextPicture text = rasterize(1.f);
    const int w = boxed() ? static_cast<int>(std::lround(box_.width)) : text.w;
    const int h = boxed() && box_.height > 0.f ? static_cast<int>(std::lround(box_.height)) : text.h;
    // Must come before makePictures, which through boxHeight reads the content size when the box
    // has no height of its own.
    Node::setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    makePictures(text, 1.f);
}

void Label::makePictures(const TextPicture& text, float scale) {
    rendered_.reset();
    shadowPicture_.reset();
    // Stored even if no picture results, so matchScale does not rasterise an empty text again on
    // each draw at the same scale.
    pictureScale_ = scale;
    const int w = boxed() ? static_cast<int>(std::lround(box_.width * scale)) : text.w;
    const int h = boxed() ? static_cast<int>(std::lround(boxHeight() * scale)) : text.h;
    if (w <= 0 || h <= 0 || text.w == 0) return;
    // The casts rely on the order of the enum values: Left and Top are 0, Center is 1, Right and
    // Bottom are 2.
    const int x = alignOffset(w, text.w, static_cast<int>(hAlign_));
    const int y = alignOffset(h, text.h, static_cast<int>(vAlign_));
    rendered_ = std::make_unique<Texture>("", w, h, placeInBox(text, w, h, x, y), false);
    // A blur that rounds to 0 pixels gets no picture of its own, and draw then uses the sharp
    // text: 0.4 points is 0 pixels at scale 1 but 1 pixel at scale 2.
    const int blurPx = static_cast<int>(std::lround(shadowBlurPt_ * scale));
    if (shadow_ && blurPx > 0) {
        shadowPicture_ = std::make_unique<Texture>("", w, h, blurAlpha(rendered_->rgba(), w, h, blurPx), false);
    }
}

void Label::matchScale(float targetScale) {
    // Steps of an eighth: a window being resized does not rasterise the text on every frame.
    const float want = std::clamp(std::round(targetScale * 8.f) / 8.f, kMinPictureScale, kMaxPictureScale);
    // A target of 1.3 gives 10.4, rounded to 10, so want is 1.25. Eighths are exact in a float, so
    // the plain comparison is enough to tell whether the step changed.
    if (want != pictureScale_) makePictures(rasterize(want), want);
}

void Label::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (opacity == 0) return;
    matchScale(renderer.textScale());
    if (!rendered_) return;
    const Size size = getContentSize();
    if (shadow_) {
        Affine shifted = world;
        // The offset goes through the linear part of the transform only, so the shadow's distance
        // turns and scales with the label.
        shifted.tx += world.a * shadowOffset_.x + world.c * shadowOffset_.y;
        shifted.ty += world.b * shadowOffset_.x + world.d * shadowOffset_.y;
        Texture* pic = shadowPicture_ ? shadowPicture_.get() : rendered_.get();
        renderer.drawQuad(pic, shifted, size,
                          {shadowColor_.r, shadowColor_.g, shadowColor_.b, mul255(shadowColor_.a, opacity)}, false,
                          false);
    }
    // The node's colour tints the text but not the shadow, while opacity fades both.
    const Color3B tint = getColor();
    renderer.drawQuad(rendered_.get(), world, size,
                      {mul255(textColor_.r, tint.r), mul255(textColor_.g, tint.g), mul255(textColor_.b, tint.b),
                       mul255(textColor_.a, opacity)},
                      false, false);
}

}  // namespace eng
