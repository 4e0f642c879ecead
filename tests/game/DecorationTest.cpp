// The living room, its decoration panel and the room photo, driven headless by touches on the
// virtual clock.
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/app/DisplayFit.h"
#include "game/app/NotEnoughCoinPopup.h"
#include "game/decoration/DecorationPanelClass.h"
#include "game/decoration/LivingRoomDecoration.h"
#include "game/decoration/RoomView.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// The first child of the node that is a T, or null.
template <typename T>
T* childOf(const eng::Node* parent) {
    // Only direct children are searched, in the order the parent holds them. The tests read null
    // as "not open", so a panel or view moved deeper into the tree would look closed to them.
    for (eng::Node* child : parent->getChildren()) {
        if (auto* t = dynamic_cast<T*>(child)) return t;
    }
    return nullptr;
}

// Taken from the box worldBox gives, not from the node's own position, which lies in its parent's
// space and depends on the anchor.
eng::Vec2 worldMiddle(const eng::Node* n) {
    const eng::Rect b = worldBox(n);
    return {b.getMidX(), b.getMidY()};
}

// Fixture for the room tests. The panel and the photo view are looked up afresh on each call, so
// both helpers turn null once the node has left the room. Keep no pointer to either across a wait
// that may close it, and check for null before a helper that goes through panel().
class RoomTest : public GameSession {
protected:
    // A new install (with the setup lines written first), in the room past its deaf first second.
    void enterRoom(const std::string& setup = "", host::Options opts = {}) {
        // The order matters: the settings are written on the main screen, before the room is built
        // from them. The launch starts from a fresh install, so a test may call this in a loop
        // without one case leaking into the next.
        launchFresh(opts);
        ASSERT_TRUE(waitFor("MainScreen"));
        if (!setup.empty()) ok(setup);
        enter(SCENE_ROOM_DECORATION);
        // Touches in the first second are ignored; the 0.05 s on top puts the next one just past
        // it.
        waitSec(1.05);
    }
    LivingRoomDecoration* room() const { return screen<LivingRoomDecoration>(); }
    DecorationPanelClass* panel() const { return childOf<DecorationPanelClass>(room()); }
    RoomView* photo() const { return childOf<RoomView>(room()); }
    void tapNode(const eng::Node* n) {
        const eng::Vec2 m = worldMiddle(n);
        tapAt(m.x, m.y);
    }
    // Opens the panel of the slot and lets it slide up.
    void openPanel(int slot) {
        // Calls the room directly instead of touching a marker, so a slot whose marker lies off
        // the screen opens too. The wait matters because a touch outside the boxes is ignored
        // while the panel still slides.
        room()->decorationPanelOpen(slot);
        waitSec(0.6);
        ASSERT_NE(panel(), nullptr);
    }
    // Touches the price of a variant in the open panel.
    void tapPrice(int v) {
        // The label's position is in its parent's space and has to be converted before it can be
        // touched. A touch on the price buys the variant, while one on the picture only chooses or
        // previews it.
        const eng::Label* price = panel()->priceLabel(v);
        const eng::Vec2 at = price->getParent()->convertToWorldSpace(price->getPosition());
        tapAt(at.x, at.y);
    }
    void tapPicture(int v) { tapNode(panel()->picture(v)); }
    // A touch on the room above the panel.
    void tapAbovePanel() { tapAt(384, 900); }
    // Gives the value as JSON text, so numbers and flags compare as "3" or "true". A key that was
    // never stored gives "null", which differs from a stored "false" or "-1".
    std::string stored(const std::string& key) const { return settings().value(key, json()).dump(); }
    // Touches down at the point, moves dx points to the right and lifts there.
    void dragBy(eng::Vec2 at, float dx) {
        // One single move at constant height, so the distance travelled is exactly dx. A negative
        // dx drags to the left.
        ok("down " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nmove " + std::to_string(at.x + dx) + " " +
           std::to_string(at.y) + "\nup " + std::to_string(at.x + dx) + " " + std::to_string(at.y));
    }
};

