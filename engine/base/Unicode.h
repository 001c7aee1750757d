// Conversions that accept anything: what is malformed becomes the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

} // namespace engine
