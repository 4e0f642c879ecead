/*
 * Loads particle emitters from property-list XML files and simulates and draws their particles.
 * Creating an emitter reads the file under a size limit, checks each key against a table of kinds
 * and ranges, and starts emission only when the parse succeeded. After that, each update gives
 * birth to particles at the configured rate, then ages and moves the living ones, and draw turns
 * them into one batch of triangles. The config, the particle list and the emission counter are the
 * state shared by these steps. A file that cannot be used still yields an emitter, one that stays
 * empty.
 */
#include "engine/Particles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Util.h"

namespace eng {

namespace {

// The most particles one emitter may keep alive (the game's largest effect keeps 400).
constexpr int kMaxParticles = 500;
// Description files are small; anything larger than this is not one.
constexpr off_t kMaxFileBytes = 1 << 20;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
// Bounds of the numbers a file may give; anything beyond is cut to them. A few times what the
// game's own effects ask for (400 particles born per second, 3.2 s lives, 900 points per second,
// particles up to 110 points), so that no file can make a frame cost many times the game's
// busiest one.
constexpr double kMaxRatePerSec = 2000;  // particles born per second
constexpr double kMaxSec = 60;           // durations and lives
constexpr double kMaxSpeed = 4000;       // points per second
constexpr double kMaxGravity = 4000;     // points per second²
constexpr double kMaxSourceVar = 2048;   // points
constexpr double kMaxSizePt = 128;       // points
constexpr double kMaxDeg = 3600;         // angles and spins

// The kind decides which XML element a value must be and which setter of the key's table entry is
// called.
enum class Kind { Real, Int, Bool, Color, String };

// One row of the key table. Only the setter that matches the kind is filled in and the others are
// null, so applyValue must choose the setter by kind.
struct KeySpec {
    const char* name;
    Kind kind;
    double lo, hi;                                          // Real and Int: the range values are cut to
    bool minusOneBelow;                                     // a value below lo means -1 ("forever", "the start size")
    void (*setReal)(EmitterConfig&, float);                 // Real and Int
    void (*setBool)(EmitterConfig&, bool);                  // Bool
    void (*setColor)(EmitterConfig&, Color4F);              // Color
    void (*setString)(EmitterConfig&, const std::string&);  // String
};

constexpr KeySpec real(const char* n, double lo, double hi, void (*f)(EmitterConfig&, float)) {
    return {n, Kind::Real, lo, hi, false, f, nullptr, nullptr, nullptr};
}
// A number from 0 to hi, or -1 for its special meaning (anything below 0 is taken as -1).
constexpr KeySpec orMinusOne(const char* n, double hi, void (*f)(EmitterConfig&, float)) {
    return {n, Kind::Real, 0, hi, true, f, nullptr, nullptr, nullptr};
}
// A number of either sign up to `most` in size (variances may be negative: they spread both ways).
constexpr KeySpec either(const char* n, double most, void (*f)(EmitterConfig&, float)) {
    return real(n, -most, most, f);
}
// The range 0 to 1 applies to each of the four channels separately, for base colours and variances
// alike.
constexpr KeySpec color(const char* n, void (*f)(EmitterConfig&, Color4F)) {
    return {n, Kind::Color, 0, 1, false, nullptr, nullptr, f, nullptr};
}

// Every key a description file may hold (engine/PARTICLES.md documents them).
constexpr KeySpec kKeys[] = {
    real("emissionRate", 0, kMaxRatePerSec, [](EmitterConfig& c, float v) { c.emissionRate = v; }),
    {"totalParticles", Kind::Int, 0, kMaxParticles, false,
     [](EmitterConfig& c, float v) { c.totalParticles = static_cast<int>(v); }, nullptr, nullptr, nullptr},
    orMinusOne("durationSec", kMaxSec, [](EmitterConfig& c, float v) { c.durationSec = v; }),
    real("lifeSec", 0, kMaxSec, [](EmitterConfig& c, float v) { c.lifeSec = v; }),
    either("lifeVarSec", kMaxSec, [](EmitterConfig& c, float v) { c.lifeVarSec = v; }),
    either("speed", kMaxSpeed, [](EmitterConfig& c, float v) { c.speed = v; }),
    either("speedVar", kMaxSpeed, [](EmitterConfig& c, float v) { c.speedVar = v; }),
    either("angleDeg", kMaxDeg, [](EmitterConfig& c, float v) { c.angleDeg = v; }),
    either("angleVarDeg", kMaxDeg, [](EmitterConfig& c, float v) { c.angleVarDeg = v; }),
    either("gravityX", kMaxGravity, [](EmitterConfig& c, float v) { c.gravity.x = v; }),
    either("gravityY", kMaxGravity, [](EmitterConfig& c, float v) { c.gravity.y = v; }),
    either("sourceVarX", kMaxSourceVar, [](EmitterConfig& c, float v) { c.sourcePosVar.x = v; }),
    either("sourceVarY", kMaxSourceVar, [](EmitterConfig& c, float v) { c.sourcePosVar.y = v; }),
    real("startSize", 0, kMaxSizePt, [](EmitterConfig& c, float v) { c.startSize = v; }),
    either("startSizeVar", kMaxSizePt, [](EmitterConfig& c, float v) { c.startSizeVar = v; }),
    orMinusOne("endSize", kMaxSizePt, [](EmitterConfig& c, float v) { c.endSize = v; }),
    either("endSizeVar", kMaxSizePt, [](EmitterConfig& c, float v) { c.endSizeVar = v; }),
    either("startSpinDeg", kMaxDeg, [](EmitterConfig& c, float v) { c.startSpinDeg = v; }),
    either("startSpinVarDeg", kMaxDeg, [](EmitterConfig& c, float v) { c.startSpinVarDeg = v; }),
    either("endSpinDeg", kMaxDeg, [](EmitterConfig& c, float v) { c.endSpinDeg = v; }),
    either("endSpinVarDeg", kMaxDeg, [](EmitterConfig& c, float v) { c.endSpinVarDeg = v; }),
    color("startColor", [](EmitterConfig& c, Color4F v) { c.startColor = v; }),
    color("startColorVar", [](EmitterConfig& c, Color4F v) { c.startColorVar = v; }),
    color("endColor", [](EmitterConfig& c, Color4F v) { c.endColor = v; }),
    color("endColorVar", [](EmitterConfig& c, Color4F v) { c.endColorVar = v; }),
    {"additive", Kind::Bool, 0, 0, false, nullptr, [](EmitterConfig& c, bool v) { c.additive = v; }, nullptr, nullptr},
    {"texture", Kind::String, 0, 0, false, nullptr, nullptr, nullptr,
     [](EmitterConfig& c, const std::string& v) { c.textureFile = v; }},
};

// Keys without which a file describes no emitter.
constexpr const char* kRequiredKeys[] = {"totalParticles", "lifeSec"};

// The match is exact, including case. The pointer leads into the static table, so it stays valid;
// null means an unknown key, which the parser skips.
const KeySpec* findKey(const std::string& name) {
    for (const auto& k : kKeys) {
        if (name == k.name) return &k;
    }
    return nullptr;
}

// A <real> or <integer> element's value, when it is a finite number (a whole one when asked) and
// nothing else.
bool readNumber(const pugi::xml_node& n, bool wholeOnly, double& out) {
    const std::string tag = n.name();
    // Either number tag is accepted for either kind of key; whether the value must be whole is
    // decided from the number itself.
    if (tag != "integer" && tag != "real") return false;
    const std::string text = n.child_value();
    std::istringstream in(text);
    double v = 0;
    in >> v;
    // Empty text and text that does not start with a number fail the extraction, and so does a
    // number too large for a double.
    if (in.fail() || !std::isfinite(v)) return false;
    in >> std::ws;
    // After trailing white space the text must be at its end, so "12 " passes and "12px" does not.
    // With wholeOnly, "3.0" counts as whole and "3.5" is refused.
    if (!in.eof() || (wholeOnly && v != std::floor(v))) return false;
    out = v;
    return true;
}

// The value within the key's range; a cut is noted as "startSize 5e+07 to 2048".
double withinRange(const KeySpec& k, double v, std::vector<std::string>& cuts) {
    // Keys with minusOneBelow fold anything negative into exactly -1, which later code compares
    // against. For durationSec, -3 becomes -1 and is noted, -1 stays as it is without a note, and
    // 100 is cut to 60.
    const double kept = k.minusOneBelow && v < k.lo ? (v == -1 ? v : -1) : std::clamp(v, k.lo, k.hi);
    if (kept != v) cuts.push_back(format("%s %g to %g", k.name, v, kept));
    return kept;
}

// Reads an array of exactly four numbers in the order r, g, b, a. A fifth element or one that is
// no number fails the whole colour, and out is written only on success.
bool readColor(const KeySpec& k, const pugi::xml_node& n, Color4F& out, std::vector<std::string>& cuts) {
    if (std::string(n.name()) != "array") return false;
    float ch[4];
    int count = 0;
    for (const auto& e : n.children()) {
        // White space and comments between the numbers can appear as nodes of their own; only
        // elements count as channels.
        if (e.type() != pugi::node_element) continue;
        double v = 0;
        if (count == 4 || !readNumber(e, false, v)) return false;
        ch[count++] = static_cast<float>(withinRange(k, v, cuts));
    }
    if (count != 4) return false;
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Checks the value element against the key's kind and stores it through the matching setter. False
// means the wrong element or bad content, and cfg is then left as it was; a number merely out of
// range is cut and still succeeds.
bool applyValue(const KeySpec& k, const pugi::xml_node& v, EmitterConfig& cfg, std::vector<std::string>& cuts) {
    const std::string tag = v.name();
    switch (k.kind) {
        case Kind::Real:
        case Kind::Int: {
            double d = 0;
            if (!readNumber(v, k.kind == Kind::Int, d)) return false;
            // Whole numbers take this path too: totalParticles is at most 500 after the cut, which
            // a float holds exactly, so the setter's cast back to int loses nothing.
            k.setReal(cfg, static_cast<float>(withinRange(k, d, cuts)));
            return true;
        }
        case Kind::Bool:
            if (tag != "true" && tag != "false") return false;
            // A boolean is carried by the element's name, not by any text inside it.
            k.setBool(cfg, tag == "true");
            return true;
        case Kind::Color: {
            Color4F c;
            if (!readColor(k, v, c, cuts)) return false;
            k.setColor(cfg, c);
            return true;
        }
        case Kind::String:
            if (tag != "string") return false;
            k.setString(cfg, v.child_value());
            return true;
    }
    return false;
}

// Used at birth, where a variance can push a channel out of range, and again on each step, where
// the last time slice can overshoot the end colour.
Color4F clamp01(Color4F c) {
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)};
}

// The whole of a description file, its size checked before a byte is read; false with the
// reason when it is no regular file (never waited on) or larger than kMaxFileBytes.
bool readSmallFile(const std::string& path, std::string& text, std::string& why) {
    why.clear();
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe, and
    // O_NOCTTY keeps a terminal from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // The check asks the open descriptor rather than the path, so it describes the same file that
    // is read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (st.st_size > kMaxFileBytes) {
        why = format("%lld bytes, larger than %lld", static_cast<long long>(st.st_size),
                     static_cast<long long>(kMaxFileBytes));
    } else {
        // A file that grows while it is read stops at one byte beyond the limit.
        text.resize(static_cast<size_t>(kMaxFileBytes) + 1);
        size_t got = 0;
        for (ssize_t n; got < text.size() && (n = ::read(fd, text.data() + got, text.size() - got)) > 0;)
            got += static_cast<size_t>(n);
        text.resize(got);
        // The buffer has one byte more than the limit, so filling it proves the file is too long,
        // while a file of exactly the limit still passes.
        if (got > static_cast<size_t>(kMaxFileBytes)) why = "it grew larger than the limit while read";
    }
    ::close(fd);
    // An empty reason is the sign of success, which is why it is cleared at the start and set on
    // each refusal above.
    if (why.empty()) return true;
    text.clear();
    return false;
}

