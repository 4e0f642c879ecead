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
    // Text centred at (cx, cy), shrunk to maxWidth when wider (0 = any width); labels are reused
    // frame to frame in drawing order.
    void text(eng::Renderer& r, const std::string& s, float sizePt, float cx, float cy, eng::Color4B color,
              float maxWidth = 0.f);

    const HostActivity& activity_;
    eng::Renderer* renderer_ = nullptr;  // attached to, not owned
    eng::Node* labelRoot_ = nullptr;     // owns the labels (kept out of the orphan pool)
    std::vector<eng::Label*> labels_;    // pool, children of labelRoot_
    size_t nextLabel_ = 0;               // labels used this frame
};

}  // namespace host
