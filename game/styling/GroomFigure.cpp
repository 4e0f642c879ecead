/*
 * Builds the groom's sprites from one table and changes his outfit by swapping textures and
 * visibility. wear() changes a single item and ignores bad numbers, while dress() builds on it to
 * set both items and fills in defaults for bad numbers. applyLookState() feeds dress() from the
 * global look entries. The folded hands depend only on the first item, so they are updated
 * whenever that item changes.
 */
#include "game/styling/GroomFigure.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "game/styling/LookState.h"

namespace {

using P = GroomPart;

// One part as the figure is built.
struct GroomPartRow {
    GroomPart part;
    const char* picture;  // at creation
    eng::Vec2 position;   // in the groom's layer before the offset, design points
    int z;                // local z-order
    bool shown;           // visible at creation
};

// The starting state matches first item 1 with no second item: item 1 has no separate hands, so
// that sprite waits hidden with picture 4.
constexpr std::array<GroomPartRow, 4> kParts = {{
    {P::Body, "MD_Face.png", {342, 863}, 2, true},
    {P::FirstItem, "MDV_Panel1_UI1.png", {358, 452}, 3, true},
    {P::SecondItem, "MDV_Panel2_UI1.png", {351, 692}, 4, false},
    {P::Hands, "MDV_Hand4.png", {358, 452}, 3, false},
}};

// The first outfit items drawn with folded hands; the others have their hands in the picture.
constexpr std::array<int, 3> kItemsWithHands = {4, 8, 10};

constexpr const char* kItemPattern = "MDV_Panel%d_UI%d.png";
constexpr const char* kHandsPattern = "MDV_Hand%d.png";

bool isItem(int n) { return n >= 1 && n <= kGroomItems; }

}  // namespace

std::string groomItemPicture(int tool, int n) { return eng::format(kItemPattern, tool, n); }

bool groomShowsHands(int firstItem) {
    return std::find(kItemsWithHands.begin(), kItemsWithHands.end(), firstItem) != kItemsWithHands.end();
}

std::string groomHandsPicture(int firstItem) { return eng::format(kHandsPattern, firstItem); }

GroomFigure GroomFigure::create(eng::Node* scene, eng::Vec2 layerPosition, float offsetX) {
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer, 0);
    layer->setPosition(layerPosition);
    return buildIn(layer, offsetX);
}

GroomFigure GroomFigure::buildIn(eng::Layer* layer, float offsetX) {
    GroomFigure f;
    f.layer_ = layer;
    for (const GroomPartRow& row : kParts) {
        // With an offset of 42, the first item and the hands both move from x 358 to 400 and stay
        // aligned.
        const eng::Vec2 at{row.position.x + offsetX, row.position.y};
        eng::Sprite* s = createSprite(layer, row.picture, at, static_cast<unsigned>(row.z));
        s->setVisible(row.shown);
        // Stored by part, so the order of the table rows doesn't matter for lookups.
        f.parts_[idx(row.part)] = s;
    }
    return f;
}

eng::Sprite* GroomFigure::item(int tool) const {
    if (tool == 1) return part(P::FirstItem);
    if (tool == 2) return part(P::SecondItem);
    return nullptr;
}

void GroomFigure::wear(int tool, int n) {
    eng::Sprite* outfit = item(tool);
    if (!outfit || !isItem(n)) return;
    outfit->setVisible(true);
    outfit->setTexture(groomItemPicture(tool, n));
    if (tool != 1) return;
    eng::Sprite* hands = part(P::Hands);
    // Set on every change, so going from item 8 to item 3 hides the hands again; the texture is
    // swapped only for items that have a hands picture.
    hands->setVisible(groomShowsHands(n));
    if (groomShowsHands(n)) hands->setTexture(groomHandsPicture(n));
}

void GroomFigure::dress(int firstItem, int secondItem) {
    wear(1, isItem(firstItem) ? firstItem : 1);
    wear(2, secondItem);
    // wear() leaves the sprite untouched for a number outside 1-10, so a second item from an
    // earlier look would stay visible without this. For example, dress(0, 0) shows first item 1
    // and hides both the second item and the hands.
    if (!isItem(secondItem)) part(P::SecondItem)->setVisible(false);
}

void GroomFigure::applyLookState() { dress(WhichMenDressTouch[1], WhichMenDressTouch[2]); }
