#include "host/HostOverlay.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "host/HostActivity.h"

namespace host {

namespace {

constexpr const char* kFont = "arial";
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

eng::Rect inset(const eng::Rect& r, float d) {
    return eng::Rect(r.origin.x + d, r.origin.y + d, r.size.width - 2 * d, r.size.height - 2 * d);
}

}  // namespace

HostOverlay::HostOverlay(const HostActivity& activity) : activity_(activity) {
    labelRoot_ = eng::Node::create();
    eng::Director::get().releaseOrphan(labelRoot_);
}

HostOverlay::~HostOverlay() {
    if (renderer_) renderer_->setOverlay(nullptr, nullptr);
    delete labelRoot_;
}

void HostOverlay::attach(eng::Renderer& renderer) {
    renderer_ = &renderer;
    renderer.setOverlay([](eng::Renderer& r, void* self) { static_cast<HostOverlay*>(self)->draw(r); }, this);
}

void HostOverlay::draw(eng::Renderer& r) {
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
    const Card& card = activity_.cards().back();
    const CardLayout l = layoutCard(card, px);
    fillRect(r, eng::Rect(0, 0, px.width, px.height), kVeil);
    fillRect(r, l.panel, kPanelEdge);
    fillRect(r, inset(l.panel, 4.f), kPanel);
    const float unit = l.panel.size.height;
    const float room = l.panel.size.width - 24.f;
    text(r, card.title, unit * 0.09f, l.panel.getMidX(), l.panel.getMaxY() - unit * 0.14f, kInk, room);
    text(r, card.text, unit * 0.06f, l.panel.getMidX(), l.panel.getMaxY() - unit * 0.32f, kInk, room);
    if (card.kind == CardKind::RewardedVideo) {
        const float done = std::min(1.f, card.ageSec / kVideoLengthSec);
        const eng::Rect bar(l.panel.getMinX() + 30, l.panel.getMidY() - 10, l.panel.size.width - 60, 20);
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
    float top = px.height - 12.f;
    const float h = std::max(36.f, px.height * 0.045f);
    for (const Notice& n : activity_.notices()) {
        const eng::Rect box(px.width * 0.04f, top - h, px.width * 0.92f, h);
        fillRect(r, box, kNotice);
        text(r, n.text, h * 0.42f, box.getMidX(), box.getMidY(), kWhite, box.size.width - 16.f);
        top -= h + 8.f;
    }
}

void HostOverlay::fillRect(eng::Renderer& r, const eng::Rect& rect, eng::Color4B c) {
    const float x0 = rect.getMinX(), y0 = rect.getMinY(), x1 = rect.getMaxX(), y1 = rect.getMaxY();
    const eng::Vertex v[6] = {
        {x0, y0, 0, 0, c.r, c.g, c.b, c.a}, {x1, y0, 0, 0, c.r, c.g, c.b, c.a}, {x1, y1, 0, 0, c.r, c.g, c.b, c.a},
        {x0, y0, 0, 0, c.r, c.g, c.b, c.a}, {x1, y1, 0, 0, c.r, c.g, c.b, c.a}, {x0, y1, 0, 0, c.r, c.g, c.b, c.a},
    };
    r.drawTriangles(nullptr, v, 6);
}

void HostOverlay::text(eng::Renderer& r, const std::string& s, float sizePt, float cx, float cy, eng::Color4B color,
                       float maxWidth) {
    if (nextLabel_ == labels_.size()) {
        eng::Label* label = eng::Label::createWithSystemFont(s, kFont, sizePt);
        labelRoot_->addChild(label);
        labels_.push_back(label);
    }
    eng::Label* label = labels_[nextLabel_++];
    if (label->getString() != s) label->setString(s);
    if (label->getFontSize() != sizePt) {
        // A label keeps its size for life: make a new one of the wanted size in its slot.
        eng::Label* fresh = eng::Label::createWithSystemFont(s, kFont, sizePt);
        labelRoot_->addChild(fresh);
        labelRoot_->removeChild(label);
        label = labels_[nextLabel_ - 1] = fresh;
    }
    if (label->getTextColor() != color) label->setTextColor(color);
    const eng::Size size = label->getContentSize();
    const float scale = maxWidth > 0.f && size.width > maxWidth ? maxWidth / size.width : 1.f;
    eng::Affine at;
    at.a = at.d = scale;
    at.tx = std::round(cx - size.width * scale * 0.5f);
    at.ty = std::round(cy - size.height * scale * 0.5f);
    label->draw(r, at, 255);
}

}  // namespace host
