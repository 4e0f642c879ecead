// The SDL_mixer sound backend: music streamed, effects decoded once and cached.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/Sound.h"
#include "engine/Texture.h"
#include "engine/Util.h"

namespace eng {

namespace {
constexpr int kSampleRateHz = 44100;
constexpr int kChunkFrames = 1024;  // mixing buffer, sample frames
constexpr int kMixChannels = 32;    // effects that may sound together

// Needs the audio device that createMixerSoundBackend opens, and closes it in its destructor. load
// keeps one decoded chunk per file name for the backend's whole life; playEffect puts a chunk on a
// free channel and files both under a new id, which stopEffect looks up.
class MixerSoundBackend : public SoundBackend {
public:
    ~MixerSoundBackend() override {
        // Playback stops before the music and chunks are freed, as the mixer still reads them, and
        // they are freed before the device closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& file, bool loop) override {
        // The old music goes first, so a file that is missing or cannot be read leaves silence.
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        // Without this an early return would leave a freed pointer for the next call or the
        // destructor to free again.
        music_ = nullptr;
        const std::string path = resolve(file);
        if (path.empty()) return;
        // Known by its first bytes rather than its name: the page's ".mp3" music is Ogg Vorbis.
        SDL_RWops* bytes = SDL_RWFromFile(path.c_str(), "rb");
        music_ = bytes ? Mix_LoadMUS_RW(bytes, 1) : nullptr;
        if (!music_) {
            logWarning("engine: cannot play music %s: %s", file.c_str(), Mix_GetError());
            return;
        }
        // This counts plays, so 1 is once; Mix_PlayChannel counts repeats, so 0 is once there. In
        // both, -1 loops without end.
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float v) override { Mix_VolumeMusic(toMix(v)); }

    unsigned playEffect(const std::string& file, bool loop, float /*pitch: the mixer has no pitch
                        shift; effects play at their own pitch*/
                        ,
                        float pan, float gain) override {
        Mix_Chunk* chunk = load(file);
        if (!chunk) return 0;
        // The first -1 asks for a free channel; with all 32 busy the call fails and the effect is
        // dropped as id 0.
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
        // Set on every start, as a reused channel keeps its last volume. Volume 0.5 with gain 0.5
        // gives 0.25, which toMix turns into 32 of 128.
        Mix_Volume(channel, toMix(effectsVolume_ * gain));
        const float p = std::clamp(pan, -1.f, 1.f);
        // The side panned towards stays full and the other fades: pan 0.5 gives left 127 (127.5
        // cut off) and right 255.
        Mix_SetPanning(channel, static_cast<Uint8>(255.f * std::min(1.f, 1.f - p)),
                       static_cast<Uint8>(255.f * std::min(1.f, 1.f + p)));
        const unsigned id = ++nextId_;
        playing_[id] = {channel, chunk};
        return id;
    }
    void stopEffect(unsigned id) override {
        auto it = playing_.find(id);
        if (it == playing_.end()) return;
        // The channel may have finished and been reused by another effect since.
        if (Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk)
            Mix_HaltChannel(it->second.channel);
        playing_.erase(it);
    }
    void pauseAllEffects() override { Mix_Pause(-1); }
    void resumeAllEffects() override { Mix_Resume(-1); }
    void stopAllEffects() override {
        Mix_HaltChannel(-1);
        playing_.clear();
    }
    void setEffectsVolume(float v) override {
        effectsVolume_ = v;
        Mix_Volume(-1, toMix(v));
    }

private:
    struct Playing {
        int channel;       // mixer channel
        Mix_Chunk* chunk;  // what it plays
    };
    // The clamp matters for a gain above 1, and for a negative value, which Mix_Volume would take
    // as a query.
    static int toMix(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
    std::string resolve(const std::string& file) {
        // The emplace below succeeds only for a new name, so the warning comes once per file,
        // while the search itself runs again on each call.
        std::string path = TextureCache::get().fullPathFor(file);
        if (path.empty() && missing_.emplace(file, true).second)
            logWarning("engine: sound %s is missing", file.c_str());
        return path;
    }
    Mix_Chunk* load(const std::string& file) {
        // Only decoded chunks are kept: a file that fails is tried again at the next play, and a
        // decoding failure is logged again.
        if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
        const std::string path = resolve(file);
        if (path.empty()) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            logWarning("engine: cannot decode sound %s: %s", file.c_str(), Mix_GetError());
            return nullptr;
        }
        chunks_[file] = chunk;
        return chunk;
    }

    Mix_Music* music_ = nullptr;                // the current music
    std::map<std::string, Mix_Chunk*> chunks_;  // decoded effects by file name
    std::map<std::string, bool> missing_;       // files already reported missing
    std::map<unsigned, Playing> playing_;       // effects started, by backend id
    unsigned nextId_ = 0;                       // ids handed out
    float effectsVolume_ = 1.f;                 // 0-1
};
}  // namespace

std::unique_ptr<SoundBackend> createMixerSoundBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("engine: no audio (%s); sounds are silent", SDL_GetError());
        return createNullSoundBackend();
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRateHz, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        log("engine: no audio device (%s); sounds are silent", Mix_GetError());
        // No MixerSoundBackend exists yet to undo these steps in its destructor.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return createNullSoundBackend();
    }
    Mix_AllocateChannels(kMixChannels);
    return std::make_unique<MixerSoundBackend>();
}

}  // namespace eng
