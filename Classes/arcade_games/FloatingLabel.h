#pragma once

#include "Engine.h"

/// How a label such as "+5" floats away: it rises for `seconds`, and then takes as long again to fade.
struct FloatingLabel {
    float rise;
    float seconds;
    int z;

    void show(engine::Node* parent, const std::string& picture, engine::Vec2 from) const {
        engine::addSprite(parent, picture, from, {.z = z})
            ->run(engine::moveBy(seconds, {0, rise}), engine::fadeOut(seconds), engine::removeSelf());
    }
};
