/*
 * Builds raw waves one sample at a time at kRate. Tone and Fm add frequency / kRate to a phase
 * each sample and wrap it into [0, 1), so a gliding pitch never makes the waveform jump. Noise and
 * Dust seed their own generator on each call, so equal arguments repeat equal samples. Struck sums
 * one decaying sine per mode.
 */
#include "sound/oscillators.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNyquist = kRate / 2.0;

// The correction that smooths a unit step at phase 0 over one sample of a
// waveform advancing dt a sample (polynomial band-limited step).
double StepCorrection(double phase, double dt) {
  // Just after the step the correction climbs from -1 to 0; just before it, from 0 to 1. A saw at
  // phase 0 thus gives -1 - (-1) = 0, the middle of its jump.
  if (phase < dt) {
    const double u = phase / dt;
    return u + u - u * u - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double u = (phase - 1.0) / dt;
    return u * u + u + u + 1.0;
  }
  return 0.0;
}

double ShapeAt(Shape shape, double phase, double dt) {
  switch (shape) {
    case Shape::kSine:
      return std::sin(kTwoPi * phase);
    case Shape::kTriangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Shape::kSquare:
      // The square rises at phase 0 and falls at 0.5, so the second correction is shifted by half
      // a cycle and subtracted.
      return (phase < 0.5 ? 1.0 : -1.0) + StepCorrection(phase, dt) - StepCorrection(std::fmod(phase + 0.5, 1.0), dt);
    case Shape::kSaw:
      return 2.0 * phase - 1.0 - StepCorrection(phase, dt);
  }
  return 0.0;
}

// Above the Nyquist frequency a tone can only alias.
double Audible(double hz) { return std::clamp(hz, 0.0, kNyquist * 0.98); }

double Uniform(std::mt19937& random) { return random() / 4294967296.0 * 2.0 - 1.0; }

}  // namespace

Wave Tone(Shape shape, const Curve& frequency, double seconds) {
  Wave out(seconds);
  double phase = 0.0;
  for (size_t i = 0; i < out.Size(); ++i) {
    // Audible caps dt at 0.49, so the windows on either side of a step never overlap; the floor
    // keeps dt above zero for StepCorrection's divisions.
    const double dt = std::max(Audible(frequency(SecondsAt(i))) / kRate, 1e-9);
    out[i] = ShapeAt(shape, phase, dt);
    phase += dt;
    phase -= std::floor(phase);
  }
  return out;
}

Wave Fm(const Curve& frequency, double ratio, const Curve& index, double seconds) {
  Wave out(seconds);
  double carrier = 0.0;
  double modulator = 0.0;
  for (size_t i = 0; i < out.Size(); ++i) {
    const double t = SecondsAt(i);
    const double hz = Audible(frequency(t));
    out[i] = std::sin(kTwoPi * carrier + index(t) * std::sin(kTwoPi * modulator));
    carrier += hz / kRate;
    // Clamped on its own: a carrier of 10000 Hz at ratio 1.5 gets a modulator of 10804.5 Hz, not
    // 15000.
    modulator += Audible(hz * ratio) / kRate;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
  return out;
}

Wave Noise(double seconds, uint32_t seed) {
  Wave out(seconds);
  std::mt19937 random(seed);
  for (size_t i = 0; i < out.Size(); ++i) out[i] = Uniform(random);
  return out;
}

Wave Dust(double seconds, double perSecond, uint32_t seed) {
  Wave out(seconds);
  std::mt19937 random(seed);
  const double chance = perSecond / kRate;
  for (size_t i = 0; i < out.Size(); ++i) {
    const bool click = (Uniform(random) + 1.0) * 0.5 < chance;
    // Drawn even without a click, so each sample uses two random numbers and a higher perSecond
    // only adds clicks to those the same seed already gave.
    const double height = Uniform(random);
    if (click) out[i] = height;
  }
  return out;
}

Wave Struck(double fundamental, const std::vector<Mode>& modes, double seconds) {
  Wave out(seconds);
  double total = 0.0;
  for (const Mode& mode : modes) total += std::abs(mode.gain);
  if (total == 0.0) return out;
  for (const Mode& mode : modes) {
    const double hz = fundamental * mode.ratio;
    // Skipped rather than clamped, which would change the mode's pitch. Its gain still counts in
    // total, so the remaining modes get no louder.
    if (hz >= kNyquist * 0.98) continue;
    const Curve ring = Strike(0.0, mode.ring);
    for (size_t i = 0; i < out.Size(); ++i) {
      const double t = SecondsAt(i);
      out[i] += mode.gain / total * ring(t) * std::sin(kTwoPi * hz * t);
    }
  }
  return out;
}

}  // namespace sound
