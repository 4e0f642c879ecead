// The bride as a stack of sprites, one picture per part, in two forms: the bust (makeup studio)
// and the full figure with the bust's face parts in a shrunk head layer (dress-up, photo shoot,
// competition). Every scene builds the figure with its default pictures and then puts the look
// state on, so a look chosen in one scene shows in all later ones.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/Types.h"
#include "game/app/Indexing.h"
#include "game/styling/LookState.h"

namespace eng {
class Layer;
class Node;
class Sprite;
}  // namespace eng

// One sprite of the figure. The bust's face parts exist in the full figure too, in its head layer.
enum class BridePart {
    Shoulders,
    Face,
    Eyeballs,
    HairBack,
    FaceOverlay,
    EyeShadow,
    EyeLash,
    Lips,
    Blush,
    Earrings,
    Necklace,
    LongNecklace,
    NoseRing,
    Bindi,
    Hair,
    Body,
    Hands,
    Dress,
    WaistBelt,
    DressTop,
    Armlet,
    Count
};

// The dress top has two pictures of dress 3: one when the player picks it, one when a scene rebuilds it.
enum class DressTopPicture { Chosen, Rebuilt };

// Items of every category are numbered 1 to this.
inline constexpr int kItemsPerCategory = 10;

// The picture of item n of a category ("MV_Hair3.png" for hair 3).
const char* categoryPattern(BrideCategory category);

class BrideFigure {
public:
    // No figure yet (a scene fills it in when it builds its bride).
    BrideFigure() = default;
    // What differs between the scenes that show the full figure.
    struct FullOptions {
        eng::Vec2 layerPosition;  // the body layer in its scene, design points
        float handsX = 367.f;     // the hands: 367 in the dress-up, 368 in the photo shoot and competition
    };

    // The bust: a plain layer at x 50 in `scene` with the shoulders and the face parts.
    static BrideFigure bust(eng::Node* scene);
    // The full figure: a body layer in `scene` with body, hands, dress, jewellery and the head layer.
    static BrideFigure full(eng::Node* scene, FullOptions options);

    // The character layer (bust) or the body layer (full figure).
    eng::Layer* layer() const { return layer_; }
    // The shrunk layer holding the face parts (full figure only, else nullptr).
    eng::Layer* headLayer() const { return head_; }
    // The sprite of a part, nullptr for a part this form lacks.
    eng::Sprite* part(BridePart p) const { return at(parts_, p); }
    bool isFull() const { return head_ != nullptr; }

    // The categories in the order this form puts them on (the competition dresses its opponent in it).
    std::span<const BrideCategory> lookOrder() const;
    // Puts the look state on in the form's fixed order; onWorn hears every category worn with its item.
    void applyLookState(const std::function<void(BrideCategory, int)>& onWorn = {});
    // The player chose item n: shows it and remembers it in the look state. Hair 3 brings the hair
    // back, any other hair hides it; dress 3 brings the dress top, any other dress hides it.
    void select(BrideCategory category, int n);
    // Shows item n of a category without touching the look state (rebuilt looks, the opponent).
    // Items outside 1-10 leave the part as it is.
    void wear(BrideCategory category, int n, DressTopPicture top);

private:
    void buildFaceParts(eng::Node* parent, bool inHeadLayer);

    eng::Layer* layer_ = nullptr;                              // character or body layer, owned by the scene
    eng::Layer* head_ = nullptr;                               // full figure's head layer, owned by layer_
    std::array<eng::Sprite*, idx(BridePart::Count)> parts_{};  // by BridePart
};
