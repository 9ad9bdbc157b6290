/*
 * Turns key presses into timed swings and gives a touching ball a new velocity. A key sets
 * wanted_, Swing makes it current_ and loads busy_ with the script's length, and OnTimer counts
 * busy_ down. OnCollideTo uses wanted_ and busy_ to pick the exit angle, so the moment of contact
 * within the swing decides the direction.
 */
#include "table/flipper.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"
#include "kernel/packets.h"
#include "kernel/vector_tracker.h"
#include "table/ball_commands.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(Flipper);

namespace {

// Swinging up first (by ticks of the swing left), then swinging down.
constexpr double kLeftAngles[16] = {
    2.1939956567289625,  2.1939956567289625,  1.8643853142036464,  1.683947308385381,
    1.5707963267948966,  1.3909428270024184,  1.2422431562434455,  1.0545656561831487,
    -2.0870269974066447, -1.8993494973463476, -1.750649826587375,  -1.5707963267948966,
    -1.457645345204412,  -1.277207339386147,  -0.9475969968608307, -0.9475969968608307,
};
// Mirrors the left table entry by entry: the upper half is pi minus the left angle (index 2:
// 3.1416 - 1.8644 = 1.2772), the lower half is -pi minus it.
constexpr double kRightAngles[16] = {
    0.9475969968608307,  0.9475969968608307,  1.277207339386147,   1.457645345204412,
    1.5707963267948966,  1.750649826587375,   1.8993494973463476,  2.0870269974066447,
    -1.0545656561831487, -1.2422431562434455, -1.3909428270024184, -1.5707963267948966,
    -1.683947308385381,  -1.8643853142036464, -2.1939956567289625, -2.1939956567289625,
};

// By distance from the pivot end; faster towards the tip.
constexpr int32_t kHitSpeeds[Flipper::kMaxDistance + 1] = {
    4,  4,  4,  4,  4,  5,  5,  5,  6,  6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 10, 10, 12, 12,
    13, 13, 14, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27,
    27, 28, 28, 28, 29, 29, 29, 29, 30, 30, 30, 30, 30, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
};

constexpr const char* kPositionScripts[2] = {"Down", "Up"};

}  // namespace

Flipper::Flipper(StreamableInit init) : GameDecorator(init) { TakeAngles(); }

Flipper::Flipper(GameComponent* inner, int32_t keyCode, bool left)
    : GameDecorator(inner), keyCode_(keyCode), left_(left ? 1 : 0) {
  AddOwnMask(kKeyPressKind | kKeyReleaseKind | kTimerKind | kCollideToKind);
  TakeAngles();
}

void Flipper::TakeAngles() {
  const double* table = left_ != 0 ? kLeftAngles : kRightAngles;
  std::copy(table, table + std::size(kLeftAngles), exitAngles_);
}

// Distances outside the table take its end entries: -5 gives 4 and 90 gives 31.
int32_t Flipper::HitSpeed(int32_t distance) { return kHitSpeeds[std::clamp(distance, 0, kMaxDistance)]; }

// Entries 0 to 7 are for up, 8 to 15 for down: with busy_ at 3 that is entry 3 or 11. This needs
// busy_ within 0 to kMaxBusy.
double Flipper::PeekExitAngle() const { return exitAngles_[(wanted_ != 0 ? 0 : 8) + busy_]; }

// Scripts longer than the angle tables end their swing early rather than
// index past them.
void Flipper::Swing() {
  current_ = wanted_;
  busy_ = std::clamp(PlayScript(*this, kPositionScripts[wanted_ != 0 ? 1 : 0]), 0, kMaxBusy);
}

void Flipper::OnKey(KeyEvent* event) {
  if (event->code != keyCode_) return;
  wanted_ = event->pressed != 0 ? 1 : 0;
  // During a swing the key only changes wanted_; OnTimer starts the opposite swing when this one
  // ends. A repeated press finds both sides equal and does nothing.
  if (busy_ == 0 && current_ != wanted_) Swing();
}

void Flipper::OnTimer(TimerEvent* event) {
  if (busy_ == 0) return;
  busy_ -= static_cast<int32_t>(event->ticks);
  if (busy_ >= 1) return;
  // A packet of several ticks can take busy_ below zero, which would index before the proper half
  // of the angle table.
  busy_ = 0;
  if (wanted_ != current_) Swing();
}

void Flipper::OnCollideTo(CollideEvent* event) {
  GameComponent& ball = *event->touched;
  VectorTracker* tracker = AskTracker(ball);
  if (tracker == nullptr) return;
  int32_t d = event->collider->ContactPoint(*this).x;
  // Distance counts from the pivot, which is at the right edge of a right flipper: width 70 and
  // contact at 10 give 60.
  if (left_ == 0) d = PeekSize().x - d;
  const double s = HitSpeed(d);
  Vector v = tracker->PeekVelocity();
  // Only the speed of the old velocity survives. At distance 60 a ball of speed 12 leaves at 31,
  // while one of speed 40 keeps its 40.
  const double speed = std::max(v.Length(), s);
  const double a = PeekExitAngle();
  v = Vector(std::cos(a), std::sin(a)) * speed;
  tracker->SetVelocity(v);
  // Moves the ball on by one step of its new velocity at once, with fractions cut towards zero.
  ball.MoveBy({static_cast<int32_t>(v.x), static_cast<int32_t>(v.y)});
}

template <class Self, class IO>
void Flipper::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.keyCode_, "keyCode");
  io.Field(self.left_, "left");
}

void Flipper::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // The angles are not streamed; they follow from left_, which may just have changed.
  TakeAngles();
}

void Flipper::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
