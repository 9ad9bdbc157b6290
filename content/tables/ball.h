#pragma once

// The ball every table plays with, and the collision categories it meets.

#include <cstdint>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/polygon.h"

class GameComponent;

namespace content::tables {

// Collision categories: balls, and what balls bounce off.
inline constexpr uint32_t kBalls = 1;
inline constexpr uint32_t kSolid = 2;

inline constexpr int32_t kBallSize = 10;
// In front of the elements it rolls past.
inline constexpr int32_t kBallDepth = 10;

// The ball's pictures, kBallSize square: as it rolls, and while its weapon is
// charged (shown in turn with the plain one); its soft shadow, a lightmap
// that darkens the field kShadowOffset down-right of it.
struct BallArt {
  Bitmap plain;
  Bitmap charged;
  Bitmap shadow;
};
inline constexpr Point kShadowOffset{2, -4};

// Where the view keeps the ball, in window coordinates: while it rests, and
// while it moves (the view runs ahead of it inside these).
struct BallView {
  Rect rest;
  Rect moving;
};

// The view of a table with the score panel along the bottom of the screen:
// it keeps the ball clear of the panel.
inline constexpr BallView kPanelledView{{0, 70, 320, 190}, {0, 60, 320, 200}};

// The round outline a ball collides with: an octagon, so that it rolls off
// walls instead of sticking to them.
Shape BallShape();

// A ball at `at` (its bottom-left corner) that falls, bounces, hits what it
// touches with a weapon that a charger can charge, and keeps itself in view.
GameComponent* Ball(Point at, const BallArt& art, const BallView& view);

}  // namespace content::tables