// Rounds to the nearest step rather than down: 0.5 gives 127.5 and so 128, and 1 gives exactly
// 255.
uint8_t to255(float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); }

}  // namespace

// Walks the dict as alternating key and value elements and applies the known ones. On failure
// error holds the reason, and neither cfg nor cut is touched. On success cut, when given, receives
// the list of values cut to their range, or an empty string when there were none.
bool parseEmitterConfig(const std::string& xmlText, EmitterConfig& cfg, std::string& error, std::string* cut) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        error = format("not XML (%s at byte %td)", parsed.description(), parsed.offset);
        return false;
    }
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        error = "no <plist><dict>";
        return false;
    }
    // Values gather in a fresh config, so a failure halfway leaves the caller's untouched and keys
    // absent from the file keep their defaults rather than the caller's earlier values.
    EmitterConfig out;
    std::set<std::string> seen;
    std::vector<std::string> cuts;
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        if (std::string(n.name()) != "key") {
            error = format("<%s> where a <key> was expected", printable(n.name()).c_str());
            return false;
        }
        const std::string name = n.child_value();
        pugi::xml_node value = n.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        if (!value) {
            error = format("key \"%s\" has no value", printable(name).c_str());
            return false;
        }
        // Unknown keys are recorded here as well, so repeating one of those is an error too.
        if (!seen.insert(name).second) {
            error = format("key \"%s\" appears twice", printable(name).c_str());
            return false;
        }
        // Unknown keys are skipped, so a newer file still loads in an older build.
        if (const KeySpec* k = findKey(name); k && !applyValue(*k, value, out, cuts)) {
            error = format("key \"%s\" has a bad <%s> value", printable(name).c_str(), printable(value.name()).c_str());
            return false;
        }
        // Moves on to the value just consumed; the loop's own step then goes past it to the next
        // key. Without this the value would be taken for a key and refused.
        n = value;
    }
    // Only presence is checked: a totalParticles of 0 passes and gives an emitter without
    // particles.
    for (const char* required : kRequiredKeys) {
        if (!seen.count(required)) {
            error = format("key \"%s\" is missing", required);
            return false;
        }
    }
    cfg = out;
    if (cut) {
        cut->clear();
        for (const std::string& c : cuts) *cut += (cut->empty() ? "" : ", ") + c;
    }
    return true;
}

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }

