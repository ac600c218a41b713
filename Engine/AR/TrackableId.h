#pragma once

#include <compare>
#include <cstdint>
#include <ostream>

namespace Engine {

// Names one thing the AR session follows (a picture in view, a face) for as long as it is followed.
// The zero value names nothing.
struct TrackableId {
    std::uint64_t value = 0;

    bool IsValid() const { return value != 0; }
    auto operator<=>(const TrackableId&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, TrackableId id) {
    return out << "trackable " << id.value;
}

} // namespace Engine
