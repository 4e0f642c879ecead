#include "game/styling/DesignCycleScene.h"

#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"

namespace {

// A piece's tag once its tool has changed it.
constexpr int kChangedTag = 2;
constexpr uint8_t kShown = 255;
// A tool at or below this scale is on its way out and does not answer.
constexpr float kToolReactScale = 0.5f;

}  // namespace

DesignCycleScene::DesignCycleScene(const StylingConfig& styling, const PieceConfig& pieces, int* designs,
                                   const char* className)
    : StylingScene(styling, className), cfg_(pieces), designs_(designs ? designs : ownDesigns_.data()) {
    assert(pieces.pieces.size() == pieces_.size() && styling.tools.size() == pieces_.size() && "a piece a tool");
}

void DesignCycleScene::createTools(eng::Node* parent, int z) {
    createToolIcons(parent, z);
    toolMark_ = createInUseMark(parent, z + 1);
    // The frame follows its tool as the tap's bounce grows and shrinks it.
    schedule([this](float) { placeMark(toolMark_, selectedPiece_ >= 1 ? toolIcon(selectedPiece_) : nullptr); }, 0.f,
             "followMark");
}

void DesignCycleScene::createPieces(eng::Node* parent) {
    for (int k = 1; k <= static_cast<int>(pieces_.size()); ++k) {
        const PieceRow& row = numbered(cfg_.pieces, k);
        eng::Sprite* p = createSprite(parent, eng::format(cfg_.picture, k, cfg_.firstDesign), row.position, row.z);
        p->setOpacity(cfg_.firstOpacity);
        numbered(pieces_, k) = p;
    }
}

bool DesignCycleScene::touchTools() {
    for (int t = 1; t <= toolCount(); ++t) {
        eng::Sprite* icon = toolIcon(t);
        if (!touches(icon) || icon->getNumberOfRunningActions() > 0 || icon->getScaleX() <= kToolReactScale ||
            icon->getOpacity() != kShown) {
            continue;
        }
        TapItem();
        if (unlockByVideo(getToolNo(t, 0))) return false;
        selectedPiece_ = t;
        TapEffect(icon);
        showNextDesign(t);
        markToolDone(t);
        return true;
    }
    return true;
}

void DesignCycleScene::showNextDesign(int k) {
    eng::Sprite* p = piece(k);
    p->setOpacity(kShown);
    p->setTag(kChangedTag);
    int& shown = designs_[idx(k)];
    shown = nextDesign(shown);
    p->setTexture(eng::format(cfg_.picture, k, shown));
    // The burst belongs to the scene, above the panels, wherever the piece's parent sits.
    setParticle(this, convertToNodeSpace(p->getParent()->convertToWorldSpace(p->getPosition())), false);
}
