// One cooking station of the kitchen: a dosa pan, a frying pan for medu vada or an idli steamer.
// It holds the food pictures, the gauge whose tag is the station's state, the gauge's radial timer
// and the burn smoke; the scene drives its phases.
#pragma once

#include <array>

#include "engine/Types.h"

namespace eng {
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace eng

// What a station cooks; the number is the fried item's number on plates and order boards.
enum class FoodKind { Dosa = 0, Vada = 1, Idli = 2 };

struct CookingStation {
    // Builds station `index` of the kind in the scene at its place in the kitchen's tables.
    static CookingStation build(eng::Node* scene, FoodKind kind, int index);

    // All food pictures are clear (and a frying pan shows its pan): new batter may go in.
    bool isFree() const;
    // The station's state: kitchen::kStationIdle, ...Cooked, ...Burnt or ...ThrownAway.
    int state() const;
    // The picture a tap on the station is tested against (the batter's).
    eng::Sprite* hitPicture() const { return food[0]; }
    // The picture that squashes when the cooked food is tapped.
    eng::Sprite* cookedPicture() const { return kind == FoodKind::Idli ? food[1] : food[2]; }
    // Every food picture (and a dosa's toppings) stops and clears; the station is free again.
    void clearFood();
    // The gauge's frame and fill pictures for a phase (0 cooking, 1 burn countdown).
    void showGaugePhase(int phase);

    FoodKind kind = FoodKind::Dosa;
    int index = 0;                           // 0 or 1 within its kind
    int foodCount = 3;                       // pictures in `food`: 3, an idli steamer 2
    std::array<eng::Sprite*, 3> food{};      // batter or raw, cooked, burnt (idli: batter, steamed)
    std::array<eng::Sprite*, 3> masala{};    // a dosa pan's toppings
    std::array<eng::Sprite*, 3> body{};      // a frying pan's three pictures; a steamer's body and lid
    eng::Sprite* gauge = nullptr;            // the gauge frame; its tag is the state
    eng::Sprite* gaugeFill = nullptr;        // the picture the timer sweeps
    eng::ProgressTimer* timer = nullptr;     // the running phase, 100 % down to 0 %
    eng::ParticleSystem* smoke = nullptr;    // burn smoke (not for idlis)
    eng::ParticleSystem* bubbles = nullptr;  // a frying pan's oil, always bubbling
};
