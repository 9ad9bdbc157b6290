#pragma once

#include <cstdint>

namespace content {

// An 8-bit RGB colour, as the pictures are drawn; the palette keeps 6 bits.
struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour `t` of the way from a to b (t from 0 to 1).
Rgb Mix(Rgb a, Rgb b, double t);
// The colour scaled by `factor` (0 black, 1 unchanged).
Rgb Scale(Rgb c, double factor);
// The 6-bit DAC value of an 8-bit channel, and back.
uint8_t ToDac(uint8_t channel);
uint8_t FromDac(uint8_t dac);

}  // namespace content