// Always returns an emitter, so callers need no null check for a missing or bad file. Such a file
// is logged, and the function returns before the texture is loaded or emission starts.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* ps = new ParticleSystem();
    ps->file_ = plistFile;
    ps->rng_.seed(random32());
    ps->scheduleUpdate();
    const std::string path = TextureCache::get().fullPathFor(plistFile);
    // "not found" is the reason reported when no path was resolved, since the read is then
    // skipped; otherwise readSmallFile or the parser replaces it.
    std::string text, error = "not found", cut;
    const bool read = !path.empty() && readSmallFile(path, text, error);
    if (!read || text.empty() || !parseEmitterConfig(text, ps->cfg_, error, &cut)) {
        // A successful read clears the reason, so an empty file needs one of its own here.
        if (read && text.empty()) error = "empty";
        logWarning("particles: \"%s\": %s; the emitter stays empty", plistFile.c_str(), error.c_str());
        return ps;
    }
    if (!cut.empty()) logWarning("particles: \"%s\": values cut to their range: %s", plistFile.c_str(), cut.c_str());
    ps->loaded_ = true;
    if (!ps->cfg_.textureFile.empty()) ps->texture_ = TextureCache::get().load(ps->cfg_.textureFile);
    // Must come after loaded_ is set, because resetSystem copies that flag to decide whether
    // emission runs.
    ps->resetSystem();
    return ps;
}

