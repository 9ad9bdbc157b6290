/*
 * Copies the drawn icon into a new SDL surface.
 */
#include "platform/window_icon.h"

#include <cstring>

#include "platform/icon_art.h"

namespace platform {

SDL_Surface* MakeWindowIcon() {
  constexpr int kSize = 32;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return nullptr;
  const std::vector<uint32_t> pixels = DrawIcon(kSize);
  // Row by row, because the surface's pitch may be larger than the 128 bytes of one row.
  for (int y = 0; y < kSize; ++y)
    std::memcpy(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch, pixels.data() + y * kSize, kSize * 4);
  return icon;
}

}  // namespace platform