TEST_F(RoomTest, NewInstallShowsEveryMarkerNoFurnitureAndNoStars) {
    enterRoom();
    for (int slot = 0; slot < kDecoSlots; ++slot) {
        EXPECT_TRUE(room()->plusMarker(slot)->isVisible()) << slot;
        EXPECT_EQ(room()->plusMarker(slot)->getTag(), 1) << slot;
        EXPECT_FALSE(room()->item(slot)->isVisible()) << slot;
    }
    for (int n = 0; n < LivingRoomDecoration::kExtraMarkers; ++n) EXPECT_TRUE(room()->extraMarker(n)->isVisible()) << n;
    EXPECT_FALSE(room()->twin()->isVisible());
    EXPECT_EQ(room()->starLabel()->getString(), "0");
}

TEST_F(RoomTest, TouchesAreIgnoredDuringTheFirstSecond) {
    launchFresh();
    ASSERT_TRUE(waitFor("MainScreen"));
    enter(SCENE_ROOM_DECORATION);
    // The same marker is touched twice. The second touch, over a second after entering, opens the
    // panel, which shows that the first was refused for its time and not for its place.
    tapNode(room()->plusMarker(2));
    waitSec(0.2);
    EXPECT_EQ(panel(), nullptr);
    waitSec(1);
    tapNode(room()->plusMarker(2));
    EXPECT_NE(panel(), nullptr);
}

TEST_F(RoomTest, DraggingStopsAtEitherEndOfTheRoom) {
    enterRoom();
    // Each drag is 2000 points long. The second starts from the left stop, so it has to cross
    // twice kPanLimitPt to reach the other end.
    ok("drag 700 600 -1300 600 1");
    EXPECT_FLOAT_EQ(room()->roomLayer()->getPositionX(), -LivingRoomDecoration::kPanLimitPt);
    ok("drag 100 600 2100 600 1");
    EXPECT_FLOAT_EQ(room()->roomLayer()->getPositionX(), LivingRoomDecoration::kPanLimitPt);
    EXPECT_EQ(panel(), nullptr) << "a drag is no tap";
}

TEST_F(RoomTest, PannedToEitherEndTheRoomStillFillsEveryWindow) {
    for (const Window& win : kAllWindows) {
        SCOPED_TRACE(win.name);
        // The window is a launch option, so each window needs a launch of its own. Both drags then
        // run in the same room, the second from where the first stopped.
        enterRoom("", windowed(win));
        for (const char* drag : {"drag 700 600 -1300 600 1", "drag 100 600 2100 600 1"}) {
            ok(drag);
            const eng::Rect shown = worldBox(room()->background());
            // Along the pan: above and below a tall phone's scene the background's copies lie by design.
            const eng::Rect area = designArea(win);
            // Half a point of slack on each side absorbs rounding; anything wider would be a
            // visible gap beside the room.
            EXPECT_TRUE(shown.getMinX() <= area.getMinX() + 0.5f && shown.getMaxX() >= area.getMaxX() - 0.5f)
                << drag << ": the room spans only " << str(shown);
        }
    }
}

TEST_F(RoomTest, ATouchThatMovedLessThan15PointsIsATap) {
    struct Case {
        float movedPt;
        bool opens;
    };
    // 14 and 16 enclose the limit of 15 points from both sides; 25 is a plain drag.
    for (const Case c : {Case{14, true}, Case{16, false}, Case{25, false}}) {
        enterRoom();
        // Leftwards from the marker's right part, so the touch ends on it even as the room follows.
        const eng::Rect marker = worldBox(room()->plusMarker(3));
        // The touch starts 5 points inside the marker's right edge. Moved 25 to the left, it ends
        // 30 points left of the old edge, but the marker has moved 25 as well, so the finger is
        // still 5 points inside it. A panel that stays shut is therefore due to the distance and
        // not to a missed marker.
        dragBy({marker.getMaxX() - 5, marker.getMidY()}, -c.movedPt);
        EXPECT_EQ(panel() != nullptr, c.opens) << "moved " << c.movedPt;
        // Read straight after the lift, with no wait: in the 14-point case the panel is already
        // open, and its pan to slot 3's resting place at 0 has yet to run.
        EXPECT_FLOAT_EQ(room()->roomLayer()->getPositionX(), -c.movedPt) << "the room pans with the finger";
    }
}

