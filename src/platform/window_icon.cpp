#include "platform/window_icon.h"

#include <algorithm>
#include <cmath>

namespace platform {

SDL_Surface* MakeWindowIcon() {
  constexpr int kSize = 32;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return nullptr;
  auto* pixels = static_cast<uint32_t*>(icon->pixels);
  const double centre = (kSize - 1) / 2.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - centre, dy = y - centre;
      const double r = std::sqrt(dx * dx + dy * dy);
      uint32_t colour = 0;                  // transparent
      if (r <= 15.5) colour = 0xFF0B6E4Fu;  // jade rim
      if (r <= 13.5) colour = 0xFF3AA57Au;
      // The ball: lit from the top left, a highlight spot there.
      const double bx = x - 14.0, by = y - 14.0;
      const double br = std::sqrt(bx * bx + by * by);
      if (br <= 9.0) {
        const double light = std::clamp(1.0 - std::hypot(x - 11.0, y - 11.0) / 14.0, 0.0, 1.0);
        const auto level = uint32_t(70 + 185 * light * light);
        colour = 0xFF000000u | level << 16 | level << 8 | std::min(255u, level + 10);
      }
      pixels[y * (icon->pitch / 4) + x] = colour;
    }
  }
  return icon;
}

}  // namespace platform
