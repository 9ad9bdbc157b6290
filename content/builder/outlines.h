#pragma once

#include <vector>

#include "graphics/rect.h"
#include "kernel/polygon.h"

// Collision outlines in a component's own coordinates (y up, (0, 0) its
// bottom-left corner), closed and running clockwise so that a mover meets
// their outer side.
namespace content::outline {

// Any simple polygon; its direction is put right and it is closed.
Shape Polygon(std::vector<Point> points);
Shape Box(int width, int height);
// A circle as a polygon of `sides` sides (at least 8), centred at (cx, cy).
Shape Circle(int cx, int cy, int radius, int sides = 12);

}  // namespace content::outline
