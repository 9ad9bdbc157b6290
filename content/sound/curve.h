#pragma once

#include <functional>
#include <vector>

namespace sound {

// A value that changes over the seconds of an effect: a pitch, a gain, a
// cutoff, a modulation depth.
class Curve {
 public:
  // A constant is the commonest curve, so numbers stand for curves.
  Curve(double value);
  explicit Curve(std::function<double(double)> at) : at_(std::move(at)) {}

  double operator()(double seconds) const { return at_(seconds); }

 private:
  std::function<double(double)> at_;
};

struct Breakpoint {
  double seconds;
  double value;
};

// Straight lines between breakpoints, held flat before the first and after
// the last: gains and envelopes.
Curve Line(std::vector<Breakpoint> points);
// Equal ratios in equal times between breakpoints (all values above 0), as
// the ear hears pitch and brightness.
Curve Glide(std::vector<Breakpoint> points);
// base swinging by ±depth of itself, rate times a second: vibrato, tremolo.
Curve Wobble(Curve base, double rate, double depth);
// A struck envelope: rises over attack, then dies away exponentially to
// −60 dB at length.
Curve Strike(double attack, double length);

}  // namespace sound
