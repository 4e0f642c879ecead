/*
 * Assembles the sprites, gauge and emitters of a cooking station and answers what condition it is
 * in. The build step takes the place from the kitchen's tables and hands over to one builder per
 * kind, and each builder hangs the gauge on one of the pictures it has made. Nothing here advances
 * a dish: CookingServing runs the fades and the timer and writes the gauge's tag. Two records must
 * therefore stay in step, the tag for the phase and the food's opacity for whether the station is
 * occupied.
 */
#include "game/cooking/CookingStation.h"

#include "engine/Particles.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "game/cooking/KitchenTables.h"

namespace {

constexpr const char* kSmokeFile = "donutBurnParticle.plist";
constexpr const char* kOilFile = "NachoOilParticle.plist";
// Frying pans and steamers: the front one (0) lies over the back one.
constexpr int kFrontZ = 5, kBackZ = 4;
// The frying pan's lip sits this much above its body.
constexpr float kKadaiLipRisePt = 8.f;
// Where the food lies in a frying pan's and a steamer's mouth, above the body's centre.
constexpr float kVadaRisePt = 5.f, kIdliRisePt = 25.f;
// The smoke rises above the burnt dosa's and the pan lip's centre by these.
constexpr float kDosaSmokeRisePt = 10.f, kVadaSmokeRisePt = 15.f;
// A dosa's and a vada's gauge stands at this height on the right edge of the burnt picture.
constexpr float kGaugeRisePt = 20.f;

// The result is in the node's own unscaled coordinates, so it suits the position of a child: a 100
// by 60 picture gives (50, 30).
eng::Vec2 centreOf(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    return {s.width * 0.5f, s.height * 0.5f};
}

eng::ParticleSystem* addEmitter(eng::Node* parent, const char* file, eng::Vec2 at) {
    eng::ParticleSystem* p = eng::ParticleSystem::create(file);
    parent->addChild(p);
    p->setPosition(at);
    // Emitters start emitting when made: each starts stopped, the oil is started by its pan.
    p->stopSystem();
    return p;
}

// The gauge at scale 0 with its mirrored radial timer at 100 %.
void addGauge(CookingStation& st, eng::Node* parent, eng::Vec2 at) {
    st.gauge = createSprite(parent, "FoodProgress_0_0.png", at, 0, 0.f, 0.f);
    // An idle tag makes tapStations pass over the station until a first phase has ended.
    st.gauge->setTag(kitchen::kStationIdle);
    st.gaugeFill = eng::Sprite::create("FoodProgress_0_1.png");
    st.gaugeFill->setPosition(100000.f, 100000.f);
    st.timer = eng::ProgressTimer::create(st.gaugeFill);
    st.timer->setType(eng::ProgressTimer::Type::Radial);
    st.gauge->addChild(st.timer);
    st.timer->setPosition(centreOf(st.gauge));
    // Mirroring makes the radial sweep run the other way round.
    st.timer->setScaleX(-1.f);
    st.timer->setPercentage(100.f);
}

void buildDosaPan(CookingStation& st, eng::Node* scene, eng::Vec2 at) {
    for (int k = 0; k < 3; ++k) {
        st.food[k] = createSprite(scene, eng::format("FrieDhosa_%d.png", k), at, 0);
        st.food[k]->setOpacity(0);
    }
    for (int k = 0; k < 3; ++k) {
        // Toppings are hidden by scale rather than opacity, because startDish grows them from 0
        // one after another.
        st.masala[k] = createSprite(scene, eng::format("FrieDhosa_Masala_%d.png", k), at, 0, 0.f, 0.f);
    }
    st.smoke = addEmitter(st.food[2], kSmokeFile, centreOf(st.food[2]) + eng::Vec2(0, kDosaSmokeRisePt));
    addGauge(st, st.food[2], {st.food[2]->getContentSize().width, kGaugeRisePt});
}

void buildFryingPan(CookingStation& st, eng::Node* scene, eng::Vec2 at, int z) {
    for (int k = 0; k < 3; ++k) {
        const eng::Vec2 place = k == 1 ? at + eng::Vec2(0, kKadaiLipRisePt) : at;
        st.body[k] = createSprite(scene, eng::format("MenduVada_Kadai_%d.png", k), place, static_cast<unsigned>(z));
    }
    const eng::Vec2 mouth = centreOf(st.body[0]) + eng::Vec2(0, kVadaRisePt);
    for (int k = 0; k < 3; ++k) {
        // Food hangs on the first body picture, so its position is relative to that picture and it
        // disappears whenever the pan is hidden.
        st.food[k] = createSprite(st.body[0], eng::format("FrieMenduVada_%d.png", k), mouth, 0);
        st.food[k]->setOpacity(0);
    }
    st.bubbles = addEmitter(st.body[0], kOilFile, mouth);
    st.bubbles->resetSystem();
    st.smoke = addEmitter(st.body[1], kSmokeFile, centreOf(st.body[1]) + eng::Vec2(0, kVadaSmokeRisePt));
    addGauge(st, st.food[2], {st.food[2]->getContentSize().width, kGaugeRisePt});
}

void buildSteamer(CookingStation& st, eng::Node* scene, eng::Vec2 at, int z) {
    // Keeps isFree from reaching the third food entry, which stays null for a steamer.
    st.foodCount = 2;
    for (int k = 0; k < 2; ++k) {
        st.body[k] = createSprite(scene, eng::format("IdliMachine_%d.png", k), at, static_cast<unsigned>(z));
    }
    eng::Sprite* lid = st.body[1];
    lid->setVisible(false);
    const eng::Vec2 mouth = centreOf(st.body[0]) + eng::Vec2(0, kIdliRisePt);
    for (int k = 0; k < 2; ++k) {
        st.food[k] = createSprite(st.body[0], eng::format("FrieIdli_%d.png", k), mouth, 0);
        st.food[k]->setOpacity(0);
    }
    // As a child of the lid, the gauge shows only while the lid does, from startDish until
    // stationStep hides it.
    addGauge(st, lid, {0.f, lid->getContentSize().height});
}

}  // namespace

