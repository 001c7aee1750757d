/*
 * Works out how bones lie and what slots show at a given moment of a keyed animation. Both kinds
 * of change find their keys by the same binary search, so timelines must be sorted by time.
 * Results are written over the caller's pose, and whatever has no key yet is left as it was.
 */
#include "skeleton/Animation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

Vec2 between(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

// std::remainder brings the difference into -180 to 180 degrees, so a turn from 10 to 350 is -20
// and its middle is 0, not 180.
float between(float fromDegrees, float toDegrees, float share) {
    return fromDegrees + std::remainder(toDegrees - fromDegrees, 360.0F) * share;
}

template <class T> auto firstKeyAfter(const Animation::Timeline<T>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Animation::Key<T>::time);
}

// A key exactly at `time` counts as passed, so next->time is greater than last->time and the
// division never meets zero. Keys of 10 at 1 s and 20 at 3 s give 12.5 at 1.5 s.
template <class T> std::optional<T> valueAt(const Animation::Timeline<T>& keys, float time) {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) {
        return std::nullopt;
    }
    const auto last = std::prev(next);
    return next == keys.end() ? last->value
                              : between(last->value, next->value, (time - last->time) / (next->time - last->time));
}

} // namespace

Affine Joint::toParent() const {
    const float cos = std::cos(toRadians(rotation));
    const float sin = std::sin(toRadians(rotation));
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Joint blend(const Joint& from, const Joint& to, float share) {
    return {between(from.position, to.position, share), between(from.rotation, to.rotation, share),
            between(from.scale, to.scale, share)};
}

// Starts from `setUp` and not from the joint's present value, so repeated calls do not pile up.
void Animation::moveBones(float time, const std::vector<Joint>& setUp, std::vector<Joint>& joints) const {
    for (const BoneKeys& keys : bones) {
        const Joint& rest = setUp[keys.bone];
        Joint& joint = joints[keys.bone];
        if (const auto turn = valueAt(keys.rotation, time)) {
            joint.rotation = rest.rotation + *turn;
        }
        if (const auto shift = valueAt(keys.translation, time)) {
            joint.position = rest.position + *shift;
        }
        if (const auto growth = valueAt(keys.scale, time)) {
            joint.scale = {rest.scale.x * growth->x, rest.scale.y * growth->y};
        }
    }
}

void Animation::chooseAttachments(float time, std::vector<std::string>& shown) const {
    for (const SlotKeys& keys : slots) {
        if (const auto next = firstKeyAfter(keys.attachment, time); next != keys.attachment.begin()) {
            shown[keys.slot] = std::prev(next)->value;
        }
    }
}

} // namespace engine
