#include "game/app/StarPanel.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/SharedFunctions.h"

namespace {

constexpr const char* kFont = "ARLRDBD.ttf";
constexpr float kCountSizePt = 60.f;
constexpr eng::Vec2 kCountAt{175, 56};
constexpr int kCountZ = 100;
// A wider count is shrunk to this width, in points.
constexpr float kCountMaxWidthPt = 160.f;

}  // namespace

StarPanel createStarPanel(eng::Node* parent, eng::Vec2 at, int z, int stars) {
    StarPanel p;
    p.panel = createSprite(parent, "StarPanel.png", at, static_cast<unsigned>(z));
    p.count = eng::Label::createWithTTF("", kFont, kCountSizePt);
    p.count->enableBold();
    p.panel->addChild(p.count, kCountZ);
    p.count->setPosition(kCountAt);
    showStarCount(p.count, stars);
    return p;
}

void showStarCount(eng::Label* label, int stars) {
    // Its width, and so its scale, follows the text: refit only when the count changed.
    const std::string text = eng::format("%d", stars);
    if (text == label->getString()) return;
    label->setString(text);
    const float width = label->getContentSize().width;
    label->setScale(width > kCountMaxWidthPt ? kCountMaxWidthPt / width : 1.f);
}
