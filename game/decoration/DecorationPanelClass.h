// The panel that slides up from the bottom of the living room for one decoration slot: the five
// variants of the slot's piece with their price, previewed in the room by a touch on the picture,
// bought by a touch on the price and chosen among those owned. Closing it keeps the chosen owned
// variant and undoes a preview of one that was not bought.
#pragma once

#include <array>

#include "game/app/Indexing.h"
#include "game/app/SceneFrame.h"
#include "game/decoration/DecorationSlots.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class LivingRoomDecoration;

class DecorationPanelClass : public SceneFrame {
public:
    // A panel for the slot, built; the room adds it (z-order 100).
    static DecorationPanelClass* create(int slot);
    bool initForSlot(int slot);
    bool onTouchesBegan(eng::Touch* touch) override;
    void onTouchesEnded(eng::Touch* touch) override;

    // Every owned variant's label reads "OWN", then the variant's "USE" when it is owned.
    void setLabelText(int variant);
    // Chooses the variant: its box highlighted, stored as placed and shown in the room.
    void callSubThumbItm(int variant);

    int slot() const { return slot_; }
    int selected() const { return selected_; }
    eng::Sprite* bottomPanel() const { return panel_; }
    eng::Sprite* doneButton() const { return done_; }
    eng::Sprite* box(int v) const { return boxes_.at(idx(v)); }
    eng::Sprite* picture(int v) const { return pictures_.at(idx(v)); }
    eng::Label* priceLabel(int v) const { return labels_.at(idx(v)); }
    eng::Sprite* starIcon(int v) const { return stars_.at(idx(v)); }

protected:
    DecorationPanelClass() : SceneFrame(FrameKind::B, Swallow::Yes, "DecorationPanelClass") {}

private:
    void createView();
    void createVariant(int v);
    void SubPanelOpen();
    void touchBox(int v, float panelY);
    void buy(int v);
    void chooseOwned(int v);
    void showChosen(int v);
    void markShown(int shown);
    void undoPreview();
    void close(bool done);
    bool atRest() const;
    LivingRoomDecoration* room() const;

    int slot_ = 0;                                        // the decoration slot, 0-9
    int selected_ = -1;                                   // variant shown in the room, -1 none
    int inUse_ = -1;                                      // owned variant placed in the room, -1 none
    eng::Sprite* panel_ = nullptr;                        // the sliding bottom panel
    eng::Sprite* done_ = nullptr;                         // child of the panel
    std::array<eng::Sprite*, kDecoVariants> boxes_{};     // children of the panel
    std::array<eng::Sprite*, kDecoVariants> pictures_{};  // children of the panel
    std::array<eng::Label*, kDecoVariants> labels_{};     // price / OWN / USE, children of the boxes
    std::array<eng::Sprite*, kDecoVariants> stars_{};     // spinning price stars, children of the boxes
    bool onBox_ = false;                                  // the current touch began on a box
    bool closing_ = false;                                // a closing has begun: nothing more is chosen
};