TEST_F(RoomTest, EachMarkerOpensItsSlotAndPansTheRoomToIt) {
    struct Case {
        int marker;  // a plus marker's slot, or kExtra and up for the second markers
        int slot;    // the panel that opens
        float panX;  // the room layer's x once the pan is over
    };
    constexpr int kExtra = kDecoSlots;
    // The resting place belongs to the marker, not to the slot: slot 4 rests at 790 from its own
    // marker but at -799 from the first extra one, and slot 9 at 500 or -500.
    const Case cases[] = {{0, 0, 500},          {1, 1, 0},    {2, 2, 0},         {3, 3, 0},
                          {4, 4, 790},          {5, 5, -799}, {6, 6, -799},      {7, 7, 790},
                          {8, 8, 500},          {9, 9, 500},  {kExtra, 4, -799}, {kExtra + 1, 2, 0},
                          {kExtra + 2, 9, -500}};
    for (const Case& c : cases) {
        enterRoom();
        const eng::Sprite* marker =
            c.marker < kExtra ? room()->plusMarker(c.marker) : room()->extraMarker(c.marker - kExtra);
        // The room is first moved so that the marker stands in the middle of the screen.
        eng::Node* layer = room()->roomLayer();
        // Set directly, without a drag, so the stops do not apply. A marker whose middle is at x
        // 1000 with the centre at 384 shifts the layer by -616. The final x is compared as an
        // absolute value, so this starting shift does not affect it.
        layer->setPositionX(layer->getPositionX() + designCentre().x - worldMiddle(marker).x);
        tapNode(marker);
        waitSec(0.35);
        ASSERT_NE(panel(), nullptr) << "marker " << c.marker;
        EXPECT_EQ(panel()->slot(), c.slot) << "marker " << c.marker;
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.panX) << "marker " << c.marker;
    }
}

TEST_F(RoomTest, BalanceWiderThanThePanelIsShrunkTo160Points) {
    // Five digits are wider than the space for them. The content size is the width before scaling,
    // hence the product below: a text 200 points wide would need a scale of 0.8.
    enterRoom("set collectStar int 12345");
    const eng::Label* stars = room()->starLabel();
    EXPECT_EQ(stars->getString(), "12345");
    EXPECT_NEAR(stars->getContentSize().width * stars->getScaleX(), 160.f, 0.01f);
    // The balance changes while the room is open, and the label has to follow within 0.15 s. The
    // scale must return to exactly 1, so it has to be worked out anew for each text and not
    // carried over from the longer one.
    ok("set collectStar int 7");
    waitSec(0.15);
    EXPECT_EQ(stars->getString(), "7");
    EXPECT_FLOAT_EQ(stars->getScaleX(), 1.f);
}

TEST_F(RoomTest, BuyingTakesTheStarsInTheSameFlushThatRecordsThePurchase) {
    enterRoom("set collectStar int 2");
    openPanel(5);
    const double t0 = now();
    tapPrice(0);
    // Exactly one flush: with two, a stop between them could leave the stars taken without the
    // piece, or the piece without the payment.
    EXPECT_EQ(events("store", "flush", t0).size(), 1u);
    // The game is closed at once, before the coins reach the balance.
    launch();
    // launch() keeps the save, unlike launchFresh(), so these are the values that reached the
    // store. The balance is 2 less the price of 2.
    EXPECT_EQ(stored("collectStar"), "0");
    EXPECT_EQ(stored("isDecoThumbUnlock_5_0"), "true");
    EXPECT_EQ(stored("unlockDecoItem_5"), "true");
    EXPECT_EQ(stored("whichItmUsedInDeco_5"), "0");
}

TEST_F(RoomTest, BuyingShowsThePieceOwnedAndFliesTheCoins) {
    enterRoom("set collectStar int 3");
    openPanel(5);
    tapPrice(1);
    EXPECT_EQ(room()->item(5)->getFileName(), "RoomDeco_UseItm_5_1.png");
    EXPECT_TRUE(room()->item(5)->isVisible());
    EXPECT_EQ(panel()->priceLabel(1)->getString(), "USE");
    EXPECT_EQ(panel()->selected(), 1);
    // Checked before any wait, because the coin trail removes itself after a while.
    EXPECT_FALSE(findEvery("file", "CoinMoveParticle.plist").empty());
    waitSec(0.6);
    EXPECT_FALSE(panel()->starIcon(1)->isVisible());
    // The 3 stars less the price of 2, read only after the coins have had 0.6 s to fly.
    EXPECT_EQ(room()->starLabel()->getString(), "1");
}

