/*
 * Fits a base picture into a window, keeping its shape apart from rounding, and centres it.
 */
#include "platform/scaling.h"

#include <algorithm>
#include <cmath>

namespace platform {

Placement Place(Scaling scaling, int windowWidth, int windowHeight, int baseWidth, int baseHeight) {
  Placement place;
  if (windowWidth <= 0 || windowHeight <= 0 || baseWidth <= 0 || baseHeight <= 0) return place;
  // For 320 x 240 in 800 x 600, whole is 2 and exact 2.5: kInteger gives 640 x 480 at (80, 60),
  // filling gives 800 x 600 with upscale 3. In 160 x 120 whole is 0, so even kInteger shrinks.
  const int whole = std::min(windowWidth / baseWidth, windowHeight / baseHeight);
  const double exact = std::min(double(windowWidth) / baseWidth, double(windowHeight) / baseHeight);
  if (scaling == Scaling::kInteger && whole >= 1) {
    place.width = baseWidth * whole;
    place.height = baseHeight * whole;
  } else {
    place.width = std::max(1, int(std::lround(baseWidth * exact)));
    place.height = std::max(1, int(std::lround(baseHeight * exact)));
    if (place.width == baseWidth * whole && place.height == baseHeight * whole) {
      place.upscale = 0;
    } else {
      place.upscale = exact < 1 ? 1 : int(std::ceil(exact));
    }
  }
  place.x = (windowWidth - place.width) / 2;
  place.y = (windowHeight - place.height) / 2;
  return place;
}

}  // namespace platform
