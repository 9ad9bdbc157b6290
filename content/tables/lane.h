#pragma once

// The plunger lane along the right edge of every table. The drain puts the
// ball back at (295, 100), from where it falls onto the plunger.

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"

class GameComponent;

namespace content::tables {

// The lane between its walls, and the plunger's head at rest.
inline constexpr int32_t kLaneLeft = 290;
inline constexpr int32_t kLaneRight = 309;
inline constexpr Rect kPlungerHead{291, 66, 308, 72};
// The plunger at rest: the head on its rod.
inline constexpr int32_t kPlungerHeight = 44;
// Each step of the charge pulls the head down this far.
inline constexpr int32_t kPlungerTravel = 2;
inline constexpr int32_t kPlungerSteps = 14;

// The plunger's pictures, kPlungerHead wide: at rest (kPlungerHeight tall),
// and for each charge step 0..14 holding the ball on its head
// (kPlungerHeight + kBallSize tall; the head drawn kPlungerTravel lower per
// step is the picture's business, the cel is moved).
struct PlungerArt {
  Bitmap rest;
  std::vector<Bitmap> holding;
};

// The plunger: it catches the ball, charges while Enter is held and launches
// it up the lane when Enter is let go.
GameComponent* Plunger(const PlungerArt& art, const char* pullSound, const char* launchSound);

}  // namespace content::tables
