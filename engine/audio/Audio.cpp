/*
 * Plays effects and music through SDL_mixer. A name is looked up among the game's files, decoded
 * on first use and kept in a `Library` for later plays. Each effect gets a new id, and the device
 * notes which id was last started on which channel, so that an effect can be stopped by id.
 * Without a device nothing sounds, but names are still recorded and looked up and ids still handed
 * out, so the game need not know the difference.
 */
#include "audio/Audio.h"

#include "base/Log.h"
#include "storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 1024 frames last about 23 milliseconds, which is the delay that the
// buffer adds.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 16;

std::optional<std::string> locate(const std::string& name) {
    auto path = files().find(name);
    if (!path) {
        reportProblem("Missing sound: " + name);
    }
    return path;
}

/// Decoded sounds by name. One that cannot be loaded is remembered as null, and not tried again.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)> class Library {
  public:
    Sound* get(const std::string& name) {
        // The null entry goes in before loading is tried. A second request finds it, so `isNew` is
        // false and a missing or broken sound is reported just once. The library keeps ownership
        // of what it returns.
        const auto [entry, isNew] = sounds_.try_emplace(name, nullptr, Free);
        if (const auto path = isNew ? locate(name) : std::nullopt) {
            entry->second.reset(Load(path->c_str()));
            if (!entry->second) {
                reportProblem("Broken sound: " + name);
            }
        }
        return entry->second.get();
    }

  private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
};

class Mixer {
  public:
    Mixer()
        : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
        if (open_) {
            Mix_AllocateChannels(kChannels);
        }
    }
    ~Mixer() {
        if (open_) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool isOpen() const { return open_; }

  private:
    bool open_;
};

} // namespace

class Audio::Device {
  public:
    Mixer mixer; // First, so that it closes after the sounds are freed.
    Library<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
    Library<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    // An id stays here after its sound has ended, until the channel is used again. Fading out a
    // channel that is silent does nothing, so a stale id does no harm.
    std::array<SoundId, kChannels> playing{};
};

Audio::Audio(bool useDevice) : device_(useDevice ? std::make_unique<Device>() : nullptr) {
    if (device_ && !device_->mixer.isOpen()) {
        // The error is read before the device is destroyed, as closing SDL's audio could replace
        // it. From here on a null device means silence.
        logLine(format("No sound device (%s); playing without sound", SDL_GetError()));
        device_.reset();
    }
}

Audio::~Audio() = default;

SoundId Audio::playEffect(const std::string& name) {
    Journal::record(&Journal::sounds, name);
    // Without a device this is what reports a missing file.
    preloadEffect(name);
    ++lastId_;
    if (Mix_Chunk* effect = device_ ? device_->effects.get(name) : nullptr) {
        // -1 asks for any free channel. When all 16 are busy the effect is left out, and its id
        // matches no channel.
        if (const int channel = Mix_PlayChannel(-1, effect, 0); channel >= 0) {
            Mix_Volume(channel, MIX_MAX_VOLUME); // An effect that ends while it fades leaves its channel turned down.
            device_->playing.at(static_cast<std::size_t>(channel)) = lastId_;
        }
    }
    return lastId_;
}

void Audio::stopEffect(SoundId id) {
    constexpr int kFadeMilliseconds = 30; // Cutting a wave short would click.
    // 0 marks a channel that has played nothing, so it is never taken for an effect.
    // `stopAllEffects` relies on this when it passes on every entry.
    for (std::size_t channel = 0; device_ && id != 0 && channel < kChannels; ++channel) {
        if (device_->playing.at(channel) == id) {
            Mix_FadeOutChannel(static_cast<int>(channel), kFadeMilliseconds);
        }
    }
}

void Audio::stopAllEffects() {
    if (device_) {
        for (const SoundId id : device_->playing) {
            stopEffect(id);
        }
    }
}

void Audio::preloadEffect(const std::string& name) {
    if (device_) {
        device_->effects.get(name);
    } else {
        locate(name);
    }
}

void Audio::playMusic(const std::string& name) {
    Journal::record(&Journal::sounds, name);
    preloadMusic(name);
    // Follows what the game asked for, not what is heard: it is set even without a device or when
    // the file is missing.
    musicPlaying_ = true;
    if (Mix_Music* music = device_ ? device_->music.get(name) : nullptr) {
        // -1 repeats the music until it is stopped or replaced.
        Mix_PlayMusic(music, -1);
    }
}

void Audio::stopMusic() {
    musicPlaying_ = false;
    if (device_) {
        Mix_HaltMusic();
    }
}

void Audio::preloadMusic(const std::string& name) {
    if (device_) {
        device_->music.get(name);
    } else {
        locate(name);
    }
}

void Audio::setMusicVolume(float volume) {
    if (device_) {
        // A volume from 0 to 1 is spread over SDL_mixer's 0 to 128, so 0.5 gives 64.
        Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    }
}

void Audio::setSuspended(bool suspended) {
    if (device_ && suspended) {
        // Pausing, unlike stopping, keeps each sound's place, so that all go on from there.
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else if (device_) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace engine
