// A styling scene without an item panel whose tools each stand for one piece (the hair garland,
// the hand and leg ornaments): a tap on a tool shows its piece's next design, 1 to 10 and round
// again, with the small burst at the piece; once every piece has been changed the scene
// celebrates.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/app/Indexing.h"
#include "game/styling/StylingScene.h"

// One piece: where it sits in its parent (portrait design points) and its z-order there.
struct PieceRow {
    eng::Vec2 position;
    int z;
};

// What a design-cycling scene declares beside its StylingConfig.
struct PieceConfig {
    const char* picture;               // piece k with design d ("G_Panel%d_UI%d.png")
    std::span<const PieceRow> pieces;  // piece 1 first, one a tool
    int firstDesign = 1;               // the design a piece shows before its first tap
    uint8_t firstOpacity = 255;        // 0: the piece shows only once its tool is tapped
};

class DesignCycleScene : public StylingScene {
public:
    // The piece k, from 1.
    eng::Sprite* piece(int k) const { return numbered(pieces_, k); }
    // The design piece k showed after its last tap, 0 before the first.
    int design(int k) const { return designs_[idx(k)]; }
    // The design after `shown`: 1 to 10, then 1 again (0, nothing shown yet, also leads to 1).
    static int nextDesign(int shown) { return shown % kDesigns + 1; }
    // The tool tapped last (its piece the one changed last), 0 before the first tap.
    int selectedPiece() const { return selectedPiece_; }
    // The frame on the tool tapped last.
    const eng::Sprite* toolMark() const { return toolMark_; }

    static constexpr int kDesigns = 10;  // designs of every piece

protected:
    // designs: the counters by piece number 1 to 4 (element 0 unused) that outlive the scene;
    // nullptr for counters of the scene's own that start over at every visit.
    DesignCycleScene(const StylingConfig& styling, const PieceConfig& pieces, int* designs, const char* className);

    // The tool icons in parent at z, and the frame that marks the one tapped last.
    void createTools(eng::Node* parent, int z);
    // The pieces in parent at their places.
    void createPieces(eng::Node* parent);
    bool touchTools() override;

private:
    void showNextDesign(int k);

    PieceConfig cfg_;                       // the scene's pieces
    std::array<int, 5> ownDesigns_{};       // by piece number: the counters of a scene that starts over
    int* designs_;                          // by piece number: the counters in use
    std::array<eng::Sprite*, 4> pieces_{};  // by piece, through piece
    int selectedPiece_ = 0;                 // the tool tapped last, 0 before the first tap
    eng::Sprite* toolMark_ = nullptr;       // frames the tool tapped last
};
