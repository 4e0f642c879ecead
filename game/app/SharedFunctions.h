// The functions every screen uses to place pictures, play the standard sounds, bounce touched
// elements, celebrate with particle bursts and pick the competition's names.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/Types.h"

namespace eng {
class LayerColor;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace eng

// ---- sprites
// A sprite of the picture (an empty one for ""), added to parent at z with position and scales.
eng::Sprite* createSprite(eng::Node* parent, const std::string& fileName, eng::Vec2 position, unsigned int zOrder,
                          float scaleX = 1.f, float scaleY = 1.f);
// A full-screen background with two mirrored copies of its picture in the phone-fit bands.
eng::Sprite* createSpriteBG(eng::Node* parent, const std::string& fileName, eng::Vec2 position, unsigned int zOrder,
                            float scaleX = 1.f, float scaleY = 1.f);
// Gives a background of createSpriteBG and both its band copies another picture.
void setSpriteBGPicture(eng::Sprite* background, const std::string& fileName);
// Where an element that keeps to the top edge stands in a phone-fitted scene: lifted by `share`
// of phonePosChange in portrait, where the fit compresses y and leaves its bands above and below;
// as given in landscape, where the bands lie along x and a lift would put it above the screen.
eng::Vec2 phoneLifted(eng::Vec2 at, float share = 1.f);
// The black layer that darkens a screen under a popup or a result, added to parent at z,
// transparent until the caller fades it; `scale` makes it reach over the phone-fit bands.
eng::LayerColor* createDimming(eng::Node* parent, int z, float scale);

// ---- sounds (each plays once; none looks at Music, muting works through the volumes)
void TapItem();
void TapButton();
void serveTapButton();
void playSound(const std::string& name);
// Cuts the effect it started last, so at most one of its effects sounds at a time.
void playSFX(const std::string& name);
// Heard as silence; volumes are never set to exactly 0.
inline constexpr float kSilentVolume = std::numeric_limits<float>::min();
// Sets the music and the effects volume together.
void setVolumes(float volume);

// ---- bounces
// Grows by 0.1 and back, 0.2 s each way.
void TapEffect(eng::Node* node);
// Squashes and stretches by 0.1 and back, three steps of 0.15 s.
void jellyEffect(eng::Node* node);
// The press of a scene button: scale to 0.9 in 0.2 s, back to 1.0 in 0.2 s, then `then`.
void pressThen(eng::Node* button, std::function<void()> then);
// A forward button that came up: scales to 0.9 and back to 1.0 forever, `stepSec` each way,
// replacing whatever it ran before (a second pulse would fight the first).
void pulseForever(eng::Node* button, float stepSec);

// ---- particles
// A coin trail from `from` to `to` over 0.5 s, then the coin sound; the emitter then goes.
void coinParticleEffect(eng::Node* parent, eng::Vec2 from, eng::Vec2 to);
// A celebration burst with a random sparkle sound: big pours from above the top centre, small
// sits at position.
// Either leaves its parent once its particles are gone.
void setParticle(eng::Node* parent, eng::Vec2 position, bool big);
// The white sparkle trail (150 particles of "ToolCompletion.plist") at `at` in parent at z; the
// caller moves it along its path.
eng::ParticleSystem* createSparkleTrail(eng::Node* parent, eng::Vec2 at, int z, float durationSec, float scale);
// The sparkle sound for a random number r (0-3) and the size of the burst.
const char* sparkleSoundFor(unsigned r, bool big);

// ---- names
std::string girlName();
std::string boyName();

// ---- random spans, drawn once when an animation is built
// Whether a random span can reach its end: r / 2^32 stops short of it, r / (2^32 − 1) reaches it.
enum class SpanEnd { Open, Closed };
// from + r × span / 2^32 (Open) or / (2^32 − 1) (Closed) for a fresh 32-bit random r; the unit
// is the caller's (seconds of a wait, degrees of a swing).
float randomSpan(float from, float span, SpanEnd end = SpanEnd::Open);

// z-order of particle bursts above everything in a scene.
inline constexpr int kParticleZ = 1000;
