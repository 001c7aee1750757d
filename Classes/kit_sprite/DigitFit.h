#pragma once

#include "rendering/TextureCache.h"

#include <cmath>

/// The scale at which `number` fills `room`, in the digits whose "0" is `zeroPicture`.
/// A number that fits without shrinking is shown at `roomyScale`.
inline float digitFitScale(int number, const std::string& zeroPicture, float room, float roomyScale = 1) {
    const auto digits = static_cast<float>(std::to_string(number).size());
    const float ratio = room / (std::trunc(engine::pictureSize(zeroPicture).width) * digits);
    return ratio > 1 ? roomyScale : ratio;
}
