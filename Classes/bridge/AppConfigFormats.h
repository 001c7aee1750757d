#pragma once

#include "bridge/AppConfigData.h"
#include "bridge/CustomCBData.h"

#include <optional>
#include <string>
#include <vector>

/// The documents of the configuration server, as they are read: JSON, and a document that fails leaves its target
/// as it was. Safe from any thread, and touch nothing else.
namespace config_formats {

/// The most characters of a version or a list version. A longer one is no version the server means, and a document
/// that holds one is refused as malformed.
constexpr std::size_t kLongestVersion = 64;

/// JSON, and not null.
bool isUsable(const std::string& text);
/// The "ver" of a version document.
std::optional<std::string> parseVersion(const std::string& text);
bool parseAppConfig(const std::string& text, AppConfigData& data);
/// Fails, and leaves `entries` as they were, when the document is no array or holds no entry.
bool parseCustomCBConfig(const std::string& text, std::vector<CustomCBData>& entries);

} // namespace config_formats
