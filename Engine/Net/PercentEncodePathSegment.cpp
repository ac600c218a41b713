/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes one escape per byte.
 */
#include "Engine/Net/PercentEncodePathSegment.h"

namespace Engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string PercentEncodePathSegment(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // A negative char would make c >> 4 a negative index into hex. "/" is 0x2F and gives
        // hex[2] and hex[15], hence "%2F".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

} // namespace Engine