TEST_F(RoomTest, TooFewStarsOpenThePopupAndChangeNoKey) {
    enterRoom("set collectStar int 1");
    openPanel(5);
    // The whole store is kept and compared, so a refused purchase may not even leave the variant
    // behind as a preview.
    const json before = settings();
    tapPrice(2);
    waitSec(1);
    // The popup is a child of the panel, not of the room, so the panel has to be still open here.
    EXPECT_NE(childOf<NotEnoughCoinPopup>(panel()), nullptr);
    EXPECT_EQ(settings(), before);
    EXPECT_FALSE(room()->item(5)->isVisible());
}

TEST_F(RoomTest, ClosingUndoesAPreviewOfAVariantNotBought) {
    struct Case {
        const char* setup;  // what the slot owns
        bool byDone;        // closed with Done, else by a touch outside
        bool shows;         // the piece shows afterwards
        const char* picture;
        const char* storedVariant;
    };
    const std::string owns1 =
        "set isDecoThumbUnlock_5_1 bool true\nset unlockDecoItem_5 bool true\nset whichItmUsedInDeco_5 int 1";
    // The cases keep bare pointers into owns1, so that string has to outlive the loop. With
    // variant 1 owned, a preview of 3 must fall back to 1; with nothing owned, it must fall back
    // to -1 and a hidden piece.
    for (const Case c : {Case{owns1.c_str(), true, true, "RoomDeco_UseItm_5_1.png", "1"},
                         Case{owns1.c_str(), false, true, "RoomDeco_UseItm_5_1.png", "1"},
                         Case{"", true, false, nullptr, "-1"}, Case{"", false, false, nullptr, "-1"}}) {
        const std::string where = std::string(*c.setup ? "owns 1" : "owns none") + (c.byDone ? ", Done" : ", outside");
        enterRoom(c.setup);
        openPanel(5);
        tapPicture(3);
        EXPECT_EQ(room()->item(5)->getFileName(), "RoomDeco_UseItm_5_3.png") << where;
        // A preview is stored at once, although it is not bought. That is why closing has to write
        // the earlier value back.
        EXPECT_EQ(stored("whichItmUsedInDeco_5"), "3") << where;
        if (c.byDone) {
            tapNode(panel()->doneButton());
        } else {
            tapAbovePanel();
        }
        waitSec(1.5);
        EXPECT_EQ(panel(), nullptr) << where;
        EXPECT_EQ(room()->item(5)->isVisible(), c.shows) << where;
        // Without an owned piece only its being hidden counts; the picture the hidden sprite still
        // holds is left open.
        if (c.picture) {
            EXPECT_EQ(room()->item(5)->getFileName(), c.picture) << where;
        }
        EXPECT_EQ(stored("whichItmUsedInDeco_5"), c.storedVariant) << where;
        EXPECT_EQ(stored("isDecoThumbUnlock_5_3"), "false") << where;
    }
}

TEST_F(RoomTest, ChoosingAnotherOwnedVariantPlacesItAndItsBoxThenClosesThePanel) {
    enterRoom(
        "set isDecoThumbUnlock_5_1 bool true\nset isDecoThumbUnlock_5_3 bool true\n"
        "set unlockDecoItem_5 bool true\nset whichItmUsedInDeco_5 int 1");
    openPanel(5);
    EXPECT_EQ(panel()->priceLabel(1)->getString(), "USE");
    EXPECT_EQ(panel()->priceLabel(3)->getString(), "OWN");
    tapPicture(3);
    // No Done is needed: choosing an owned variant stores it at once, and the labels "OWN" and
    // "USE" change places.
    EXPECT_EQ(stored("whichItmUsedInDeco_5"), "3");
    EXPECT_EQ(room()->item(5)->getFileName(), "RoomDeco_UseItm_5_3.png");
    EXPECT_EQ(panel()->priceLabel(1)->getString(), "OWN");
    EXPECT_EQ(panel()->priceLabel(3)->getString(), "USE");
    EXPECT_EQ(panel()->box(1)->getFileName(), "Deco_Panel_Box_0.png");
    EXPECT_EQ(panel()->box(3)->getFileName(), "Deco_Panel_Box_1.png");
    waitSec(0.3);
    // The chosen box no longer answers: a touch on it counts as one outside the boxes.
    tapPicture(3);
    waitSec(0.6);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(stored("whichItmUsedInDeco_5"), "3");
    EXPECT_EQ(room()->item(5)->getFileName(), "RoomDeco_UseItm_5_3.png");
}