// The count is held to 0 to 500. Lowering it drops particles beyond the new count at once, so with
// 400 alive and n = 100 the first 100 stay; raising it only makes room for later births. Without a
// configured emission rate, it also changes the rate derived from it.
void ParticleSystem::setTotalParticles(int n) {
    cfg_.totalParticles = std::clamp(n, 0, kMaxParticles);
    if (static_cast<int>(particles_.size()) > cfg_.totalParticles) particles_.resize(cfg_.totalParticles);
}

// Starts over: living particles vanish, and emission resumes only if a description was loaded.
void ParticleSystem::resetSystem() {
    particles_.clear();
    emitCounter_ = 0.f;
    elapsedSec_ = 0.f;
    active_ = loaded_;
}

// Ends emission only. Particles already alive go on ageing and moving in update until their lives
// run out.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.f;
}

// Scales the generator's full range to 0 to 1 and then to -1 to 1, so a variance spreads a value
// equally to both sides.
float ParticleSystem::randomMinus1To1() {
    return static_cast<float>(rng_()) / static_cast<float>(std::mt19937::max()) * 2.f - 1.f;
}

float ParticleSystem::emissionRatePerSec() const {
    if (cfg_.emissionRate > 0.f) return cfg_.emissionRate;
    // Without a rate of its own, the emitter uses the one that keeps it about full: 400 particles
    // living 3.2 s need 125 births per second. A life of 0 gives no births instead of a division
    // by zero.
    return cfg_.lifeSec > 0.f ? static_cast<float>(cfg_.totalParticles) / cfg_.lifeSec : 0.f;
}

