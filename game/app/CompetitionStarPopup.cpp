/*
 * Offers entry to the competition for stars. openCompetitionPopup compares the balance with the
 * price and adds either this popup or the not-enough one to the scene. Creation lays the picture,
 * price, button and star count out inside the sliding box, then registers for touches; a touch
 * later spends the stored price and changes scene, or goes to the close handling. The balance
 * stays in GameHandler and is read from there whenever it is needed.
 */
#include "game/app/CompetitionStarPopup.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/LoadingScreen.h"
#include "game/app/NotEnoughCoinPopup.h"
#include "game/app/SharedFunctions.h"
#include "game/app/StarPanel.h"
#include "game/progress/GameHandler.h"

namespace {

constexpr const char* kFont = "ARLRDBD.ttf";
constexpr float kPriceSizePt = 70.f;
constexpr eng::Vec2 kPriceAt{254, 300};
constexpr float kCompeteY = 90.f;
// The compete button takes touches this close to its centre, in points.
constexpr float kCompeteReachPt = 100.f;
// The close button's centre this far in from the picture's top right corner.
constexpr float kCloseInsetPt = 35.f;
// The star panel's centre this far above the picture's top edge.
constexpr float kStarPanelAbovePt = 30.f;
constexpr int kStarPopupZ = 1001;
constexpr int kNotEnoughZ = 101;

}  // namespace

// A failed init deletes the half-built popup, so callers get a complete one or nullptr.
CompetitionStarPopup* CompetitionStarPopup::create(int price) {
    auto* popup = new CompetitionStarPopup();
    if (popup->initWithPrice(price)) return popup;
    delete popup;
    return nullptr;
}

// The box must come first: its size places the button and the star panel, and it is the parent of
// both.
bool CompetitionStarPopup::initWithPrice(int price) {
    if (!SlidingPopup::init()) return false;
    price_ = price;
    createBox("CompeteStarPopup.png");
    const eng::Size b = box()->getContentSize();
    compete_ = createSprite(box(), "CompeteStarPopup_LetsCompete.png", {b.width / 2, kCompeteY}, 0);
    createCloseButton(kCloseInsetPt);
    eng::Label* priceLabel = eng::Label::createWithTTF(eng::format("%d", price), kFont, kPriceSizePt);
    box()->addChild(priceLabel);
    priceLabel->setPosition(kPriceAt);
    stars_ =
        createStarPanel(box(), {b.width / 2, b.height + kStarPanelAbovePt}, 0, GameHandler::get()->getStar()).count;
    // The count follows the balance for as long as the popup lives.
    stars_->schedule([label = stars_](float) { showStarCount(label, GameHandler::get()->getStar()); }, 0.f,
                     "showStars");
    registerTouch();
    return true;
}

// The button's position is in the box's space, so it goes through world space into the popup's own
// before the distance is taken. A touch exactly 100 points away misses.
bool CompetitionStarPopup::onCompete() const {
    const eng::Vec2 centre = convertToNodeSpace(box()->convertToWorldSpace(compete_->getPosition()));
    return touchPoint().distance(centre) < kCompeteReachPt;
}

// Returns true on every path, even while the popup is not ready and the touch does nothing.
bool CompetitionStarPopup::onTouchesBegan(eng::Touch*) {
    if (!ready()) return true;
    if (onCompete()) {
        // The price is captured by value, so the callback does not reach back into the popup.
        squashThen(compete_, [price = price_] {
            GameHandler::get()->spendStars(price);
            LoadingScreen::goTo(SCENE_COMPETITION, Advert::Show);
        });
    } else {
        pressClose();
    }
    return true;
}

// An equal balance is enough: at a price of 5, 5 stars open the popup and 4 do not.
void openCompetitionPopup(eng::Node* scene, int price) {
    if (GameHandler::get()->getStar() < price) {
        scene->addChild(NotEnoughCoinPopup::create(), kNotEnoughZ);
        return;
    }
    if (CompetitionStarPopup* popup = CompetitionStarPopup::create(price)) scene->addChild(popup, kStarPopupZ);
}
