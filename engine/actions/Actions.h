// The vocabulary of motion. Times are in seconds and come first:
//
//     gift->run(wait(0.5F), together(fadeIn(0.3F), scaleTo(0.3F, 1)), [this] { open(); });
//
// An action serves one node once; to do the same twice, write a function that makes it.
// Every action ends exactly on its target value.
#pragma once

#include "base/Geometry.h"
#include "rendering/Texture.h"
#include "scene/Action.h"

#include <vector>

namespace engine {

Action* wait(float seconds);

/// Moves that run at once on one node add up.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
/// A move made in `hops` arcs of the given height.
Action* jumpTo(float seconds, Vec2 position, float height, int hops);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);

/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);

/// Hides and shows the node `times` times, and leaves it as it was.
Action* blink(float seconds, int times);

enum class AnimationEnd { KeepLastFrame, RestorePicture };

/// Shows the frames in turn on a sprite. A frame can be given as a picture's name.
Action* animate(float secondsPerFrame, std::vector<SpriteFrame> frames, AnimationEnd end = AnimationEnd::KeepLastFrame);

/// Takes the node out of its parent.
Action* removeSelf();

} // namespace engine
