// Draws the host activity's banner, cards, dialogs and notices over the game each frame (desktop),
// in window pixels with y up, through the engine renderer's overlay hook.
#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {
class Label;
class Node;
class Renderer;
}  // namespace eng

namespace host {

class HostActivity;

class HostOverlay {
public:
    explicit HostOverlay(const HostActivity& activity);
    ~HostOverlay();
    HostOverlay(const HostOverlay&) = delete;
    HostOverlay& operator=(const HostOverlay&) = delete;

    // Installs itself as the renderer's overlay (and removes itself in the destructor).
    void attach(eng::Renderer& renderer);
    void draw(eng::Renderer& renderer);

private:
    void drawCards(eng::Renderer& r, eng::Size px);
    void drawNotices(eng::Renderer& r, eng::Size px);
    void fillRect(eng::Renderer& r, const eng::Rect& rect, eng::Color4B color);
    // The next label of the pool (labels are reused frame to frame in drawing order) with the
    // text, size, colour and box (0 × 0: none; its lines centred in it from the top).
    eng::Label* label(const std::string& s, float sizePx, eng::Size box, eng::Color4B color);
    // One line centred at (cx, cy), shrunk to maxWidth when wider (0 = any width).
    void text(eng::Renderer& r, const std::string& s, float sizePt, float cx, float cy, eng::Color4B color,
              float maxWidth = 0.f);
    // Lines wrapped in the box; what does not fit below it is cut.
    void textBox(eng::Renderer& r, const std::string& s, float sizePx, const eng::Rect& box, eng::Color4B color);
    // Draws the label with its lower left corner at (x, y), scaled.
    void drawAt(eng::Renderer& r, eng::Label* l, float x, float y, float scale);

    const HostActivity& activity_;
    eng::Renderer* renderer_ = nullptr;  // attached to, not owned
    eng::Node* labelRoot_ = nullptr;     // owns the labels (kept out of the orphan pool)
    std::vector<eng::Label*> labels_;    // pool, children of labelRoot_
    std::vector<eng::Size> boxes_;       // each pooled label's box, 0 × 0 for none
    size_t nextLabel_ = 0;               // labels used this frame
};

}  // namespace host
