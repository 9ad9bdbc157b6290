#pragma once

#include <cstdint>
#include <vector>

#include "sound/wave.h"

namespace sound {

// The loudest an effect may peak: a little under full scale, so that no
// sustained part of a wave sits on the rails of the 8-bit range.
inline constexpr double kTopPeak = 0.95;

// Scales the wave so that its largest magnitude is peak; silence stays silent.
void Normalise(Wave& wave, double peak);
// Signed 8-bit samples, ±1 mapping to ±127, rounded to nearest; values past
// the range are held at −128 and 127.
std::vector<int8_t> ToSigned8(const Wave& wave);

// The samples a file holds: no DC (an effect must not shift the mix), the peak
// at peak (at most kTopPeak) of full scale, no tail that rounds to silence,
// and the end faded out.
std::vector<int8_t> Finish(Wave wave, double peak);

}  // namespace sound
