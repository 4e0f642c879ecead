// A particle emitter configured by a particle description file (an XML property list whose keys
// are documented in engine/PARTICLES.md). A malformed or missing file logs one line and gives an
// emitter that emits nothing.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace eng {

class Texture;

// What a particle description file says.
struct EmitterConfig {
    float emissionRate = 0.f;                         // particles per second (0 = totalParticles / life)
    int totalParticles = 0;                           // most particles alive at once
    float durationSec = -1.f;                         // emission time; -1 = forever
    float lifeSec = 1.f, lifeVarSec = 0.f;            // particle life
    float speed = 0.f, speedVar = 0.f;                // points per second
    float angleDeg = 90.f, angleVarDeg = 0.f;         // direction, counter-clockwise from +x
    Vec2 gravity;                                     // points per second²
    Vec2 sourcePosVar;                                // spawn box half-extent, points
    float startSize = 16.f, startSizeVar = 0.f;       // points
    float endSize = -1.f, endSizeVar = 0.f;           // points; -1 = same as start
    float startSpinDeg = 0.f, startSpinVarDeg = 0.f;  // degrees
    float endSpinDeg = 0.f, endSpinVarDeg = 0.f;      // degrees
    Color4F startColor, startColorVar{0, 0, 0, 0};    // 0-1 per channel
    Color4F endColor, endColorVar{0, 0, 0, 0};        // 0-1 per channel
    bool additive = false;                            // additive blending
    std::string textureFile;                          // picture of one particle
};

// Parses a description file's text. Returns false (and leaves cfg as it was) when malformed. A
// number beyond its key's range is cut to it and noted in `cut` ("startSize 5e+07 to 2048, …").
bool parseEmitterConfig(const std::string& xmlText, EmitterConfig& cfg, std::string& error, std::string* cut = nullptr);

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistFile);

    const std::string& getFile() const { return file_; }
    EmitterConfig& config() { return cfg_; }
    void setDuration(float sec) { cfg_.durationSec = sec; }
    void setTotalParticles(int n);
    void setStartColor(Color4F c) { cfg_.startColor = c; }
    void setStartColorVar(Color4F c) { cfg_.startColorVar = c; }
    void setEndColor(Color4F c) { cfg_.endColor = c; }
    void setEndColorVar(Color4F c) { cfg_.endColorVar = c; }
    // Restarts emission from zero (clears live particles).
    void resetSystem();
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // True while emitting.
    bool isActive() const { return active_; }
    // Removes the node from its parent once emission has ended and no particle is alive.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void update(float dtSec) override;
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    const char* typeName() const override { return "Particles"; }

protected:
    ParticleSystem();

private:
    struct Particle {
        Vec2 pos, dir;              // points and points/s, in the emitter's own space
        Vec2 birthPlace;            // the emitter's position in its parent when it was born
        float sizePt, deltaSize;    // points, points/s
        float rotDeg, deltaRot;     // degrees, degrees/s
        Color4F color, deltaColor;  // 0-1, per second
        float timeToLiveSec;        // seconds left
    };
    void emitOne();
    void stepParticles(float dtSec);
    // Particles per second: the file's rate, or enough to keep totalParticles alive.
    float emissionRatePerSec() const;
    // A uniform random number in [-1, 1] from this emitter's source.
    float randomMinus1To1();

    std::string file_;                 // description file as named by the game
    EmitterConfig cfg_;                // parsed description
    Texture* texture_ = nullptr;       // particle picture, not owned
    std::vector<Particle> particles_;  // alive
    std::vector<Vertex> verts_;        // drawing scratch, kept so a frame does not allocate
    float emitCounter_ = 0.f;          // fractional particles owed
    float elapsedSec_ = 0.f;           // since reset
    bool active_ = false;              // emitting
    bool autoRemove_ = false;          // remove when done
    bool loaded_ = false;              // the description file was read; an empty emitter never emits
    std::mt19937 rng_;                 // per-emitter, seeded from the engine's random source
};

}  // namespace eng
