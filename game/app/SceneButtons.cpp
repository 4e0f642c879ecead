/*
 * Builds one sprite per table row and turns a touch into that row's way out. create must run
 * before press, since rows_ and sprites_ are walked with the same index, and the table must
 * outlive this object because rows_ is just a span over it. press shuts the gate but does not test
 * it; that is left to the caller.
 */
#include "game/app/SceneButtons.h"

#include <cmath>

#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/SceneFrame.h"

void SceneButtons::create(SceneFrame* scene, std::span<const SceneButtonRow> rows) {
    rows_ = rows;
    sprites_.clear();
    for (const SceneButtonRow& row : rows) {
        const eng::Vec2 lifted = phoneLifted(byOrientation(row.landscape, row.portrait));
        const float scale = row.shown == Shown::WhenDone ? 0.f : 1.f;
        sprites_.push_back(createSprite(scene, row.picture, lifted, kSceneButtonZ, scale, scale));
    }
}

bool SceneButtons::press(SceneFrame* scene) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        eng::Sprite* button = sprites_[i];
        // A hidden button has scale 0 and cannot be hit.
        if (button->getScaleX() <= 0.f || !scene->touches(button)) continue;
        pressRow(scene, rows_[i], button);
        return true;
    }
    return false;
}

void SceneButtons::pressRow(SceneFrame* scene, const SceneButtonRow& row, eng::Sprite* button) const {
    // An infinite time has no end to fade towards, so the gate is set busy with no action that
    // would reopen it.
    if (std::isinf(row.gateSec)) {
        closeGate(gate());
    } else {
        closeGateFor(gate(), row.gateSec);
    }
    if (row.press == Press::BounceSqueeze) TapEffect(button);
    row.sound();
    // Runs about 0.4 s later, after both scaling steps, so it copies the row's fields.
    pressThen(button, [scene, target = row.target, advert = row.advert, action = row.action] {
        if (action) {
            action(scene);
        } else {
            LoadingScreen::goTo(target, advert);
        }
    });
}

eng::Sprite* SceneButtons::byRole(ButtonRole role) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].role == role) return sprites_[i];
    }
    return nullptr;
}
