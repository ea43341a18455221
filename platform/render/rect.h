#pragma once
#include "platform/core/vector2.h"

namespace Quendra {

// An axis-aligned rectangle: screen pixels (origin bottom-left, y up), viewport fractions or UV ranges.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
        const float x1 = a.XMax() < b.XMax() ? a.XMax() : b.XMax(), y1 = a.YMax() < b.YMax() ? a.YMax() : b.YMax();
        return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{x0, y0, 0.0f, 0.0f};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Quendra