TEST_F(RoomTest, EveryOwnedVariantStaysChoosableAndOnlyTheBoxOfThePieceInTheRoomIsLit) {
    enterRoom(
        "set collectStar int 10\nset isDecoThumbUnlock_5_0 bool true\nset isDecoThumbUnlock_5_1 bool true\n"
        "set unlockDecoItem_5 bool true\nset whichItmUsedInDeco_5 int 0");
    openPanel(5);
    // Goes through all five boxes, so a box left lit from an earlier choice fails as well as an
    // unlit one. It reads the panel, which therefore has to be open.
    const auto expectShown = [this](int v, const char* when) {
        EXPECT_EQ(room()->item(5)->getFileName(), "RoomDeco_UseItm_5_" + std::to_string(v) + ".png") << when;
        for (int b = 0; b < 5; ++b) {
            EXPECT_EQ(panel()->box(b)->getFileName(), b == v ? "Deco_Panel_Box_1.png" : "Deco_Panel_Box_0.png")
                << when << ", box " << b;
        }
    };
    tapPicture(1);
    waitSec(0.3);
    expectShown(1, "owned 1 chosen");
    tapPrice(3);
    waitSec(0.6);
    expectShown(3, "3 bought");
    tapPicture(1);
    waitSec(0.3);
    ASSERT_NE(panel(), nullptr) << "the first owned variant is chosen, not a touch outside";
    expectShown(1, "owned 1 chosen again");
    EXPECT_EQ(stored("whichItmUsedInDeco_5"), "1");
    EXPECT_EQ(panel()->priceLabel(1)->getString(), "USE");
    EXPECT_EQ(panel()->priceLabel(3)->getString(), "OWN");
    tapPicture(4);
    waitSec(0.3);
    expectShown(4, "4 previewed");
    // The box is lit and the piece stands in the room, but the label keeps the price, since only a
    // purchase turns it into "USE".
    EXPECT_EQ(panel()->priceLabel(4)->getString(), "2") << "a preview is not owned";
    tapAbovePanel();
    waitSec(1.5);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(room()->item(5)->getFileName(), "RoomDeco_UseItm_5_1.png")
        << "back to the piece in use, not the first owned";
    EXPECT_EQ(stored("whichItmUsedInDeco_5"), "1");
}

TEST_F(RoomTest, ATouchAboveThePanelWhileItSlidesUpDoesNotCloseIt) {
    enterRoom();
    room()->decorationPanelOpen(2);
    // Only 0.2 s into the slide, where openPanel() would wait 0.6 s. The touch must be dropped,
    // not kept for later: a second afterwards the panel is still there.
    waitSec(0.2);
    tapAbovePanel();
    waitSec(1);
    ASSERT_NE(panel(), nullptr);
    tapAbovePanel();
    waitSec(0.6);
    EXPECT_EQ(panel(), nullptr) << "at rest, the same touch closes it";
}

TEST_F(RoomTest, NothingIsChosenOnceTheClosingHasBegun) {
    enterRoom();
    openPanel(5);
    tapNode(panel()->doneButton());
    // Short on purpose: the panel has to exist still while it closes, because tapPicture() reaches
    // the picture through it.
    waitSec(0.1);
    tapPicture(2);
    waitSec(1.2);
    EXPECT_FALSE(room()->item(5)->isVisible());
    EXPECT_EQ(stored("whichItmUsedInDeco_5"), "-1");
}

TEST_F(RoomTest, BuyingTheHangingPieceShowsItAndItsTwinThenTheSparklesGo) {
    enterRoom("set collectStar int 4");
    openPanel(4);
    tapPrice(2);
    for (const eng::Sprite* s : {room()->item(4), room()->twin()}) {
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getFileName(), "RoomDeco_UseItm_4_2.png");
    }
    // The sparkles are looked for before any wait; only then does their absence 4 s later show
    // that they were there and went.
    EXPECT_FALSE(findEvery("type", "Particles").empty());
    tapNode(panel()->doneButton());
    waitSec(4);
    EXPECT_TRUE(findEvery("type", "Particles").empty()) << "every burst and coin trail removes itself";
    EXPECT_TRUE(room()->twin()->isVisible());
    // Extra marker 0 opens slot 4 as well, so one purchase has to hide both markers.
    EXPECT_FALSE(room()->extraMarker(0)->isVisible()) << "the twin's marker goes with the purchase";
    EXPECT_FALSE(room()->plusMarker(4)->isVisible());
}

