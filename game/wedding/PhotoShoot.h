// The photo shoot: the dressed bride and groom pose together in front of one of five backdrops.
// The backdrop button cycles the backdrops, touching a figure mirrors it, and the camera button
// fires a white flash (nothing is captured). The first picture or backdrop change brings up the
// competition button, which leads to the couple contest for three stars.
#pragma once

#include "game/app/SceneButtons.h"
#include "game/app/SceneFrame.h"
#include "game/styling/BrideFigure.h"
#include "game/styling/GroomFigure.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class PhotoShoot : public SceneFrame {
public:
    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;

    // The bride's body layer and her full figure.
    void CreateCharacter();
    // The groom's layer and figure with the saved groom look.
    void createBoyCharacter();
    // Puts the saved bride look on.
    void InitMaintain() { bride_.applyLookState(); }

    // The backdrop shown, 1 to 5.
    int backdrop() const { return backdrop_; }
    eng::Sprite* backdropSprite() const { return background_; }
    const BrideFigure& bride() const { return bride_; }
    const GroomFigure& groom() const { return groom_; }
    eng::Sprite* menuButton() const { return buttons_.gate(); }
    eng::Sprite* competitionButton() const { return buttons_.byRole(ButtonRole::Forward); }
    eng::Sprite* cameraButton() const { return camera_; }
    eng::Sprite* backdropButton() const { return backdropButton_; }
    // The invisible touch areas that mirror the bride and the groom.
    eng::Sprite* brideArea() const { return brideArea_; }
    eng::Sprite* groomArea() const { return groomArea_; }

protected:
    PhotoShoot();
    void onBackKey() override;

private:
    // Each returns true when the touch was on its button and it acted.
    bool touchCamera();
    bool touchBackdropButton();
    // The first figure the touch is on turns to face the other way.
    void touchFigures();
    // The white flash over everything, which removes itself.
    void flash();
    // The competition button starts pulsing unless it already shows.
    void showCompetition();

    SceneButtons buttons_;                   // menu (the busy gate) and competition
    eng::Sprite* background_ = nullptr;      // the backdrop, with its band copies as children
    eng::Sprite* camera_ = nullptr;          // takes the picture
    eng::Sprite* backdropButton_ = nullptr;  // the next backdrop
    eng::Sprite* brideArea_ = nullptr;       // in the bride's layer
    eng::Sprite* groomArea_ = nullptr;       // in the groom's layer
    BrideFigure bride_;                      // her body layer is the scene's child
    GroomFigure groom_;                      // drawn over the bride
    int backdrop_ = 1;                       // 1 to 5
};
