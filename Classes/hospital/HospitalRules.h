// The hospital's levels, and the doors that they open. Level n opens doors 1 to n.
#pragma once

#include "core/GameKeys.h"

#include <array>
#include <optional>

namespace hospital {

inline constexpr int kCheckUpDoor = 1;
inline constexpr int kDeliveryDoor = 2;
inline constexpr int kBabyCareDoor = 3;

inline constexpr int kTopLevel = setting::kTopHospitalLevel;
inline constexpr int kPatientCount = 4;

/// What it costs to leave this level for the next. The top level has no price.
constexpr std::optional<int> levelUpPrice(int level) {
    constexpr std::array<int, kTopLevel - 1> prices{60, 500};
    return level >= 1 && level < kTopLevel ? std::optional(prices.at(level - 1)) : std::nullopt;
}

/// The saved level, held within 1 to `kTopLevel`.
int savedLevel();

/// Draws the door of the next visit from those that the level has opened.
int drawDoor(int level);

} // namespace hospital
