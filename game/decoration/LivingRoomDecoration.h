// The living room the player furnishes with stars: a room wider than the screen that pans
// sideways, ten decoration slots that open the decoration panel (a plus marker while a slot is
// not bought, the piece itself afterwards), and buttons to the kitchen, to the room photo and
// back to the activity map.
#pragma once

#include <array>
#include <optional>

#include "game/app/Indexing.h"
#include "game/app/SceneFrame.h"
#include "game/decoration/DecorationSlots.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng

class LivingRoomDecoration : public SceneFrame {
public:
    // The three second markers: for the twin of the hanging piece, the sofa's far end, the far side table.
    static constexpr int kExtraMarkers = 3;
    // How far the room pans each way from its centre, in points.
    static constexpr float kPanLimitPt = 790.f;
    // A marker's tag while it answers touches: its slot is not bought.
    static constexpr int kMarkerAnswersTag = 1;
    // The part of the room a marker's pan brings into view.
    enum class Pan { LeftEnd, Left, Centre, Right, RightEnd };

    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;
    void onTouchesMoved(eng::Touch* touch) override;
    void onTouchesEnded(eng::Touch* touch) override;

    // Shows the variant of the slot in the room with its sparkle; -1 hides the piece.
    void DecorationItemChange(int slot, int variant);
    // Shows the variant's picture on the slot's piece (and its twin or reflection) without a sparkle.
    void showItemPicture(int slot, int variant);
    // Hides the piece of the slot (a preview undone with nothing bought).
    void hideItem(int slot);
    // Fades the markers, hides the kitchen and photo buttons and slides the panel for the slot up.
    void decorationPanelOpen(int slot);
    // Brings the markers and buttons back as the store now says, and pops the slot's piece.
    void decorationPanelClose(int slot);
    // Pans the room in 0.3 s to show the part of it the opened marker stands in.
    void moveLayer(Pan pan);
    // How far the room pans each way in this window: less than kPanLimitPt beside a landscape
    // window's portrait stage, whose bands show more of the room.
    float panLimitPt() const;

    eng::Node* roomLayer() const { return room_; }
    eng::Sprite* background() const { return background_; }
    eng::Sprite* item(int slot) const { return pieces_.items.at(idx(slot)); }
    eng::Sprite* twin() const { return pieces_.twin; }
    eng::Sprite* reflection() const { return reflection_; }
    eng::Sprite* plusMarker(int slot) const { return plus_.at(idx(slot)); }
    eng::Sprite* extraMarker(int n) const { return extra_.at(idx(n)); }
    eng::Sprite* starPanel() const { return starPanel_; }
    eng::Label* starLabel() const { return starLabel_; }
    eng::Sprite* menuButton() const { return menu_; }
    eng::Sprite* cookingButton() const { return cooking_; }
    eng::Sprite* photoButton() const { return photo_; }
    eng::Sprite* hintHand() const { return hand_; }

protected:
    // The dump and the scripts know the scene by the name the design gave it.
    LivingRoomDecoration() : SceneFrame(FrameKind::B, Swallow::No, "LeavingRoomDecoration") {}

private:
    void createStarDisplay();
    void refreshStars();
    void createMarkers();
    void createButtons();
    void burstAround(int slot);
    bool pressButton();
    void tapRoom();
    bool openMarker();
    bool openPiece();
    void restoreMarker(eng::Sprite* marker, int slot, float delaySec);

    eng::Sprite* starPanel_ = nullptr;                 // the balance panel
    eng::Label* starLabel_ = nullptr;                  // the balance, refreshed every 0.1 s
    eng::Node* room_ = nullptr;                        // everything that pans
    eng::Sprite* background_ = nullptr;                // its busy action shuts out touches
    RoomPieces pieces_;                                // the ten pieces and the twin
    eng::Sprite* reflection_ = nullptr;                // the floor's mirror image, child of the floor
    std::array<eng::Sprite*, kDecoSlots> plus_{};      // one plus marker per slot
    std::array<eng::Sprite*, kExtraMarkers> extra_{};  // second markers of slots 4, 2, 9
    std::array<eng::Sprite*, 2> sideAreas_{};          // touch areas beside the side tables
    eng::Sprite* menu_ = nullptr;                      // to the activity map; the busy gate
    eng::Sprite* cooking_ = nullptr;                   // to the kitchen
    eng::Sprite* hand_ = nullptr;                      // the hint on the kitchen button
    eng::Sprite* photo_ = nullptr;                     // opens the room photo
    std::optional<eng::Vec2> tapStart_;                // design points; empty once the touch is a drag
    float lastTouchX_ = 0.f;                           // design x of the previous touch phase
};