// Adds one particle with randomly varied start values and the per-second changes that lead to its
// end values. It does not check for room; update does so before each call.
void ParticleSystem::emitOne() {
    const EmitterConfig& c = cfg_;
    Particle p{};
    p.timeToLiveSec = std::max(0.f, c.lifeSec + c.lifeVarSec * randomMinus1To1());
    // A variance can bring the life down to 0. Such a particle is skipped, which also keeps the
    // divisions by its life below valid, though the caller still counts it as a birth.
    if (p.timeToLiveSec <= 0.f) return;
    p.pos = {c.sourcePosVar.x * randomMinus1To1(), c.sourcePosVar.y * randomMinus1To1()};
    // Remembers where the emitter stood, in its parent's space, so that draw can keep the particle
    // in place when the emitter moves.
    p.birthPlace = getPosition();
    const float angle = (c.angleDeg + c.angleVarDeg * randomMinus1To1()) * kDegToRad;
    const float speed = c.speed + c.speedVar * randomMinus1To1();
    // Angles run counter-clockwise from the x axis, so 90 degrees sends a particle straight up. A
    // negative speed reverses the direction.
    p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.sizePt = std::max(0.f, c.startSize + c.startSizeVar * randomMinus1To1());
    // An end size of -1 means the particle keeps its own start size, variance included, which
    // makes the change below 0. The exact comparison works for file values because withinRange
    // stores exactly -1.
    const float endSize = c.endSize == -1.f ? p.sizePt : std::max(0.f, c.endSize + c.endSizeVar * randomMinus1To1());
    // The change per second: from 40 to 10 points over 2 s is -15.
    p.deltaSize = (endSize - p.sizePt) / p.timeToLiveSec;
    p.rotDeg = c.startSpinDeg + c.startSpinVarDeg * randomMinus1To1();
    const float endSpin = c.endSpinDeg + c.endSpinVarDeg * randomMinus1To1();
    p.deltaRot = (endSpin - p.rotDeg) / p.timeToLiveSec;
    const auto vary = [this](Color4F base, Color4F var) {
        return clamp01({base.r + var.r * randomMinus1To1(), base.g + var.g * randomMinus1To1(),
                        base.b + var.b * randomMinus1To1(), base.a + var.a * randomMinus1To1()});
    };
    p.color = vary(c.startColor, c.startColorVar);
    // The end colour varies independently of the start colour, with its own random draw for each
    // channel.
    const Color4F end = vary(c.endColor, c.endColorVar);
    const float inv = 1.f / p.timeToLiveSec;
    p.deltaColor = {(end.r - p.color.r) * inv, (end.g - p.color.g) * inv, (end.b - p.color.b) * inv,
                    (end.a - p.color.a) * inv};
    particles_.push_back(p);
}

