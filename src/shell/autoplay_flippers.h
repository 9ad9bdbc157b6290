#pragma once

#include <cstdint>
#include <vector>

#include "graphics/rect.h"

class Flipper;
class VectorTracker;

namespace shell {

// A ball as the player sees it, in play-field pixels (y up).
struct BallSight {
  double x = 0.0;  // the centre
  double y = 0.0;
  double vx = 0.0;  // pixels per tick
  double vy = 0.0;
  double fall = 0.0;  // added to vy every tick
  double radius = 0.0;

  static BallSight Of(const VectorTracker& ball);
};

// A flipper as the player pictures it: a bar turning about its pivot, from
// where it rests up to where a swing ends, seen as a left flipper (a right
// one is mirrored). Angles are in radians above level, lengths in pixels.
struct FlipperShape {
  double px = 0.0;
  double py = 0.0;
  double length = 1.0;
  double rest = 0.0;
  double up = 0.0;
  bool left = true;
  // Ticks from the press to the end of the swing up.
  int32_t swing = 7;

  // From the rectangle a resting flipper fills: its pivot end is the high one.
  static FlipperShape Resting(const Rect& rest, bool left);
  // The swing ends where a raised flipper, filling `raised`, points.
  void Raised(const Rect& raised);
};

// A ball seen from a flipper.
struct Approach {
  static constexpr int32_t kNever = 1000;

  // The distance from the pivot as a part of the flipper's length.
  double along = 0.0;
  // Of the ball's underside above the resting flipper.
  double height = 0.0;
  double speed = 0.0;
  // Until the ball would land on the resting flipper (kNever: not within
  // the look-ahead), and the step of a swing started now that would meet
  // it (0: none would).
  int32_t landing = kNever;
  int32_t contactStep = 0;
  // Whether the flipper held up would keep the ball: one running out
  // towards the tip too fast rolls up the bar and off it.
  bool holds = true;
  // Whether it would fly on past the tip, below the flipper, into the drain.
  bool escapes = false;

  bool Near() const;
};

// One flipper in the player's hand: it flips a ball that is coming down onto
// it, choosing the step of the swing that meets the ball (which sets the
// angle it leaves at), now and then holds the flipper up to catch the ball
// and lets it roll down for an aimed shot, and lets go once the ball is gone.
class FlipperHand {
 public:
  // Whether the flipper's key should be down after this look.
  bool Judge(const Flipper& flipper, const std::vector<BallSight>& balls, uint32_t tick);

  // Where the flipper rests, in play-field coordinates.
  const Rect& Rest() const { return rest_; }
  // Whether a ball was near the flipper at the last look.
  bool SawBallNear() const { return near_; }
  uint32_t Flips() const { return flips_; }
  uint32_t Traps() const { return traps_; }

  static Approach Approaching(const FlipperShape& flipper, const BallSight& ball);

 private:
  enum class Mode { Rest, Flip, Trap, Aim };

  void See(const Flipper& flipper, uint32_t tick);
  void Enter(Mode mode, uint32_t tick);

  Rect rest_{};
  FlipperShape shape_;
  bool seen_ = false;
  bool near_ = false;
  bool keyDown_ = false;
  uint32_t pressedAt_ = 0;
  Mode mode_ = Mode::Rest;
  uint32_t since_ = 0;
  uint32_t settled_ = 0;
  uint32_t away_ = 0;
  uint32_t flips_ = 0;
  uint32_t traps_ = 0;
  double aimAlong_ = 0.5;
};

}  // namespace shell