TEST_F(RoomTest, APreviewStoredWhenTheGameStoppedIsNotShownAsBought) {
    // Variant 3 is stored as in use, but only 1 is unlocked, as after a stop during a preview. The
    // lines are written after the launch, so the repair at start-up has not seen them and the room
    // itself has to fall back to 1.
    enterRoom("set isDecoThumbUnlock_5_1 bool true\nset unlockDecoItem_5 bool true\nset whichItmUsedInDeco_5 int 3");
    EXPECT_EQ(room()->item(5)->getFileName(), "RoomDeco_UseItm_5_1.png");
    openPanel(5);
    EXPECT_EQ(panel()->selected(), 1);
    EXPECT_EQ(panel()->priceLabel(1)->getString(), "USE");
    EXPECT_EQ(panel()->priceLabel(3)->getString(), "2") << "the stored preview is not owned";
}

TEST_F(RoomTest, TheNextLaunchStoresThePieceTheRoomShowsInPlaceOfAPreviewLeftBehind) {
    struct Case {
        const char* owns;  // setup lines of what the slot owns
        const char* stored;
    };
    for (const Case& c :
         {Case{"set isDecoThumbUnlock_5_1 bool true\nset unlockDecoItem_5 bool true", "1"}, Case{"", "-1"}}) {
        launchFresh();
        // The line break is added only after a non-empty setup, so the script never starts with a
        // blank line.
        ok(std::string(c.owns) + (*c.owns ? "\n" : "") + "set whichItmUsedInDeco_5 int 3");
        // The second launch is the one under test: it finds the preview in the store and has to
        // replace it without the room being opened.
        launch();
        EXPECT_EQ(stored("whichItmUsedInDeco_5"), c.stored) << c.owns;
        EXPECT_EQ(stored("isDecoThumbUnlock_5_3"), "false");
    }
}

TEST_F(RoomTest, ABoughtPieceOpensItsPanel) {
    enterRoom("set isDecoThumbUnlock_3_0 bool true\nset unlockDecoItem_3 bool true\nset whichItmUsedInDeco_3 int 0");
    EXPECT_FALSE(room()->plusMarker(3)->isVisible());
    // With its marker hidden, the piece itself has to take the touch.
    tapNode(room()->item(3));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->slot(), 3);
}

// ---- the room photo

class RoomPhotoTest : public RoomTest {
protected:
    void openPhoto(host::Options opts = {}) {
        // One owned piece stands in the room. Each call starts a fresh install, so a test may open
        // the view again with other window options.
        enterRoom("set isDecoThumbUnlock_2_1 bool true\nset unlockDecoItem_2 bool true\nset whichItmUsedInDeco_2 int 1",
                  opts);
        tapNode(room()->photoButton());
        waitSec(0.5);
        ASSERT_NE(photo(), nullptr);
    }
    eng::Sprite* button(RoomView::Button b) const { return photo()->button(b); }
    // The photo file, decoded under a name of its own.
    const eng::Texture* savedPicture(const std::string& name) const {
        // Every capture writes the same file, so a copy keeps one picture from being replaced by
        // the next. Within a test each capture needs a different name, or two results would share
        // one path.
        const fs::path copy = saveDir / (name + ".png");
        fs::copy_file(saveDir / "imageNameToSave.png", copy, fs::copy_options::overwrite_existing);
        return eng::TextureCache::get().load(copy.string());
    }
};

TEST_F(RoomPhotoTest, OpeningHidesTheBannerAndClosingBringsItBack) {
    openPhoto();
    EXPECT_EQ(hostCalls("hideBannerAd").size(), 1u);
    // Only calls from here on count, so a banner shown earlier cannot pass for the one that
    // closing brings back.
    const double t0 = now();
    tapNode(button(RoomView::Close));
    waitSec(0.5);
    EXPECT_EQ(photo(), nullptr);
    EXPECT_EQ(hostCalls("showBannerAd", t0).size(), 1u);
}

