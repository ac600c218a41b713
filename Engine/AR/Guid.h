#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Engine {

// A 128-bit identifier, written as 32 hexadecimal digits in groups of 8-4-4-4-12. The default value
// is the empty GUID (all zeros).
class Guid {
public:
    Guid() = default;
    Guid(std::uint64_t high, std::uint64_t low) : high(high), low(low) {}

    // Accepts the grouped form in either letter case; anything else gives nothing.
    static std::optional<Guid> Parse(std::string_view text);
    // Lower-case grouped form.
    std::string ToString() const;

    bool IsEmpty() const { return high == 0 && low == 0; }
    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Guid& guid) {
    return out << guid.ToString();
}

} // namespace Engine
