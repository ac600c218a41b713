#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle from its corner (x, y) with its width and height.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }

    // Half-open on the far edges, so that rectangles sharing an edge never both contain a point on it.
    // A rectangle with a negative width or height contains nothing.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
