// What the game can have saved under its keys, so that a value that it cannot have saved is taken for damage.
#pragma once

#include "storage/Settings.h"

#include <optional>
#include <string>

namespace saved {

/// The value nearest to `value` that the game can have saved under `key`, when `value` is not one; nothing when it
/// is, or when the game keeps no bounds for the key.
std::optional<engine::Settings::Value> mended(const std::string& key, const engine::Settings::Value& value);

} // namespace saved
