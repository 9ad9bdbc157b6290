#pragma once

// The fixed parts of a play field the ball rolls against.

#include <vector>

#include "graphics/rect.h"

class GameComponent;

namespace content::tables {

// How much of a fast ball's velocity a wall takes at each contact.
inline constexpr float kWallFriction = 0.3f;
inline constexpr float kRubberFriction = 0.15f;

// A solid wall around the points (field coordinates) that damps the ball.
GameComponent* Wall(const std::vector<Point>& points, float friction = kWallFriction);
// A rail around the points: the ball slides along the edge it touches.
GameComponent* Rail(const std::vector<Point>& points);

}  // namespace content::tables
