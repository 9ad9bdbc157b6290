/*
 * Turns seconds into sample positions by rounding at kRate, with negative times taken as 0, and
 * mixes or shapes samples in place.
 */
#include "sound/wave.h"

#include <algorithm>
#include <cmath>

namespace sound {

Wave::Wave(double seconds) : samples_(static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kRate)), 0.0) {}

Wave& Wave::Add(const Wave& other, double seconds, double gain) {
  const auto start = static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kRate));
  // New samples start silent, so a gap before other stays quiet.
  if (samples_.size() < start + other.Size()) samples_.resize(start + other.Size(), 0.0);
  for (size_t i = 0; i < other.Size(); ++i) samples_[start + i] += gain * other[i];
  return *this;
}

Wave& Wave::operator*=(const Curve& gain) {
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(SecondsAt(i));
  return *this;
}

}  // namespace sound