CookingStation CookingStation::build(eng::Node* scene, FoodKind kind, int index) {
    CookingStation st;
    st.kind = kind;
    st.index = index;
    const eng::Vec2 at = kitchen::kStationsAt[idx(kind)][idx(index)];
    const int z = index == 0 ? kFrontZ : kBackZ;
    switch (kind) {
        case FoodKind::Dosa:
            buildDosaPan(st, scene, at);
            break;
        case FoodKind::Vada:
            buildFryingPan(st, scene, at, z);
            break;
        case FoodKind::Idli:
            buildSteamer(st, scene, at, z);
            break;
    }
    return st;
}

// Goes by opacity, not by the tag. startDish sets the batter to 255 at once, so a second tap on
// the source already finds this station taken and tries the next.
bool CookingStation::isFree() const {
    for (int k = 0; k < foodCount; ++k) {
        if (food[k]->getOpacity() != 0) return false;
    }
    return kind != FoodKind::Vada || body[0]->isVisible();
}

// itemProgress also uses this number as an index into the food pictures, fading in entry state +
// 1, so the values for idle and cooked must keep matching that order.
int CookingStation::state() const { return gauge->getTag(); }

// Leaves the gauge, timer and smoke alone; throwAwayBurnt and moveToPlate deal with those
// themselves.
void CookingStation::clearFood() {
    for (eng::Sprite* s : food) {
        // A steamer has no third food picture, and only a dosa pan has toppings.
        if (!s) continue;
        // A fade still running would raise the opacity again after it is cleared, and the station
        // would count as occupied.
        s->stopAllActions();
        s->setOpacity(0);
    }
    for (eng::Sprite* s : masala) {
        if (!s) continue;
        s->stopAllActions();
        s->setOpacity(0);
    }
}

// Changes pictures only, so the caller sets the tag and percentage. Phase 1 loads
// FoodProgress_1_0.png as the frame and FoodProgress_1_1.png as the fill.
void CookingStation::showGaugePhase(int phase) {
    gauge->setTexture(eng::format("FoodProgress_%d_0.png", phase));
    gaugeFill->setTexture(eng::format("FoodProgress_%d_1.png", phase));
}
