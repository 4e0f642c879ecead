/*
 * Paints the host's banner, top card and notices over the game whenever the renderer calls back.
 * attach() hands the renderer a callback, and draw() then reads the activity's state without
 * changing it. Rectangles go straight out as triangles, while text goes through a pool of labels
 * handed out in drawing order and kept between frames. Card positions come from layoutCard(),
 * which the touch handling uses too, so a button is drawn where it can be pressed.
 */
#include "host/HostOverlay.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "host/CardText.h"
#include "host/HostActivity.h"

namespace host {

namespace {

// The last number is the alpha: the veil dims the game by about two thirds and leaves it visible.
constexpr eng::Color4B kVeil{0, 0, 0, 170};
constexpr eng::Color4B kPanel{250, 244, 232, 255};
constexpr eng::Color4B kPanelEdge{176, 38, 72, 255};
constexpr eng::Color4B kInk{60, 30, 40, 255};
constexpr eng::Color4B kButton{176, 38, 72, 255};
constexpr eng::Color4B kButtonOff{170, 160, 160, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kBanner{30, 60, 120, 235};
constexpr eng::Color4B kNotice{20, 20, 20, 220};
constexpr eng::Color4B kProgress{240, 170, 40, 255};

// Takes d off each side, so width and height shrink by twice that.
eng::Rect inset(const eng::Rect& r, float d) {
    return eng::Rect(r.origin.x + d, r.origin.y + d, r.size.width - 2 * d, r.size.height - 2 * d);
}

}  // namespace

HostOverlay::HostOverlay(const HostActivity& activity) : activity_(activity) {
    // Parent of the pooled labels; the overlay owns it and deletes it in the destructor.
    labelRoot_ = eng::Node::create();
    eng::Director::get().releaseOrphan(labelRoot_);
}

HostOverlay::~HostOverlay() {
    // The callback holds this object's address, so it is taken out before anything is destroyed.
    // An attached renderer must therefore still exist here.
    if (renderer_) renderer_->setOverlay(nullptr, nullptr);
    delete labelRoot_;
}

void HostOverlay::attach(eng::Renderer& renderer) {
    renderer_ = &renderer;
    renderer.setOverlay([](eng::Renderer& r, void* self) { static_cast<HostOverlay*>(self)->draw(r); }, this);
}

void HostOverlay::draw(eng::Renderer& r) {
    // Starts the pool over: the nth text of a frame takes the nth label, so an unchanged frame
    // reuses its labels as they are.
    nextLabel_ = 0;
    const eng::Size px = r.targetSizePx();
    if (activity_.isBannerShown()) {
        const eng::Rect b = bannerRect(px);
        fillRect(r, b, kBanner);
        text(r, "Advertisement banner", b.size.height * 0.4f, b.getMidX(), b.getMidY(), kWhite);
    }
    drawCards(r, px);
    drawNotices(r, px);
}

void HostOverlay::drawCards(eng::Renderer& r, eng::Size px) {
    if (activity_.cards().empty()) return;
    // Only the top card is drawn; those below wait unseen. Later fills cover earlier ones, so the
    // smaller panel leaves a 4-pixel edge showing.
    const Card& card = activity_.cards().back();
    const CardLayout l = layoutCard(card, px);
    fillRect(r, eng::Rect(0, 0, px.width, px.height), kVeil);
    fillRect(r, l.panel, kPanelEdge);
    fillRect(r, inset(l.panel, 4.f), kPanel);
    const float unit = l.unitPx;
    text(r, card.title, unit * 0.09f, l.panel.getMidX(), l.panel.getMaxY() - unit * 0.14f, kInk, l.body.size.width);
    textBox(r, card.text, l.bodySizePx, l.body, kInk);
    if (card.kind == CardKind::RewardedVideo) {
        // Capped because the card's age may run past the video's length. At age 2.5 of 5 seconds
        // the bar is half full and the countdown, rounded up, says 3 s.
        const float done = std::min(1.f, card.ageSec / kVideoLengthSec);
        const eng::Rect bar(l.panel.getMinX() + 30, l.panel.getMinY() + unit * 0.5f - 10, l.panel.size.width - 60, 20);
        fillRect(r, bar, kButtonOff);
        fillRect(r, eng::Rect(bar.origin.x, bar.origin.y, bar.size.width * done, bar.size.height), kProgress);
        const int left = static_cast<int>(std::ceil(kVideoLengthSec - card.ageSec));
        text(r, std::to_string(std::max(0, left)) + " s", unit * 0.07f, bar.getMidX(), bar.getMinY() - unit * 0.1f,
             kInk);
    }
    for (const CardLayout::Button& b : l.buttons) {
        fillRect(r, b.rect, b.enabled ? kButton : kButtonOff);
        text(r, b.label, b.rect.size.height * 0.42f, b.rect.getMidX(), b.rect.getMidY(), kWhite,
             b.rect.size.width - 8.f);
    }
}

void HostOverlay::drawNotices(eng::Renderer& r, eng::Size px) {
    // The top edge of the next strip, moving down from the oldest notice. In a window 1000 high it
    // starts at 988; a strip of the least height, 45, puts the next one at 988 - 45 - 8 = 935.
    // Text 60 high makes its strip 82.5.
    float top = px.height - 12.f;
    // A notice of one line keeps to this height; a longer one wraps and the strip grows.
    const float least = std::max(36.f, px.height * 0.045f);
    const float width = px.width * 0.92f - 16.f, sizePx = least * 0.42f;
    for (const Notice& n : activity_.notices()) {
        const FittedText t = fitText(n.text, sizePx, sizePx * 0.6f, width, px.height * 0.2f);
        const float h = std::max(least, t.heightPx + least * 0.5f);
        const eng::Rect box(px.width * 0.04f, top - h, px.width * 0.92f, h);
        fillRect(r, box, kNotice);
        textBox(r, n.text, t.sizePx,
                eng::Rect(box.getMidX() - width * 0.5f, box.getMidY() - t.heightPx * 0.5f, width, t.heightPx), kWhite);
        top -= h + 8.f;
    }
}

void HostOverlay::fillRect(eng::Renderer& r, const eng::Rect& rect, eng::Color4B c) {
    const float x0 = rect.getMinX(), y0 = rect.getMinY(), x1 = rect.getMaxX(), y1 = rect.getMaxY();
    // Two triangles sharing the diagonal from lower left to upper right; no texture is passed, so
    // the texture coordinates stay 0.
    const eng::Vertex v[6] = {
        {x0, y0, 0, 0, c.r, c.g, c.b, c.a}, {x1, y0, 0, 0, c.r, c.g, c.b, c.a}, {x1, y1, 0, 0, c.r, c.g, c.b, c.a},
        {x0, y0, 0, 0, c.r, c.g, c.b, c.a}, {x1, y1, 0, 0, c.r, c.g, c.b, c.a}, {x0, y1, 0, 0, c.r, c.g, c.b, c.a},
    };
    r.drawTriangles(nullptr, v, 6);
}

eng::Label* HostOverlay::label(const std::string& s, float sizePx, eng::Size box, eng::Color4B color) {
    // The pool grows by one when a frame draws more texts than any before it. labels_ and boxes_
    // grow together, since one slot indexes both.
    if (nextLabel_ == labels_.size()) {
        eng::Label* made = eng::Label::createWithSystemFont(s, kCardFont, sizePx);
        labelRoot_->addChild(made);
        labels_.push_back(made);
        boxes_.emplace_back();
    }
    const size_t slot = nextLabel_++;
    eng::Label* l = labels_[slot];
    if (l->getFontSize() != sizePx) {
        // A label keeps its size for life: make a new one of the wanted size in its slot.
        eng::Label* fresh = eng::Label::createWithSystemFont(s, kCardFont, sizePx);
        labelRoot_->addChild(fresh);
        labelRoot_->removeChild(l);
        l = labels_[slot] = fresh;
        // The fresh label has no box yet; forgetting the old one makes the comparison below apply
        // it again.
        boxes_[slot] = {};
    }
    if (l->getString() != s) l->setString(s);
    // Text without a box passes a zero size, which also clears the box left by a text box that
    // used this slot earlier.
    if (box != boxes_[slot]) {
        boxes_[slot] = box;
        l->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Top);
        l->setDimensions(box.width, box.height);
    }
    if (l->getTextColor() != color) l->setTextColor(color);
    return l;
}

void HostOverlay::text(eng::Renderer& r, const std::string& s, float sizePt, float cx, float cy, eng::Color4B color,
                       float maxWidth) {
    eng::Label* l = label(s, sizePt, {}, color);
    const eng::Size size = l->getContentSize();
    // Only ever shrinks: a label 300 wide with a limit of 240 is drawn at 0.8. A limit of 0 means
    // none.
    const float scale = maxWidth > 0.f && size.width > maxWidth ? maxWidth / size.width : 1.f;
    drawAt(r, l, cx - size.width * scale * 0.5f, cy - size.height * scale * 0.5f, scale);
}

void HostOverlay::textBox(eng::Renderer& r, const std::string& s, float sizePx, const eng::Rect& box,
                          eng::Color4B color) {
    // Leaves before label() is called, so an empty box uses up no slot.
    if (box.size.width <= 0.f || box.size.height <= 0.f) return;
    drawAt(r, label(s, sizePx, box.size, color), box.getMinX(), box.getMinY(), 1.f);
}

void HostOverlay::drawAt(eng::Renderer& r, eng::Label* l, float x, float y, float scale) {
    eng::Affine at;
    at.a = at.d = scale;
    // Whole pixels keep the glyphs from blurring between two.
    at.tx = std::round(x);
    at.ty = std::round(y);
    l->draw(r, at, 255);
}

}  // namespace host
