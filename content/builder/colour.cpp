/*
 * Blends and scales colours with rounding and clamping, and converts channels between 8 and 6
 * bits.
 */
#include "builder/colour.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

uint8_t Channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t)};
}

Rgb Scale(Rgb c, double factor) { return {Channel(c.r * factor), Channel(c.g * factor), Channel(c.b * factor)}; }

// Both conversions round to nearest: 128 becomes 8191 / 255 = 32, and 32 comes back as 8191 / 63 =
// 130.
uint8_t ToDac(uint8_t channel) { return static_cast<uint8_t>((channel * 63 + 127) / 255); }

uint8_t FromDac(uint8_t dac) { return static_cast<uint8_t>((dac * 255 + 31) / 63); }

}  // namespace content
