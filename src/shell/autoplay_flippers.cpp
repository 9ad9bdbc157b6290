#include "shell/autoplay_flippers.h"

#include <algorithm>
#include <cmath>

#include "kernel/vector_tracker.h"
#include "shell/autoplay_keys.h"
#include "table/flipper.h"

namespace shell {

namespace {

// How far ahead a ball's flight is followed, and in how fine steps: a fast
// ball moves many pixels in one tick.
constexpr int32_t kLookAhead = 12;
constexpr int32_t kSubSteps = 4;
// The bar's half thickness, and how close a ball's side must come to it.
constexpr double kHalfBar = 4.0;
constexpr double kTouching = 2.0;
// Near: within this far above the resting flipper.
constexpr double kNearHeight = 40.0;

// A flip is held at least this long, so that the swing ends up; a flipper
// held longer than the most is let down even with a ball above it.
constexpr uint32_t kShortestFlip = 10;
constexpr uint32_t kLongestFlip = 40;
// A caught ball has settled once it has lain still this long; the catch
// gives up after the longest.
constexpr uint32_t kSettled = 25;
constexpr uint32_t kLongestTrap = 240;
constexpr uint32_t kLongestAim = 150;
constexpr double kStill = 0.8;
// Only a ball this slow is caught rather than hit, and only one that would
// stop well before the tip of the raised flipper.
constexpr double kCatchable = 12.0;
constexpr double kHoldMargin = 0.6;

struct Polar {
  double distance;
  double angle;
};

Polar PolarOf(const FlipperShape& f, double x, double y) {
  const double dx = (x - f.px) * (f.left ? 1.0 : -1.0);
  const double dy = y - f.py;
  return {std::hypot(dx, dy), std::atan2(dy, dx)};
}

// How far above the bar, at its angle, a ball's centre lies.
double Above(const Polar& ball, double angle) { return ball.distance * std::sin(ball.angle - angle); }

// The ends a flipper's rectangle shows: the pivot end high and in, the tip
// low and out (or high and out, raised), each an inset from the corners.
void Ends(const Rect& r, bool left, bool raised, double& px, double& py, double& tx, double& ty) {
  const double inset = std::min(6.0, r.Height() / 4.0);
  px = left ? r.x0 + inset : r.x1 - inset;
  tx = left ? r.x1 - inset / 2 : r.x0 + inset / 2;
  py = raised ? r.y0 + inset : r.y1 - inset;
  ty = raised ? r.y1 - inset / 2 : r.y0 + inset / 2;
}

}  // namespace

BallSight BallSight::Of(const VectorTracker& ball) {
  const Point at = ball.PeekAbsolutePosition();
  const Point size = ball.PeekSize();
  const double period = ball.PeekPeriod();
  const Vector v = ball.PeekVelocity();
  BallSight sight;
  sight.x = at.x + size.x / 2.0;
  sight.y = at.y + size.y / 2.0;
  sight.vx = v.x / period;
  sight.vy = v.y / period;
  sight.fall = ball.HasGravity() ? VectorTracker::kGravity / (period * period) : 0.0;
  sight.radius = size.x / 2.0;
  return sight;
}

FlipperShape FlipperShape::Resting(const Rect& rest, bool left) {
  FlipperShape f;
  f.left = left;
  double tx = 0.0;
  double ty = 0.0;
  Ends(rest, left, false, f.px, f.py, tx, ty);
  f.length = std::max(1.0, std::hypot(tx - f.px, ty - f.py));
  f.rest = std::atan2(ty - f.py, std::abs(tx - f.px));
  // Until a raised flipper has been seen: as far above level as it rests below.
  f.up = -f.rest;
  return f;
}

void FlipperShape::Raised(const Rect& raised) {
  double px = 0.0;
  double py = 0.0;
  double tx = 0.0;
  double ty = 0.0;
  Ends(raised, left, true, px, py, tx, ty);
  up = std::max(rest, std::atan2(ty - py, std::abs(tx - px)));
}

bool Approach::Near() const { return along >= -0.2 && along <= 1.2 && height >= -kTouching && height <= kNearHeight; }

Approach FlipperHand::Approaching(const FlipperShape& f, const BallSight& ball) {
  Approach a;
  const Polar now = PolarOf(f, ball.x, ball.y);
  a.along = now.distance * std::cos(now.angle - f.rest) / f.length;
  a.height = Above(now, f.rest) - kHalfBar - ball.radius;
  a.speed = std::hypot(ball.vx, ball.vy);
  // Along the raised bar, outwards, the ball slows by the part of its fall
  // the slope takes.
  const double outwards = ball.vx * (f.left ? 1.0 : -1.0) * std::cos(f.up) + ball.vy * std::sin(f.up);
  const double toTip = std::max(0.0, 1.0 - a.along) * f.length;
  a.holds = outwards <= 0.0 || outwards * outwards < kHoldMargin * 2.0 * ball.fall * std::sin(f.up) * toTip;
  // A ball under the flipper cannot be reached from there.
  if (a.height < -ball.radius) return a;
  const double reach = f.length + ball.radius + kTouching;
  const double touch = ball.radius + kHalfBar + kTouching;
  for (int32_t step = 0; step <= kLookAhead * kSubSteps; ++step) {
    const double t = static_cast<double>(step) / kSubSteps;
    const Polar p = PolarOf(f, ball.x + ball.vx * t, ball.y + ball.vy * t + 0.5 * ball.fall * t * t);
    if (p.distance > reach) {
      // Past the tip, below the pivot's level: it has gone by, towards the
      // drain, though a swing could have met it.
      if (p.angle < f.rest) {
        a.escapes = a.contactStep > 0;
        break;
      }
      continue;
    }
    // A swing started now shows its first cel at once and one more a tick.
    const double swung = std::min(1.0, (t + 1.0) / f.swing);
    const double angle = f.rest + (f.up - f.rest) * swung;
    if (a.contactStep == 0 && t + 1.0 <= f.swing + 0.5 && Above(p, angle) <= touch && Above(p, f.rest) >= -touch) {
      a.contactStep = std::max(1, static_cast<int32_t>(std::ceil(t + 1.0)));
    }
    if (Above(p, f.rest) <= touch) {
      a.landing = static_cast<int32_t>(std::ceil(t));
      break;
    }
  }
  return a;
}

void FlipperHand::See(const Flipper& flipper, uint32_t tick) {
  const Point at = flipper.PeekAbsolutePosition();
  const Point size = flipper.PeekSize();
  const Rect now{at.x, at.y, at.x + size.x, at.y + size.y};
  const bool still = flipper.PeekBusy() == 0 && flipper.PeekCurrent() == flipper.PeekWanted();
  if (!seen_ || (still && flipper.PeekCurrent() == 0)) {
    seen_ = true;
    if (!(now == rest_)) {
      rest_ = now;
      const int32_t swing = shape_.swing;
      shape_ = FlipperShape::Resting(rest_, flipper.IsLeft());
      shape_.swing = swing;
    }
  } else if (still) {
    shape_.Raised(now);
  } else if (flipper.PeekCurrent() == 1 && flipper.PeekBusy() > 0 && tick == pressedAt_ + 1) {
    // The look after a press sees the swing one tick on.
    shape_.swing = flipper.PeekBusy() + 1;
  }
}

void FlipperHand::Enter(Mode mode, uint32_t tick) {
  mode_ = mode;
  since_ = tick;
  settled_ = 0;
  away_ = 0;
}

bool FlipperHand::Judge(const Flipper& flipper, const std::vector<BallSight>& balls, uint32_t tick) {
  See(flipper, tick);
  // The ball that will land first, else the nearest.
  Approach next;
  bool seen = false;
  for (const BallSight& ball : balls) {
    const Approach a = Approaching(shape_, ball);
    if (!seen || a.landing < next.landing || (a.landing == next.landing && a.height < next.height)) next = a;
    seen = true;
  }
  near_ = seen && next.Near();
  const uint32_t held = tick - since_;
  // The later in its swing the flipper meets the ball, the further back
  // over the flipper it sends it: the step aimed at varies, mostly up the
  // middle.
  const int32_t aimStep = 1 + static_cast<int32_t>(Vary(flips_, tick / 16) % 4);
  // A ball flying over the flipper past its tip is hit whatever the aim.
  const bool strike = (next.contactStep > 0 && (next.contactStep <= aimStep || next.escapes)) || next.landing <= 1;
  const bool rolling = next.landing == 0 && next.Near() && next.speed < 3.0;
  switch (mode_) {
    case Mode::Rest:
      if (rolling) {
        aimAlong_ = 0.4 + static_cast<double>(Vary(flips_, tick) % 35) / 100.0;
        Enter(Mode::Aim, tick);
      } else if (next.landing <= shape_.swing && next.speed < kCatchable && next.holds &&
                 Vary(flips_, tick / 64) % 5 == 0) {
        ++traps_;
        Enter(Mode::Trap, tick);
      } else if (strike) {
        ++flips_;
        Enter(Mode::Flip, tick);
      }
      break;
    case Mode::Flip:
      // A ball on its way back down finds the flipper still up rather than
      // swinging down, when there is no time to swing up again.
      if (held >= kLongestFlip || (held >= kShortestFlip && !next.Near() && next.landing == Approach::kNever)) {
        Enter(Mode::Rest, tick);
      }
      break;
    case Mode::Trap:
      settled_ = next.Near() && next.speed < kStill ? settled_ + 1 : 0;
      away_ = next.Near() ? 0 : away_ + 1;
      if (settled_ >= kSettled || held >= kLongestTrap) {
        aimAlong_ = 0.4 + static_cast<double>(Vary(traps_, tick) % 35) / 100.0;
        Enter(Mode::Aim, tick);
      } else if (away_ >= kShortestFlip && held >= kShortestFlip) {
        Enter(Mode::Rest, tick);
      }
      break;
    case Mode::Aim:
      if ((next.Near() && next.height <= kTouching * 3 && next.along >= aimAlong_) || (strike && next.speed > 4.0)) {
        ++flips_;
        Enter(Mode::Flip, tick);
      } else if (held >= kLongestAim || !next.Near()) {
        Enter(Mode::Rest, tick);
      }
      break;
  }
  const bool down = mode_ == Mode::Flip || mode_ == Mode::Trap;
  if (down && !keyDown_) pressedAt_ = tick;
  keyDown_ = down;
  return down;
}

}  // namespace shell