TEST_F(RoomPhotoTest, RotatingTwiceRestoresThePlacement) {
    openPhoto();
    const float scale = photo()->pictureLayer()->getScaleX();
    // The places from Rotate onwards are recorded before the first turn. The loop at the end finds
    // each one again at index b - Rotate.
    std::vector<eng::Vec2> at;
    for (int b = RoomView::Rotate; b < RoomView::kButtons; ++b)
        at.push_back(button(static_cast<RoomView::Button>(b))->getPosition());
    EXPECT_FLOAT_EQ(button(RoomView::Close)->getPositionX(), 65.f);
    tapNode(button(RoomView::Rotate));
    waitSec(1.1);
    ASSERT_TRUE(photo()->turned());
    EXPECT_FLOAT_EQ(photo()->pictureLayer()->getRotation(), 90.f);
    EXPECT_FLOAT_EQ(button(RoomView::Share)->getPositionX(), 55.f);
    // Half of 90 * 1.3 is 58.5, so the centre sits at 709.5 and the right edge exactly at 768.
    EXPECT_FLOAT_EQ(button(RoomView::Close)->getPositionX(), 768.f - 90 * 1.3f / 2)
        << "at the far edge, whole on screen";
    tapNode(button(RoomView::Rotate));
    waitSec(1.1);
    EXPECT_FALSE(photo()->turned());
    EXPECT_FLOAT_EQ(photo()->pictureLayer()->getRotation(), 0.f);
    EXPECT_FLOAT_EQ(photo()->pictureLayer()->getScaleX(), scale);
    for (int b = RoomView::Rotate; b < RoomView::kButtons; ++b) {
        const eng::Sprite* s = button(static_cast<RoomView::Button>(b));
        EXPECT_EQ(s->getPosition(), at[static_cast<size_t>(b - RoomView::Rotate)]) << b;
        EXPECT_FLOAT_EQ(s->getRotation(), 0.f) << b;
    }
    // Close is checked apart from the loop because it does not return to its first place: it
    // starts at x 65 and stands at 55 after two turns.
    EXPECT_FLOAT_EQ(button(RoomView::Close)->getPositionX(), 55.f);
}

TEST_F(RoomPhotoTest, ACaptureIsUprightAndFillsThePictureWhateverTheTurnOrTheWindow) {
    host::Options tablet;
    openPhoto(tablet);
    ASSERT_TRUE(photo()->capturePhoto());
    const eng::Texture* upright = savedPicture("upright");
    tapNode(button(RoomView::Rotate));
    waitSec(1.1);
    ASSERT_TRUE(photo()->capturePhoto());
    const eng::Texture* turned = savedPicture("turned");
    EXPECT_FLOAT_EQ(photo()->pictureLayer()->getRotation(), 90.f) << "the turn comes back after the capture";
    EXPECT_TRUE(button(RoomView::Save)->isVisible());
    const eng::Size bg = photo()->background()->getContentSize();
    // The size comes from the background and not from the window, which is what lets captures from
    // different windows be compared pixel by pixel.
    ASSERT_EQ(upright->width(), static_cast<int>(bg.width));
    ASSERT_EQ(upright->height(), static_cast<int>(bg.height));
    // In the same window the turn must not change a single byte. Only the comparison across
    // windows further down allows a small difference.
    EXPECT_EQ(turned->rgba(), upright->rgba());
    // The room reaches every edge: no backdrop and no empty corner.
    const auto alphaAt = [&](int x, int y) {
        // Four bytes per pixel, alpha last. In a picture 100 wide, the pixel at (2, 1) has its
        // alpha at (100 + 2) * 4 + 3 = 411.
        return upright->rgba()[static_cast<size_t>((y * upright->width() + x) * 4 + 3)];
    };
    for (const auto& [x, y] : {std::pair{0, 0},
                               {upright->width() - 1, 0},
                               {0, upright->height() - 1},
                               {upright->width() - 1, upright->height() - 1}}) {
        EXPECT_EQ(alphaAt(x, y), 255) << x << ", " << y;
    }
    // From a phone-shaped window, turned, the same picture: its proportions are the room's own.
    host::Options phone;
    phone.windowWidthPx = 1080;
    phone.windowHeightPx = 1920;
    // The pixels and the size are copied out before the phone is launched, so the comparison does
    // not depend on a texture loaded in the earlier run.
    const std::vector<uint8_t> tabletPixels = upright->rgba();
    const int width = upright->width(), height = upright->height();
    openPhoto(phone);
    tapNode(button(RoomView::Rotate));
    waitSec(1.1);
    ASSERT_TRUE(photo()->capturePhoto());
    const eng::Texture* fromPhone = savedPicture("phone");
    ASSERT_EQ(fromPhone->width(), width);
    ASSERT_EQ(fromPhone->height(), height);
    double diff = 0;
    // Indexing both by the same i relies on the two size checks above: equal width and height mean
    // equally many bytes. The mean of the absolute differences lets slight edge smoothing pass,
    // while a shifted or cropped room would push it up.
    for (size_t i = 0; i < tabletPixels.size(); ++i) diff += std::abs(int(tabletPixels[i]) - int(fromPhone->rgba()[i]));
    EXPECT_LT(diff / static_cast<double>(tabletPixels.size()), 2.0) << "mean difference per channel";
}

