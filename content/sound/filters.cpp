/*
 * Reshapes whole waves: one recursive filter behind the three passes, a soft clipper and an echo.
 * Each returns a new wave and leaves its input alone.
 */
#include "sound/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

enum class Pass { kLow, kHigh, kBand };

// A trapezoidal state-variable filter: stable for any cutoff below Nyquist,
// even while the cutoff moves.
Wave Filter(const Wave& in, const Curve& cutoff, double q, Pass pass) {
  Wave out = in;
  const double k = 1.0 / q;
  double ic1 = 0.0;
  double ic2 = 0.0;
  for (size_t i = 0; i < in.Size(); ++i) {
    // Held below half the sample rate, where tan would blow up. The coefficients are worked out
    // for each sample because the cutoff may move.
    const double hz = std::clamp(cutoff(SecondsAt(i)), 10.0, kRate * 0.45);
    const double g = std::tan(std::numbers::pi * hz / kRate);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in[i] - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    // These two memories carry the filter to the next sample, so they change only after v1 and v2
    // have used the old values.
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (pass) {
      case Pass::kLow:
        out[i] = v2;
        break;
      case Pass::kHigh:
        // What is left once band and low are taken away, so the three outputs sum to the input.
        out[i] = in[i] - k * v1 - v2;
        break;
      case Pass::kBand:
        out[i] = k * v1;
        break;
    }
  }
  return out;
}

}  // namespace

Wave LowPass(const Wave& in, const Curve& cutoff, double q) { return Filter(in, cutoff, q, Pass::kLow); }
Wave HighPass(const Wave& in, const Curve& cutoff, double q) { return Filter(in, cutoff, q, Pass::kHigh); }
Wave BandPass(const Wave& in, const Curve& centre, double q) { return Filter(in, centre, q, Pass::kBand); }

Wave Saturate(const Wave& in, double drive) {
  double peak = 0.0;
  for (double s : in.Samples()) peak = std::max(peak, std::abs(s));
  Wave out = in;
  if (peak == 0.0) return out;
  const double scale = drive / peak;
  const double top = std::tanh(drive);
  // Dividing by top brings the peak to 1; with drive 2, a sample at half the peak becomes tanh(1)
  // / tanh(2), about 0.79.
  for (size_t i = 0; i < out.Size(); ++i) out[i] = std::tanh(in[i] * scale) / top;
  return out;
}

Wave Echo(const Wave& in, double delay, double feedback, int repeats) {
  Wave out = in;
  double gain = 1.0;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    // Adds the dry input, not the growing sum: feedback 0.5 gives gains 0.5, 0.25, 0.125.
    out.Add(in, delay * r, gain);
  }
  return out;
}

}  // namespace sound
