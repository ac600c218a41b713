/*
 * Converts GUIDs between their 36-character text and two 64-bit halves. Parse and ToString both
 * put the first 16 hexadecimal digits in the high half, most significant digit first, so text that
 * Parse accepts comes back from ToString the same but for letter case.
 */
#include "Engine/AR/Guid.h"

#include <array>

namespace Engine {

namespace {
// Positions in the whole text, dashes included. ToString counts digits alone, so there the same
// dashes come before digits 8, 12, 16 and 20.
constexpr std::array<std::size_t, 4> dashAt{8, 13, 18, 23};
constexpr std::size_t textLength = 36;

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != textLength) {
        return std::nullopt;
    }
    std::uint64_t parts[2] = {0, 0};
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == dashAt[0] || i == dashAt[1] || i == dashAt[2] || i == dashAt[3];
        if (dash) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // Digits 0 to 15 fill the high half and 16 to 31 the low one. The length check and the
        // four dashes leave exactly 32 digits, so the index stays 0 or 1.
        std::uint64_t& part = parts[digits / 16];
        part = (part << 4) | static_cast<std::uint64_t>(value);
        ++digits;
    }
    return Guid(parts[0], parts[1]);
}

std::string Guid::ToString() const {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(textLength);
    int digit = 0;
    for (std::uint64_t part : {high, low}) {
        for (int shift = 60; shift >= 0; shift -= 4, ++digit) {
            if (digit == 8 || digit == 12 || digit == 16 || digit == 20) {
                text.push_back('-');
            }
            text.push_back(hex[(part >> shift) & 0xF]);
        }
    }
    return text;
}

} // namespace Engine
