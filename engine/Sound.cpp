/*
 * Keeps the sound state that outlives a backend: the volumes and the current music's name sit in
 * the single player, and a file-local table maps its effect ids to backend ids. A play, stop,
 * pause, resume or volume call writes its event first and then reaches the backend through ensure,
 * so the log shows requests in order even when nothing sounds. Such calls therefore also work
 * before setBackend and after end, silently.
 */
#include "engine/Sound.h"

#include <algorithm>
#include <map>

#include "engine/EventLog.h"
#include "engine/Texture.h"

namespace eng {

namespace {
class NullSoundBackend : public SoundBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    // Counts from 1, because 0 would tell the player that the effect failed.
    unsigned playEffect(const std::string&, bool, float, float, float) override { return ++next_; }
    void stopEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    unsigned next_ = 0;  // ids handed out
};

// Which backend id and file belong to each effect id the player handed out.
struct EffectInfo {
    unsigned backendId;  // 0 when the backend could not play it
    std::string file;    // as the game named it
};
std::map<unsigned, EffectInfo>& effects() {
    static std::map<unsigned, EffectInfo> m;
    return m;
}

void recordMusic(const char* op, const std::string& file, bool loop) {
    EventLog::get().record("music", {{"op", op}, {"file", file}, {"loop", loop}});
}
void recordEffect(const char* op, const std::string& file, unsigned id) {
    EventLog::get().record("effect", {{"op", op}, {"file", file}, {"id", id}});
}
}  // namespace

std::unique_ptr<SoundBackend> createNullSoundBackend() { return std::make_unique<NullSoundBackend>(); }

SoundPlayer& SoundPlayer::get() {
    static SoundPlayer player;
    return player;
}

// Old backend ids mean nothing to the new backend, so the table is emptied, while nextId_ runs on
// and an id from before the swap cannot hit a new effect. The new backend is given the stored
// volumes; music is not started again.
void SoundPlayer::setBackend(std::unique_ptr<SoundBackend> backend) {
    if (backend_) backend_->stopAllEffects();
    effects().clear();
    backend_ = backend ? std::move(backend) : createNullSoundBackend();
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

static SoundBackend& ensure(std::unique_ptr<SoundBackend>& b) {
    if (!b) b = createNullSoundBackend();
    return *b;
}

void SoundPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    music_ = file;
    // Noted here too: the silent backend never looks the file up.
    TextureCache::get().noteLookedUp(file);
    recordMusic("play", file, loop);
    ensure(backend_).playMusic(file, loop);
}

void SoundPlayer::stopBackgroundMusic() {
    // The name stays in music_ after a stop, and loop is logged as false whatever the music was
    // started with.
    recordMusic("stop", music_, false);
    ensure(backend_).stopMusic();
}

void SoundPlayer::pauseBackgroundMusic() {
    recordMusic("pause", music_, false);
    ensure(backend_).pauseMusic();
}

void SoundPlayer::resumeBackgroundMusic() {
    recordMusic("resume", music_, false);
    ensure(backend_).resumeMusic();
}

static void recordVolume(float music, float fx) {
    EventLog::get().record("volume", {{"music", music}, {"effects", fx}});
}

void SoundPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    recordVolume(musicVolume_, effectsVolume_);
    ensure(backend_).setMusicVolume(musicVolume_);
}

unsigned SoundPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Taken before the backend is tried, so a failed effect uses up an id too: if the first fails
    // and the second plays, ids 1 and 2 hold backend ids 0 and, with the mixer backend, 1.
    const unsigned id = nextId_++;
    TextureCache::get().noteLookedUp(file);
    recordEffect("play", file, id);
    effects()[id] = {ensure(backend_).playEffect(file, loop, pitch, pan, gain), file};
    return id;
}

void SoundPlayer::stopEffect(unsigned id) {
    auto it = effects().find(id);
    recordEffect("stop", it == effects().end() ? "" : it->second.file, id);
    // An unknown or already stopped id is logged with an empty file and goes no further.
    if (it == effects().end()) return;
    if (it->second.backendId) ensure(backend_).stopEffect(it->second.backendId);
    effects().erase(it);
}

void SoundPlayer::pauseAllEffects() {
    // Id 0 belongs to no effect, as nextId_ starts at 1.
    recordEffect("pauseAll", "", 0);
    ensure(backend_).pauseAllEffects();
}

void SoundPlayer::resumeAllEffects() {
    recordEffect("resumeAll", "", 0);
    ensure(backend_).resumeAllEffects();
}

void SoundPlayer::stopAllEffects() {
    recordEffect("stopAll", "", 0);
    effects().clear();
    ensure(backend_).stopAllEffects();
}

void SoundPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    recordVolume(musicVolume_, effectsVolume_);
    ensure(backend_).setEffectsVolume(effectsVolume_);
}

// Tests backend_ directly instead of calling ensure, so ending an unused player creates nothing.
void SoundPlayer::end() {
    if (backend_) {
        backend_->stopAllEffects();
        backend_->stopMusic();
    }
    effects().clear();
    backend_.reset();
}

}  // namespace eng
