#pragma once

#include <cstdint>

namespace content {

// A seeded generator for scattered details (stars, leaves): the same seed
// draws the same picture on every machine.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A number from lo to hi.
  double Between(double lo, double hi) { return lo + (hi - lo) * (Next() % 100000) / 100000.0; }

 private:
  uint32_t state_;
};

}  // namespace content
