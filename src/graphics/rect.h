#pragma once

#include <algorithm>
#include <cstdint>

// Shared value types of the drawing code. The y axis points up: (x0, y0) is the
// bottom-left corner; x1 and y1 are excluded.
// Coordinates and sizes that stage files give stay within this distance of
// 0: far beyond any table, and far enough from the int32 limits that the sums
// made when nested parts are placed, drawn and invalidated cannot overflow.
inline constexpr int32_t kCoordinateLimit = 1 << 22;

constexpr bool WithinCoordinateLimit(int32_t value) { return value >= -kCoordinateLimit && value <= kCoordinateLimit; }

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t x1 = 0;
  int32_t y1 = 0;

  int32_t Width() const { return x1 - x0; }
  int32_t Height() const { return y1 - y0; }
  bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }

  Rect Moved(int32_t dx, int32_t dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }

  // May come out empty (x0 >= x1 or y0 >= y1).
  Rect Intersection(const Rect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }

  bool Meets(const Rect& o) const { return !Intersection(o).IsEmpty(); }

  friend bool operator==(const Rect&, const Rect&) = default;
};
