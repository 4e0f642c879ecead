#include "host/CardText.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/Label.h"

namespace host {

namespace {

// Each smaller size tried is this share of the one before.
constexpr float kShrinkStep = 0.9f;
// The layouts measured lately: a card is laid out every frame and at every touch.
constexpr size_t kMeasuredKept = 64;

}  // namespace

float wrappedHeight(const std::string& text, float sizePx, float widthPx) {
    static std::map<std::tuple<std::string, float, float>, float> measured;
    const auto key = std::make_tuple(text, sizePx, widthPx);
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    eng::Label* label = eng::Label::createWithSystemFont(text, kCardFont, sizePx);
    label->setDimensions(widthPx, 0.f);
    const float height = label->getContentSize().height;
    delete label;
    if (measured.size() >= kMeasuredKept) measured.clear();
    measured.emplace(key, height);
    return height;
}

FittedText fitText(const std::string& text, float sizePx, float minSizePx, float widthPx, float maxHeightPx) {
    float size = std::max(sizePx, minSizePx);
    float height = wrappedHeight(text, size, widthPx);
    while (height > maxHeightPx && size > minSizePx) {
        size = std::max(minSizePx, size * kShrinkStep);
        height = wrappedHeight(text, size, widthPx);
    }
    return {size, std::min(height, maxHeightPx)};
}

}  // namespace host
