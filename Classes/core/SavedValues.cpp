#include "core/SavedValues.h"

#include "core/GameKeys.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace saved {
namespace {

struct Bounds {
    std::string_view key;
    int least;
    int most;
};

constexpr int kMost = std::numeric_limits<int>::max();

// Every balance is kept at 0 or above, and the hospital's level within its levels.
constexpr std::array kBounds{
    Bounds{setting::kCoins, 0, kMost},
    Bounds{setting::kHospitalLevel, 1, setting::kTopHospitalLevel},
    Bounds{setting::kGems, 0, kMost},
    Bounds{setting::kMiniGameCoins, 0, kMost},
};

} // namespace

std::optional<engine::Settings::Value> mended(const std::string& key, const engine::Settings::Value& value) {
    const auto* bounds = std::ranges::find(kBounds, key, &Bounds::key);
    if (bounds == kBounds.end()) {
        return std::nullopt;
    }
    const auto* whole = std::get_if<int>(&value);
    if (whole && *whole >= bounds->least && *whole <= bounds->most) {
        return std::nullopt;
    }
    // A number of another kind is held to the bounds; what is no number at all is taken for the least.
    const double number = whole                                   ? *whole
                          : std::holds_alternative<double>(value) ? std::get<double>(value)
                                                                  : bounds->least;
    return static_cast<int>(std::clamp<double>(number, bounds->least, bounds->most));
}

} // namespace saved
