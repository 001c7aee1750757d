#pragma once

#include "base/Current.h"

#include <memory>
#include <string>

namespace engine {

/// One playing of a sound effect. 0 is none.
using SoundId = unsigned;

/// Music and sound effects, by file name. Without a sound device everything works and nothing is heard.
class Audio {
  public:
    explicit Audio(bool useDevice);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Plays the effect once.
    SoundId playEffect(const std::string& name);
    /// Harmless when that playing is already over.
    void stopEffect(SoundId id);
    void stopAllEffects();
    void preloadEffect(const std::string& name);

    /// Loops from the beginning, in place of any other music.
    void playMusic(const std::string& name);
    void stopMusic();
    void preloadMusic(const std::string& name);
    bool isMusicPlaying() const { return musicPlaying_; }
    /// From 0 to 1.
    void setMusicVolume(float volume);

    /// For the runtime: a game in the background is silent.
    void setSuspended(bool suspended);

  private:
    class Device;

    std::unique_ptr<Device> device_;
    SoundId lastId_ = 0;
    bool musicPlaying_ = false;
};

inline Audio& audio() { return Current<Audio>::get(); }

} // namespace engine
