#pragma once

#include <cstdint>
#include <vector>

#include "sound/curve.h"
#include "sound/wave.h"

namespace sound {

enum class Shape { kSine, kTriangle, kSquare, kSaw };

// A tone whose pitch (Hz) follows frequency. Square and saw are band-limited,
// so fast high sweeps do not fold back into whistles.
Wave Tone(Shape shape, const Curve& frequency, double seconds);

// Two-operator FM: a sine carrier at frequency, its phase swung by a sine at
// frequency × ratio with the depth index (radians). Whole ratios give bright
// harmonic tones, odd ones clangs.
Wave Fm(const Curve& frequency, double ratio, const Curve& index, double seconds);

// White noise within ±1; the seed makes every build the same.
Wave Noise(double seconds, uint32_t seed);

// Single-sample clicks of random height and sign, perSecond on average:
// crackle, rattle, grit.
Wave Dust(double seconds, double perSecond, uint32_t seed);

// One mode of a struck body: its frequency as a ratio to the fundamental, its
// share of the strike and its ring time (to −60 dB).
struct Mode {
  double ratio;
  double gain;
  double ring;
};

// A struck body ringing in its modes (bells, plates, coins); peaks at most 1.
Wave Struck(double fundamental, const std::vector<Mode>& modes, double seconds);

}  // namespace sound
