#pragma once

#include <cstddef>
#include <vector>

#include "sound/curve.h"

namespace sound {

// Every effect is made at the rate the game mixes at, so it plays sample for
// sample.
inline constexpr int kRate = 22050;

// Mono samples at kRate, nominally within ±1; the finish sets the level.
class Wave {
 public:
  Wave() = default;
  // Silence of that length.
  explicit Wave(double seconds);
  explicit Wave(std::vector<double> samples) : samples_(std::move(samples)) {}

  size_t Size() const { return samples_.size(); }
  double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }
  double operator[](size_t i) const { return samples_[i]; }
  double& operator[](size_t i) { return samples_[i]; }
  const std::vector<double>& Samples() const { return samples_; }

  // Mixes other in from seconds on, times gain, growing as needed.
  Wave& Add(const Wave& other, double seconds = 0.0, double gain = 1.0);
  Wave& operator+=(const Wave& other) { return Add(other); }
  // Shapes by a gain that changes over time: an envelope, a tremolo.
  Wave& operator*=(const Curve& gain);

 private:
  std::vector<double> samples_;
};

inline Wave operator+(Wave a, const Wave& b) { return a += b; }
inline Wave operator*(Wave a, const Curve& gain) { return a *= gain; }

// The time of sample i.
inline double SecondsAt(size_t i) { return static_cast<double>(i) / kRate; }

}  // namespace sound
