#include "game/styling/BrideFigure.h"

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"

namespace {

using P = BridePart;
using C = BrideCategory;

// One part of a figure as the scene builds it.
struct PartRow {
    BridePart part;
    const char* picture;  // at creation
    eng::Vec2 position;   // in the figure's layer, design points
    int z;                // local z-order
    bool shown;           // visible at creation
};

constexpr PartRow kShoulders = {P::Shoulders, "SV_Character1.png", {337, 262}, 1, true};

// The face parts in creation order; parts of equal z draw later above earlier.
constexpr std::array<PartRow, 14> kFaceParts = {{
    {P::Face, "SV_Character2.png", {341, 628}, 1, true},
    {P::Eyeballs, "MV_EyeballUsed0.png", {341, 625}, 1, true},
    {P::HairBack, "MV_HairBack3.png", {349, 603}, 1, false},
    {P::FaceOverlay, "SV_Character5.png", {340, 655}, 1, true},
    {P::EyeShadow, "MV_EyeShadow6.png", {341, 638}, 1, false},
    {P::EyeLash, "MV_EyeLash0.png", {341, 641}, 1, true},
    {P::Lips, "MV_Lips0.png", {342, 490}, 1, true},
    {P::Blush, "MV_Blush7.png", {341, 532}, 1, false},
    {P::Earrings, "MV_Earing1.png", {341, 501}, 3, false},
    {P::Necklace, "MV_Necklace1.png", {342, 225}, 2, false},
    {P::LongNecklace, "MV_LongNecklace1.png", {347, 128}, 2, false},
    {P::NoseRing, "MV_Nosering1.png", {369, 530}, 2, false},
    {P::Bindi, "MV_Bindi1.png", {340, 704}, 2, false},
    {P::Hair, "MV_Hair0.png", {350, 603}, 2, true},
}};

// In the head layer the necklace sits 10 points left and 5 higher, to meet the body's neckline.
constexpr eng::Vec2 kHeadNecklace{332, 230};

// The full figure's own parts in creation order; the hands' x is the scene's.
constexpr std::array<PartRow, 6> kBodyParts = {{
    {P::Body, "DV_body.png", {367, 799}, 2, true},
    {P::Hands, "DV_hand.png", {367, 615}, 4, true},
    {P::Dress, "DV_Dress1.png", {371, 484}, 3, true},
    {P::WaistBelt, "DV_Kamarbandh1.png", {367, 623}, 3, false},
    {P::DressTop, "DV_DressUpper3.png", {371, 487}, 4, false},
    {P::Armlet, "DV_BajuBandh1.png", {281, 723}, 4, false},
}};

// The head layer: the face parts shrunk onto the body.
constexpr eng::Vec2 kHeadPosition{-8, 350};
constexpr float kHeadScaleX = 0.25f, kHeadScaleY = 0.27f;
constexpr int kHeadZ = 3;
// The head layer shrinks about the middle of the tall design frame in every window shape: its
// position and the face parts are laid out for that frame, and shrinking about a wide window's
// middle would set the face 96 points right of the neck and 93 points down on the chest.
constexpr eng::Size kHeadFrame{kDesignShortSide, kDesignLongSide};
// The bust's character layer stands this far right in the makeup studio.
constexpr float kBustX = 50.f;

// The item that brings the hair back and the dress top.
constexpr int kLongHairItem = 3;
constexpr int kTopDressItem = 3;
constexpr const char* kTopChosen = "DV_DressUpper%d.png";
constexpr const char* kTopRebuilt = "DV_DressUp%d.png";

// A look-state category: its part and its picture pattern.
struct CategoryRow {
    BrideCategory category;
    BridePart part;
    const char* pattern;
};

constexpr std::array<CategoryRow, 14> kCategories = {{
    {C::Dress, P::Dress, "DV_Dress%d.png"},
    {C::Hair, P::Hair, "MV_Hair%d.png"},
    {C::Blush, P::Blush, "MV_Blush%d.png"},
    {C::EyeShadow, P::EyeShadow, "MV_EyeShadow%d.png"},
    {C::EyeLash, P::EyeLash, "MV_EyeLash%d.png"},
    {C::Lipstick, P::Lips, "MV_Lips%d.png"},
    {C::EyeBall, P::Eyeballs, "MV_EyeballUsed%d.png"},
    {C::Earring, P::Earrings, "MV_Earing%d.png"},
    {C::Necklace, P::Necklace, "MV_Necklace%d.png"},
    {C::LongNecklace, P::LongNecklace, "MV_LongNecklace%d.png"},
    {C::NoseRing, P::NoseRing, "MV_Nosering%d.png"},
    {C::Bindi, P::Bindi, "MV_Bindi%d.png"},
    {C::BajuBandh, P::Armlet, "DV_BajuBandh%d.png"},
    {C::KamarBandh, P::WaistBelt, "DV_Kamarbandh%d.png"},
}};

// The orders in which a rebuilt figure puts the look state on.
constexpr std::array<BrideCategory, 11> kBustOrder = {C::Necklace, C::LongNecklace, C::Earring, C::NoseRing,
                                                      C::Bindi,    C::Hair,         C::EyeBall, C::Blush,
                                                      C::EyeLash,  C::EyeShadow,    C::Lipstick};
constexpr std::array<BrideCategory, 14> kFullOrder = {
    C::KamarBandh, C::BajuBandh, C::Dress,   C::Necklace, C::LongNecklace, C::Earring,   C::NoseRing,
    C::Bindi,      C::Hair,      C::EyeBall, C::Blush,    C::EyeLash,      C::EyeShadow, C::Lipstick};

const CategoryRow& rowOf(BrideCategory category) {
    for (const CategoryRow& row : kCategories) {
        if (row.category == category) return row;
    }
    return kCategories[0];  // every category has a row; unreachable
}

eng::Sprite* makePart(eng::Node* parent, const PartRow& row, eng::Vec2 position) {
    eng::Sprite* s = createSprite(parent, row.picture, position, static_cast<unsigned>(row.z));
    s->setVisible(row.shown);
    return s;
}

bool isItem(int n) { return n >= 1 && n <= kItemsPerCategory; }

}  // namespace

