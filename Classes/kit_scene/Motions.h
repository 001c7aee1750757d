// Movements that many screens share.
#pragma once

#include "Engine.h"

/// One beat of a button that wants to be noticed.
inline engine::Action* throb() {
    using engine::scaleTo;
    return engine::sequence(scaleTo(0.1F, 1.2F), scaleTo(0.1F, 1), scaleTo(0.1F, 0.8F), scaleTo(0.1F, 1));
}

/// A beat now, and another every 2.4 seconds.
inline engine::Action* throbForever() { return engine::forever(throb(), engine::wait(2)); }

/// How the hospital's scenes give way to one another.
inline constexpr engine::CrossFade kSceneFade{0.3F};
