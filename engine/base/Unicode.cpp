/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Each takeCodePoint overload takes
 * one character off the front of a view that must not be empty; toUtf16 and toUtf8 loop until the
 * view is used up and encode what they get. Decoding goes on after a malformed sequence.
 */
#include "base/Unicode.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

/// The least code point that needs so many continuation bytes.
constexpr std::array<char32_t, 4> kLeast{0, 0x80, 0x800, kFirstPaired};

bool isSurrogate(char32_t code) { return code >= kHighSurrogates && code < kLowSurrogates + 0x400; }

/// Takes one character off the front.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xC3 is 11000011, so two bytes. Exactly one
    // is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The byte that does not fit stays in the view, to be decoded as a start of its own.
            return kReplacement;
        }
        code = code << 6U | (text.front() & 0x3FU);
    }
    // Overlong forms are refused too: 0xC0 0x80 decodes to 0, which is below the 0x80 that two
    // bytes need.
    return code < kLeast.at(length - 1) || code > kLastCodePoint || isSurrogate(code) ? kReplacement : code;
}

char32_t takeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(first)) {
        return first;
    }
    if (first >= kLowSurrogates || text.empty() || !isSurrogate(text.front()) || text.front() < kLowSurrogates) {
        return kReplacement;
    }
    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstPaired + ((first - kHighSurrogates) << 10U) + (second - kLowSurrogates);
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string result;
    while (!utf8.empty()) {
        if (const char32_t code = takeCodePoint(utf8); code < kFirstPaired) {
            result += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D; the lower ten bits,
            // 0x200, give 0xDE00.
            result += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10U));
            result += static_cast<char16_t>(kLowSurrogates + (code & 0x3FFU));
        }
    }
    return result;
}

std::string toUtf8(std::u16string_view utf16) {
    constexpr std::array<char32_t, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
    std::string result;
    while (!utf16.empty()) {
        const char32_t code = takeCodePoint(utf16);
        unsigned continuations = 3;
        // Ends at 0 at the latest, since no code is below kLeast's first entry. 0x20AC stops at 2,
        // so it takes three bytes.
        while (code < kLeast.at(continuations)) {
            --continuations;
        }
        result += static_cast<char>(kLeadBits.at(continuations) | code >> (6 * continuations));
        while (continuations-- > 0) {
            result += static_cast<char>(0x80U | (code >> (6 * continuations) & 0x3FU));
        }
    }
    return result;
}

} // namespace engine