const char* categoryPattern(BrideCategory category) { return rowOf(category).pattern; }

void BrideFigure::buildFaceParts(eng::Node* parent, bool inHeadLayer) {
    for (const PartRow& row : kFaceParts) {
        const bool moved = inHeadLayer && row.part == P::Necklace;
        at(parts_, row.part) = makePart(parent, row, moved ? kHeadNecklace : row.position);
    }
}

BrideFigure BrideFigure::bust(eng::Node* scene) {
    BrideFigure f;
    f.layer_ = eng::Layer::create();
    scene->addChild(f.layer_);
    f.layer_->setPositionX(kBustX);
    at(f.parts_, P::Shoulders) = makePart(f.layer_, kShoulders, kShoulders.position);
    f.buildFaceParts(f.layer_, false);
    return f;
}

BrideFigure BrideFigure::full(eng::Node* scene, FullOptions options) {
    BrideFigure f;
    f.layer_ = eng::Layer::create();
    scene->addChild(f.layer_);
    f.layer_->setPosition(options.layerPosition);
    for (const PartRow& row : kBodyParts) {
        const eng::Vec2 at = row.part == P::Hands ? eng::Vec2(options.handsX, row.position.y) : row.position;
        f.parts_[idx(row.part)] = makePart(f.layer_, row, at);
    }
    f.head_ = eng::Layer::create();
    f.layer_->addChild(f.head_, kHeadZ);
    f.head_->setContentSize(kHeadFrame);
    f.head_->setPosition(kHeadPosition);
    f.head_->setScale(kHeadScaleX, kHeadScaleY);
    f.buildFaceParts(f.head_, true);
    return f;
}

void BrideFigure::wear(BrideCategory category, int n, DressTopPicture top) {
    const CategoryRow& row = rowOf(category);
    eng::Sprite* sprite = part(row.part);
    if (!sprite || !isItem(n)) return;
    sprite->setVisible(true);
    sprite->setTexture(eng::format(row.pattern, n));
    if (category == C::Hair && n == kLongHairItem) part(P::HairBack)->setVisible(true);
    if (category == C::Dress && n == kTopDressItem) {
        eng::Sprite* dressTop = part(P::DressTop);
        dressTop->setVisible(true);
        dressTop->setTexture(eng::format(top == DressTopPicture::Chosen ? kTopChosen : kTopRebuilt, n));
    }
}

void BrideFigure::select(BrideCategory category, int n) {
    if (!isItem(n)) return;
    wear(category, n, DressTopPicture::Chosen);
    lookEntry(category) = n;
    if (category == C::Hair) part(P::HairBack)->setVisible(n == kLongHairItem);
    if (category == C::Dress && part(P::DressTop)) part(P::DressTop)->setVisible(n == kTopDressItem);
}

std::span<const BrideCategory> BrideFigure::lookOrder() const {
    if (isFull()) return kFullOrder;
    return kBustOrder;
}

void BrideFigure::applyLookState(const std::function<void(BrideCategory, int)>& onWorn) {
    for (BrideCategory category : lookOrder()) {
        const int n = lookEntry(category);
        if (!isItem(n)) continue;
        wear(category, n, DressTopPicture::Rebuilt);
        if (onWorn) onWorn(category, n);
    }
}
