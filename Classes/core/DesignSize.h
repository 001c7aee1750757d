#pragma once

#include "base/Geometry.h"

/// The least area that the game is shown in. A screen of another shape adds to one side of it.
inline constexpr engine::Size kBaseDesignSize{640, 960};

/// What the hospital's screens and the mini-games lay out against. The launch sets both, and nothing else does.
inline engine::Size kSizeDevice = kBaseDesignSize;
inline engine::Size kMiniGameSizeDevice = kBaseDesignSize;

/// The base size, grown on one side to the frame's aspect.
constexpr engine::Size designSizeFor(engine::Size frame) {
    constexpr engine::Size base = kBaseDesignSize;
    if (frame.width * base.height >= frame.height * base.width) {
        return {base.height * frame.width / frame.height, base.height};
    }
    return {base.width, base.width * frame.height / frame.width};
}