void ParticleSystem::stepParticles(float dt) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLiveSec -= dt;
        if (p.timeToLiveSec <= 0.f) {
            // The last particle takes the dead one's place, which avoids shifting the rest but
            // does not keep their order. The index stays put so that the moved particle is stepped
            // in this pass too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Speed changes before position, so the new speed already counts in this step: upward
        // speed 100 with gravity -200 and dt 0.5 becomes 0, and the particle does not move.
        p.dir = p.dir + cfg_.gravity * dt;
        p.pos = p.pos + p.dir * dt;
        p.sizePt = std::max(0.f, p.sizePt + p.deltaSize * dt);
        p.rotDeg += p.deltaRot * dt;
        p.color = clamp01({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                           p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
        ++i;
    }
}

void ParticleSystem::update(float dtSec) {
    // Written as a negated comparison so that a NaN step is turned away along with zero and
    // negative ones.
    if (!(dtSec > 0.f)) return;
    if (active_) {
        const int room = cfg_.totalParticles;
        // The fraction of a birth carries over between frames. At 400 per second and 1/60 s a
        // frame adds about 6.67: six are born and 0.67 stays, so the next frame reaches 7.33 and
        // seven are born.
        emitCounter_ += dtSec * emissionRatePerSec();
        while (emitCounter_ >= 1.f && static_cast<int>(particles_.size()) < room) {
            emitOne();
            emitCounter_ -= 1.f;
        }
        // A full emitter does not save up particles to burst out later.
        emitCounter_ = std::min(emitCounter_, 1.f);
        elapsedSec_ += dtSec;
        // Checked after this frame's births, so a duration of 0 still emits during one update. A
        // negative duration never ends by itself.
        if (cfg_.durationSec >= 0.f && elapsedSec_ >= cfg_.durationSec) stopSystem();
    }
    // Runs whether or not emission is on, and includes the particles born just above, which
    // therefore age by this whole frame at once.
    stepParticles(dtSec);
    // An emitter set to remove itself waits until emission has ended and the last particle is
    // gone. This stays the last step because it detaches the node.
    if (autoRemove_ && !active_ && particles_.empty() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (particles_.empty() || opacity == 0) return;
    // Particles stay where they were born when the emitter moves on: shift each by how far the
    // emitter went since, taken back into the emitter's own space.
    const Affine back = getNodeToParentTransform().inverse();
    const Vec2 here = getPosition();
    verts_.clear();
    for (const Particle& p : particles_) {
        // The shift is measured in the parent's space. An emitter that went from x 100 to x 130
        // gives -30, which puts the particle back where it was born.
        const Vec2 moved = p.birthPlace - here;
        // Only the linear part of the inverse is applied, because a shift is a difference between
        // points and must not pick up the translation. With the emitter scaled by 2, -30 becomes
        // -15 here and the world transform makes it -30 again.
        const Vec2 c = p.pos + Vec2(back.a * moved.x + back.c * moved.y, back.b * moved.x + back.d * moved.y);
        const float h = p.sizePt * 0.5f;
        // Spin is clockwise on screen, so it turns the corners by minus the angle.
        const float cs = std::cos(-p.rotDeg * kDegToRad), sn = std::sin(-p.rotDeg * kDegToRad);
        const uint8_t r = to255(p.color.r), g = to255(p.color.g), b = to255(p.color.b);
        // Particle alpha and node opacity multiply as whole numbers in int, so the product cannot
        // overflow a byte before the division: 128 with opacity 128 gives 64.
        const auto a = static_cast<uint8_t>(to255(p.color.a) * opacity / 255);
        // Turns the corner offset about the particle's centre, then takes it to world space, so
        // the emitter's own scale and rotation affect the particle as well.
        const auto corner = [&](float x, float y, float u, float v) {
            const Vec2 w = world.apply({c.x + x * cs - y * sn, c.y + x * sn + y * cs});
            return Vertex{w.x, w.y, u, v, r, g, b, a};
        };
        // Texture v runs downwards while y points up, so the bottom corners take v = 1 and the top
        // ones v = 0.
        const Vertex bl = corner(-h, -h, 0, 1), br = corner(h, -h, 1, 1), tr = corner(h, h, 1, 0),
                     tl = corner(-h, h, 0, 0);
        // Two triangles share the diagonal from bottom left to top right, six vertices per
        // particle, so the whole emitter goes out in a single draw call.
        verts_.insert(verts_.end(), {bl, br, tr, bl, tr, tl});
    }
    renderer.drawTriangles(texture_, verts_.data(), static_cast<int>(verts_.size()),
                           cfg_.additive ? BlendMode::Additive : BlendMode::Normal);
}

}  // namespace eng
