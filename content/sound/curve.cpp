/*
 * Builds functions of time, from breakpoints or by wrapping another curve. Line and Glide share
 * one breakpoint search and differ only in how they blend two neighbours. Breakpoints must come in
 * time order, since the search stops at the first one later than t.
 */
#include "sound/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

// −60 dB, the usual end of a ring.
constexpr double kRingOut = 6.907755278982137;

// Between breakpoints, blend(from, to, u) with u running 0..1.
template <typename Blend>
Curve Between(std::vector<Breakpoint> points, Blend blend) {
  return Curve([points = std::move(points), blend](double t) {
    if (points.empty()) return 0.0;
    if (t <= points.front().seconds) return points.front().value;
    for (size_t i = 1; i < points.size(); ++i) {
      const Breakpoint& a = points[i - 1];
      const Breakpoint& b = points[i];
      // Two breakpoints at the same time make a step: the strict test skips their empty span, so
      // the division never sees zero.
      if (t < b.seconds) return blend(a.value, b.value, (t - a.seconds) / (b.seconds - a.seconds));
    }
    return points.back().value;
  });
}

}  // namespace

Curve::Curve(double value) : at_([value](double) { return value; }) {}

Curve Line(std::vector<Breakpoint> points) {
  return Between(std::move(points), [](double a, double b, double u) { return a + (b - a) * u; });
}

Curve Glide(std::vector<Breakpoint> points) {
  // The floor keeps the ratio b / a finite; a glide from 800 to 200 passes 400 halfway.
  for (Breakpoint& p : points) p.value = std::max(p.value, 1e-6);
  return Between(std::move(points), [](double a, double b, double u) { return a * std::pow(b / a, u); });
}

Curve Wobble(Curve base, double rate, double depth) {
  return Curve([base = std::move(base), rate, depth](double t) {
    return base(t) * (1.0 + depth * std::sin(2.0 * std::numbers::pi * rate * t));
  });
}

Curve Strike(double attack, double length) {
  return Curve([attack, length](double t) {
    if (t < attack) return t / attack;
    // By length the exponential is down to 0.001, so the cut to 0 is a tiny step.
    if (t >= length) return 0.0;
    return std::exp(-kRingOut * (t - attack) / (length - attack));
  });
}

}  // namespace sound
