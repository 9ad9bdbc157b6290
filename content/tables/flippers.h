#pragma once

// A table's two flippers: each an animation of its swing whose cels carry the
// outline, worked by its key and checking for the ball as it moves.

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/vector_math.h"

class GameComponent;

namespace content::tables {

// One cel of a swing: the flipper's outline relative to the cel's
// bottom-left corner, and where that corner lies from the pivot's centre.
struct FlipperPose {
  double degrees;  // the bat's angle above the horizontal, pointing away from the pivot
  std::vector<Vector> outline;
  Point offset;
  Point size;
};

// The cels of a swing from rest to up. Each step moves the tip at most six
// pixels, so that the flipper cannot jump over a ball between two checks.
std::vector<FlipperPose> FlipperPoses(bool left);

// A flipper pivoting at `pivot` (field coordinates), pointing right when
// left, with one picture per pose. Left flippers answer the left flipper
// key, right ones the right.
GameComponent* Flipper(Point pivot, bool left, const std::vector<Bitmap>& pictures);

}  // namespace content::tables
