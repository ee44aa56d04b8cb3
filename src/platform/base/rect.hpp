#pragma once

#include "platform/base/math_types.hpp"

namespace plat {

// An axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float x_min() const { return x; }
    float y_min() const { return y; }
    float x_max() const { return x + width; }
    float y_max() const { return y + height; }
    Vec2 center() const { return Vec2(x + width * 0.5f, y + height * 0.5f); }
    // Minimum edges inclusive, maximum edges exclusive.
    bool contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace plat
