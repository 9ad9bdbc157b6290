#pragma once

// Outlines placed on a play field from points in field coordinates.

#include <vector>

#include "graphics/rect.h"
#include "kernel/polygon.h"
#include "kernel/vector_math.h"

namespace content::tables {

// A closed outline and the rectangle it lies in; the shape's points are
// relative to the rectangle's bottom-left corner.
struct Outline {
  Rect rect;
  Shape shape;
};

// The outline around points in field coordinates, placed in the rectangle
// they span.
Outline OutlineOf(const std::vector<Point>& points);

// Points of an elliptic arc around centre from one angle to another (degrees,
// counter-clockwise from +x), both ends included.
std::vector<Point> Arc(Vector centre, double rx, double ry, double fromDegrees, double toDegrees, int segments);

// The closed strip of the given width along a path: its left side runs
// forward, its right side back, joined square at the ends.
std::vector<Point> Band(const std::vector<Point>& path, double width);

// The points of `points` rotated about `pivot` by `degrees` (counter-clockwise).
std::vector<Vector> Rotated(const std::vector<Vector>& points, Vector pivot, double degrees);

}  // namespace content::tables
