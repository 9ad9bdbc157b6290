#pragma once

#include "sound/curve.h"
#include "sound/wave.h"

namespace sound {

// Two-pole filters whose cutoff (Hz) may move over time; q is the resonance
// (0.707 flat, higher rings at the cutoff).
Wave LowPass(const Wave& in, const Curve& cutoff, double q = 0.707);
Wave HighPass(const Wave& in, const Curve& cutoff, double q = 0.707);
// Unity gain at centre, narrower as q grows.
Wave BandPass(const Wave& in, const Curve& centre, double q);

// Soft clipping as if the wave's peak were driven drive times into the knee:
// thicker and louder for the same peak. The result peaks at 1.
Wave Saturate(const Wave& in, double drive);

// The wave repeated repeats times, delay apart, each feedback times the last.
Wave Echo(const Wave& in, double delay, double feedback, int repeats);

}  // namespace sound
