#pragma once

#include "skeleton/Animation.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace engine {

/// Who hears how a skeleton's animations get on. Any may be left empty, and any may set or queue animations.
struct AnimationListeners {
    std::function<void(int track)> start;
    /// The animation has been replaced, or has run out with nothing queued behind it.
    std::function<void(int track)> end;
    /// The animation has reached its last key, for the `loopCount`th time.
    std::function<void(int track, int loopCount)> complete;
    std::function<void(int track, const AnimationEvent& event)> event;
};

enum class Playback { Once, Loop };

/// An animation's turn on a track.
struct Cue {
    const Animation* animation = nullptr;
    Playback playback = Playback::Once;
    /// Seconds from the start of the cue before. With none, this one has just faded in when that one has played once.
    float delay = 0;
    /// Called before the start listener that hears every cue.
    std::function<void(int track)> onStart;
};

/// Keeps the time of a skeleton's animations. Each track plays one, perhaps fading in over the one before, and has
/// a queue of more. Where two tracks move the same bone, the higher number wins.
class Tracks {
  public:
    void setListeners(AnimationListeners listeners) { listeners_ = std::move(listeners); }
    void setMix(const Animation* from, const Animation* to, float seconds) { mixes_[{from, to}] = seconds; }

    /// Starts at once, and drops the track's queue.
    void set(int number, const Cue& cue);
    /// On an idle track it starts at once.
    void queue(int number, Cue cue);
    /// Null when the track is idle.
    const Animation* current(int number) const;

    void advance(float seconds);
    /// An animation that has run out holds its last pose.
    std::vector<Joint> poseBones(const std::vector<Joint>& setUp) const;
    void chooseAttachments(std::vector<std::string>& shown) const;

  private:
    struct Playhead {
        const Animation* animation = nullptr;
        Playback playback = Playback::Once;
        double elapsed = 0;

        /// The place among the animation's keys.
        float time() const;
    };
    struct Track {
        int number = 0;
        bool isPlaying = false;
        Playhead head;
        /// Events up to this point of `head` have been told. Negative at first, to let those at time 0 through.
        double toldUntil = -1;
        std::optional<Playhead> fadingOut;
        std::deque<Cue> queue;
    };

    float mixSeconds(const Animation* from, const Animation* to) const;
    /// Infinite when nothing is queued.
    double secondsToNextCue(const Track& track) const;
    void advance(Track& track, double seconds);
    void begin(Track& track, const Cue& cue);
    void play(Track& track, double seconds);

    /// Listeners are called only between changes, never in the middle of one, so they are free to make their own.
    template <class Listener, class... Args> void post(const Listener& listener, Args... args) {
        if (listener) {
            news_.emplace_back([=] { listener(args...); });
        }
    }
    void tellNews();

    std::map<int, Track> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    AnimationListeners listeners_;
    std::deque<std::function<void()>> news_;
};

} // namespace engine
