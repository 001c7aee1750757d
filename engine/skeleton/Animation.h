#pragma once

#include "base/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// How a bone lies in its parent. Unlike a node's, its rotation is in degrees counter-clockwise.
struct Joint {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine toParent() const;
};

/// The joint that is `share` of the way from one to the other, turning the short way round.
Joint blend(const Joint& from, const Joint& to, float share);

/// A marked moment of an animation, such as a footfall.
struct AnimationEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

/// Keyed changes to a skeleton's set-up pose. Between two keys a bone moves evenly.
struct Animation {
    template <class T> struct Key {
        float time = 0;
        T value;
    };
    /// In the order of time. It does nothing before its first key, and holds its last.
    template <class T> using Timeline = std::vector<Key<T>>;

    /// Rotation and translation add to the set-up pose; scale multiplies it.
    struct BoneKeys {
        std::size_t bone = 0;
        Timeline<float> rotation;
        Timeline<Vec2> translation;
        Timeline<Vec2> scale;
    };
    struct SlotKeys {
        std::size_t slot = 0;
        Timeline<std::string> attachment;
    };

    std::string name;
    /// Never less than a tick.
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    Timeline<AnimationEvent> events;

    /// These two change only what the animation has keys for.
    void moveBones(float time, const std::vector<Joint>& setUp, std::vector<Joint>& joints) const;
    void chooseAttachments(float time, std::vector<std::string>& shown) const;
};

} // namespace engine