TEST_F(RoomPhotoTest, SavingTwiceWithinASecondSavesOnce) {
    openPhoto();
    const double t0 = now();
    tapNode(button(RoomView::Save));
    waitSec(0.5);
    tapNode(button(RoomView::Save));
    // The third touch comes 1.1 s after the first but only 0.6 s after the second. It must save,
    // so the ignored touch may not start the second anew.
    waitSec(0.6);
    EXPECT_EQ(hostCalls("saveToGallery", t0).size(), 1u);
    EXPECT_EQ(effectsPlayed("camera.mp3", t0).size(), 1u);
    // Counts the files in the gallery; the default-made iterator marks the end. The second save
    // has to add a file and not replace the first.
    ASSERT_EQ(std::distance(fs::directory_iterator(saveDir / "gallery"), fs::directory_iterator()), 1);
    tapNode(button(RoomView::Save));
    waitSec(1.1);
    EXPECT_EQ(hostCalls("saveToGallery", t0).size(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(saveDir / "gallery"), fs::directory_iterator()), 2);
}

TEST_F(RoomPhotoTest, ShareWritesThePictureThenOpensTheShare) {
    openPhoto();
    // Removed first, so that its presence afterwards proves that this touch wrote it. There is no
    // wait, so the picture has to be on disk before the touch has been dealt with.
    fs::remove(saveDir / "imageNameToSave.png");
    const double t0 = now();
    tapNode(button(RoomView::Share));
    EXPECT_TRUE(fs::exists(saveDir / "imageNameToSave.png"));
    EXPECT_EQ(hostCalls("openShare", t0).size(), 1u);
    EXPECT_TRUE(fs::exists(saveDir / "share" / "imageNameToSave.png"));
}

TEST_F(RoomPhotoTest, APictureThatCannotBeWrittenIsNeitherOfferedNorHeardAndThePlayerIsTold) {
    struct Case {
        RoomView::Button button;
        const char* hostMethod;
        const char* says;
    };
    for (const Case& c : {Case{RoomView::Share, "openShare", "cannot be shared"},
                          Case{RoomView::Save, "saveToGallery", "cannot be saved to the gallery"}}) {
        SCOPED_TRACE(c.hostMethod);
        openPhoto();
        // A folder where the picture goes: the file cannot be written.
        fs::remove(saveDir / "imageNameToSave.png");
        // A folder of the same name makes the write fail without touching the rights of the save
        // folder, which stays usable for everything else.
        fs::create_directory(saveDir / "imageNameToSave.png");
        const double t0 = now();
        tapNode(button(c.button));
        waitSec(0.5);
        EXPECT_TRUE(hostCalls(c.hostMethod, t0).empty());
        EXPECT_TRUE(effectsPlayed("camera.mp3", t0).empty());
        const std::vector<json> boxes = events("messagebox", "", t0);
        EXPECT_EQ(boxes.size(), 1u);
        // The count above is no fatal check, so the first box may be read only if there is one.
        // The log and the open view are then still checked when no box came.
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0]["title"], "Picture not saved");
            EXPECT_NE(boxes[0]["text"].get<std::string>().find(c.says), std::string::npos);
        }
        bool logged = false;
        for (const json& e : events("log", "", t0)) {
            // Other lines may be logged in the same time, so it is enough that one of them
            // contains the message.
            logged =
                logged || e["text"].get<std::string>().find("room picture could not be written") != std::string::npos;
        }
        EXPECT_TRUE(logged);
        EXPECT_NE(photo(), nullptr) << "the view stays for another try";
    }
}

}  // namespace
}  // namespace gametest
