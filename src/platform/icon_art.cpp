#include "platform/icon_art.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

using Rgb = std::array<double, 3>;

// Drawn on a 32-unit square, whatever the size.
constexpr double kGrid = 32.0;
// Samples a pixel side: enough for smooth edges at 16 pixels.
constexpr int kSamples = 4;

constexpr Rgb kRim = {0x0B, 0x6E, 0x4F};
constexpr Rgb kJade = {0x3A, 0xA5, 0x7A};
// The ball's shadow on the disc, down and right of it.
constexpr Rgb kShade = {0x1F, 0x6B, 0x4D};
// The ball, lit from the top left: white at the light, dark steel at the edge.
constexpr Rgb kLit = {255, 255, 255};
constexpr Rgb kSteel = {60, 62, 72};

bool Within(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) <= r; }

// The colour at a point of the grid, or nothing where the icon is clear.
bool ColourAt(double x, double y, Rgb& colour) {
  if (Within(x, y, 14.5, 14.5, 9.0)) {
    const double t = std::clamp(std::hypot(x - 11.5, y - 11.5) / 13.0, 0.0, 1.0);
    for (size_t c = 0; c < 3; ++c) colour[c] = kLit[c] + (kSteel[c] - kLit[c]) * t;
    return true;
  }
  if (Within(x, y, 16, 16, 13.5)) return colour = Within(x, y, 16.5, 16.5, 9.0) ? kShade : kJade, true;
  if (Within(x, y, 16, 16, 15.5)) return colour = kRim, true;
  return false;
}

}  // namespace

std::vector<uint32_t> DrawIcon(int size) {
  std::vector<uint32_t> pixels(size_t(size) * size);
  const double unit = kGrid / size;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Rgb sum{};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgb colour;
          if (!ColourAt((px + (sx + 0.5) / kSamples) * unit, (py + (sy + 0.5) / kSamples) * unit, colour)) continue;
          for (size_t c = 0; c < 3; ++c) sum[c] += colour[c];
          ++covered;
        }
      }
      if (covered == 0) continue;
      uint32_t argb = uint32_t(std::lround(255.0 * covered / (kSamples * kSamples))) << 24;
      for (size_t c = 0; c < 3; ++c) argb |= uint32_t(std::lround(sum[c] / covered)) << (16 - 8 * c);
      pixels[size_t(py) * size + px] = argb;
    }
  }
  return pixels;
}

}  // namespace platform
