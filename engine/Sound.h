// Sound: background music and effects. The player forwards every call to a backend: the null
// backend records the calls (headless, tests), the SDL_mixer backend plays them.
// Every call is also written to the event log (kinds "music", "effect", "volume").
#pragma once

#include <memory>
#include <string>

namespace eng {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    // Returns a backend id, 0 when the effect could not be played.
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
};

// Records nothing itself (the player logs); plays nothing.
std::unique_ptr<SoundBackend> createNullSoundBackend();
// Plays through SDL_mixer; falls back to the null backend (with a log line) without an audio device.
std::unique_ptr<SoundBackend> createMixerSoundBackend();

class SoundPlayer {
public:
    static SoundPlayer& get();
    void setBackend(std::unique_ptr<SoundBackend> backend);

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);  // 0-1
    float getBackgroundMusicVolume() const { return musicVolume_; }
    const std::string& getBackgroundMusic() const { return music_; }

    // Starts an effect; returns its id (ids count up from 1 and are never reused).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);  // 0-1
    float getEffectsVolume() const { return effectsVolume_; }
    // Stops everything and releases the backend (the application's destructor).
    void end();

private:
    std::unique_ptr<SoundBackend> backend_;  // null backend until set
    std::string music_;                      // current music file
    float musicVolume_ = 1.f;                // 0-1
    float effectsVolume_ = 1.f;              // 0-1
    unsigned nextId_ = 1;                    // next effect id
};

}  // namespace eng
