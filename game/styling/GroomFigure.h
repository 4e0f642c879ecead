// The groom as a stack of four sprites: head and body, the first outfit item (tool 1, which with
// some items brings folded hands), the second outfit item (tool 2) and the hands. The dress-up,
// the photo shoot and the competition build the same figure; the competition stands its parts a
// little further right, so the builder takes a horizontal offset for every part.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/Types.h"
#include "game/app/Indexing.h"

namespace eng {
class Layer;
class Node;
class Sprite;
}  // namespace eng

// One sprite of the groom.
enum class GroomPart { Body, FirstItem, SecondItem, Hands, Count };

// The groom's tools: 1 the first outfit item, 2 the second.
inline constexpr int kGroomTools = 2;
// Items of each groom tool are numbered 1 to this.
inline constexpr int kGroomItems = 10;
// The competition's groom stands his parts this much further right than the dress-up's.
inline constexpr float kCompetitionGroomOffsetX = 42.f;

// The picture of item n of groom tool t ("MDV_Panel1_UI8.png"): item icon and outfit alike.
std::string groomItemPicture(int tool, int n);
// Whether the first outfit item n shows the folded hands (items 4, 8 and 10).
bool groomShowsHands(int firstItem);
// The hands' picture of first outfit item n ("MDV_Hand8.png").
std::string groomHandsPicture(int firstItem);

class GroomFigure {
public:
    // No figure yet (a scene fills it in when it builds its groom).
    GroomFigure() = default;

    // A new plain layer at `layerPosition` in `scene` at z 0, holding the four parts with
    // their x moved by `offsetX` design points.
    static GroomFigure create(eng::Node* scene, eng::Vec2 layerPosition, float offsetX = 0.f);
    // The four parts added to an existing layer, x moved by `offsetX` design points.
    static GroomFigure buildIn(eng::Layer* layer, float offsetX = 0.f);

    // The layer holding the parts (owned by its scene).
    eng::Layer* layer() const { return layer_; }
    // The sprite of a part.
    eng::Sprite* part(GroomPart p) const { return at(parts_, p); }

    // Dresses the figure in exactly these first and second outfit items; 0 (or anything outside
    // 1-10) means not chosen: the first item shows its picture 1, the second is hidden.
    void dress(int firstItem, int secondItem);
    // Dresses the figure in the look state's groom entries 1 and 2.
    void applyLookState();
    // Shows item n of tool t (hands by the hands rule for tool 1); items outside 1-10 and
    // tools outside 1-2 leave the figure as it is. The look state is not touched.
    void wear(int tool, int n);
    // The outfit sprite of tool t (1 first item, 2 second), nullptr for any other tool.
    eng::Sprite* item(int tool) const;

private:
    eng::Layer* layer_ = nullptr;                              // owned by the scene
    std::array<eng::Sprite*, idx(GroomPart::Count)> parts_{};  // by GroomPart
};
