/*
 * Moves each track's playhead through time, and works out poses from the playheads when asked.
 * `advance` cuts a step at the moments where queued cues start: `play` moves the time and posts
 * what was passed, and `begin` turns the old playhead into the one that fades out. Both only post
 * news; `tellNews` calls the listeners once the track is consistent again. As listeners may call
 * back into this class, state is read afresh after each telling.
 */
#include "skeleton/Tracks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Tracks::Playhead::time() const {
    // A loop's `elapsed` keeps growing, so it is wrapped here: with a duration of 2, an elapsed
    // time of 5 gives 1.
    return static_cast<float>(playback == Playback::Loop ? std::fmod(elapsed, animation->duration) : elapsed);
}

void Tracks::set(int number, const Cue& cue) {
    Track& track = tracks_.try_emplace(number, Track{number}).first->second;
    // Emptied before the listeners are told, so that cues which they queue are kept.
    track.queue.clear();
    begin(track, cue);
    tellNews();
}

void Tracks::queue(int number, Cue cue) {
    if (current(number)) {
        tracks_[number].queue.push_back(std::move(cue));
    } else {
        set(number, cue);
    }
}

const Animation* Tracks::current(int number) const {
    const auto found = tracks_.find(number);
    return found != tracks_.end() && found->second.isPlaying ? found->second.head.animation : nullptr;
}

void Tracks::advance(float seconds) {
    // A listener may add a track during this loop: a map's iterators and references stay valid
    // when it grows.
    for (auto& [number, track] : tracks_) {
        if (track.isPlaying) {
            // A negative step, or one that is not a number, counts as 0.
            advance(track, seconds > 0 ? seconds : 0);
        }
    }
}

std::vector<Joint> Tracks::poseBones(const std::vector<Joint>& setUp) const {
    std::vector<Joint> joints = setUp;
    // Idle tracks take part too, which is how a finished animation holds its pose. The map goes by
    // ascending number, so higher tracks build on the joints that lower ones have moved.
    for (const auto& [number, track] : tracks_) {
        std::vector<Joint> before = joints;
        track.head.animation->moveBones(track.head.time(), setUp, joints);
        if (const auto& old = track.fadingOut) {
            old->animation->moveBones(old->time(), setUp, before);
            const float mix = mixSeconds(old->animation, track.head.animation);
            // With a mix of 0.4, an elapsed time of 0.1 gives the new animation a share of 0.25.
            // Without a mix the share is 1, and nothing is divided by zero.
            const float share = track.head.elapsed < mix ? static_cast<float>(track.head.elapsed / mix) : 1;
            std::ranges::transform(before, joints, joints.begin(),
                                   [share](const Joint& from, const Joint& to) { return blend(from, to, share); });
        }
    }
    return joints;
}

void Tracks::chooseAttachments(std::vector<std::string>& shown) const {
    // Attachments are not blended: the animation that is fading out has no say here.
    for (const auto& [number, track] : tracks_) {
        track.head.animation->chooseAttachments(track.head.time(), shown);
    }
}

float Tracks::mixSeconds(const Animation* from, const Animation* to) const {
    const auto found = mixes_.find({from, to});
    return found != mixes_.end() ? found->second : 0;
}

double Tracks::secondsToNextCue(const Track& track) const {
    if (track.queue.empty()) {
        return std::numeric_limits<double>::infinity();
    }
    const Cue& next = track.queue.front();
    const Animation* playing = track.head.animation;
    // With a duration of 2 and a mix of 0.5, the next cue starts at 1.5. `elapsed` is not wrapped,
    // so a loop already past that point gives way at once.
    const float start = next.delay > 0 ? next.delay : playing->duration - mixSeconds(playing, next.animation);
    return std::max(0.0, start - track.head.elapsed);
}

void Tracks::advance(Track& track, double seconds) {
    // Counted beforehand, so that a listener which always queues one more cannot keep this going for ever.
    for (auto cues = track.queue.size(); cues > 0 && secondsToNextCue(track) <= seconds; --cues) {
        // The old animation plays up to the cue and the new one gets the rest: a step of 0.5 with
        // a wait of 0.2 leaves it 0.3.
        const double wait = secondsToNextCue(track);
        play(track, wait);
        seconds -= wait;
        begin(track, track.queue.front());
        // Popped after `begin`, which reads the cue in place, but before the listeners, which may
        // clear the queue.
        track.queue.pop_front();
        tellNews();
    }
    play(track, seconds);
    tellNews();

    const Playhead& head = track.head;
    // Checked after the telling, so a `complete` listener that queues a cue keeps the track
    // playing.
    if (head.playback == Playback::Once && head.elapsed >= head.animation->duration && track.queue.empty()) {
        track.isPlaying = false;
        track.fadingOut.reset();
        post(listeners_.end, track.number);
        tellNews();
    }
}

void Tracks::begin(Track& track, const Cue& cue) {
    if (track.isPlaying) {
        post(listeners_.end, track.number);
    }
    // Must come before `head` is overwritten. There is room for one fading animation, so a fade
    // still under way is dropped; an idle track fades nothing out.
    track.fadingOut = track.isPlaying ? std::optional(track.head) : std::nullopt;
    track.head = {cue.animation, cue.playback};
    track.toldUntil = -1;
    track.isPlaying = true;
    post(cue.onStart, track.number);
    post(listeners_.start, track.number);
}

void Tracks::play(Track& track, double seconds) {
    Playhead& head = track.head;
    const double duration = head.animation->duration;
    const bool loops = head.playback == Playback::Loop;
    const int firstLap = loops ? static_cast<int>(head.elapsed / duration) : 0;
    head.elapsed += seconds;
    const int lastLap = loops ? static_cast<int>(head.elapsed / duration) : 0;

    // Open at the start and closed at the end, so a moment on the border of two steps is told
    // once.
    const auto isPassed = [&](double moment) { return moment > track.toldUntil && moment <= head.elapsed; };
    // With a duration of 2, a step from 1.5 to 2.5 covers laps 0 and 1: it completes loop 1 at 2,
    // then tells an event at 0.3 as passed at 2.3.
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const auto& [time, event] : head.animation->events) {
            if (isPassed(lap * duration + time)) {
                post(listeners_.event, track.number, event);
            }
        }
        if (isPassed((lap + 1) * duration)) {
            post(listeners_.complete, track.number, lap + 1);
        }
    }
    track.toldUntil = head.elapsed;

    if (track.fadingOut) {
        track.fadingOut->elapsed += seconds;
        if (head.elapsed >= mixSeconds(track.fadingOut->animation, head.animation)) {
            track.fadingOut.reset();
        }
    }
}

void Tracks::tellNews() {
    while (!news_.empty()) {
        const auto tell = std::move(news_.front());
        // Taken off before the call, since a listener that calls `set` enters this function again
        // and tells the rest from there.
        news_.pop_front();
        tell();
    }
}

} // namespace engine
