/*
 * Moves a ball along its displacement in single-pixel steps and stops it at whatever it touches.
 * The constructor aims the line and gathers the performers near it; RunState then walks or slides
 * until the displacement is used up or a contact is made. It answers 1 when the contact calls for
 * Bounce, which turns the velocity and sets up the next leg, and 0 when the move is over. Walk and
 * Slide share remaining_ and the line error, and each blocked step is taken back from both.
 */
#include "kernel/bumper.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/report.h"
#include "kernel/game_component.h"
#include "kernel/message_codes.h"
#include "kernel/performer.h"
#include "kernel/playground.h"

REPORT_SOURCE("_BUMPER");

namespace {

// Nudges along one surface within one leg of the walk; a ball wedged so
// that every nudge is free yet every step touches again would never finish.
constexpr int32_t kMaxNudges = 1024;

// Zero counts as positive. That does no harm in Aim: with d = (5, 0) the error stays at -5, so the
// diagonal step is never taken.
int32_t SignOf(int32_t v) { return v < 0 ? -1 : 1; }

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

bool SameDirection(const Segment& a, const Segment& b) { return a.Dx() == b.Dx() && a.Dy() == b.Dy(); }

}  // namespace

Bumper::Bumper(GameComponent& ball, Point displacement, uint32_t mask)
    : mask_(mask),
      remaining_(displacement),
      reference_(displacement.x * displacement.x + displacement.y * displacement.y),
      detector_(ball.PeekRect(), *ball.PeekUtmostSkin(), mask, displacement) {
  Aim(displacement);
  Gather();
}

// Sets up a Bresenham line. For (5, 2) the straight step is (1, 0), the increments are 4 and -6
// and the error starts at -1. The steps are then straight, diagonal, straight, diagonal, straight,
// which add up to exactly (5, 2), so remaining_ ends at zero.
void Bumper::Aim(Point d) {
  direction_ = {SignOf(d.x), SignOf(d.y)};
  const int32_t ax = std::abs(d.x);
  const int32_t ay = std::abs(d.y);
  if (ax > ay) {
    straight_ = {SignOf(d.x), 0};
    straightIncrement_ = 2 * ay;
    diagonalIncrement_ = 2 * ay - 2 * ax;
    error_ = 2 * ay - ax;
  } else {
    straight_ = {0, SignOf(d.y)};
    straightIncrement_ = 2 * ax;
    diagonalIncrement_ = 2 * ax - 2 * ay;
    error_ = 2 * ax - ay;
  }
}

void Bumper::Gather() {
  Playground* playground = Playground::Current();
  if (playground == nullptr) return;
  const Rect ball = detector_.area;
  const Rect moved = ball.Moved(remaining_.x, remaining_.y);
  // The box spans the start and end rectangles, so a performer beside a slanted path may be
  // included; the detector decides at each step.
  const Rect sweep{std::min(ball.x0, moved.x0), std::min(ball.y0, moved.y0), std::max(ball.x1, moved.x1),
                   std::max(ball.y1, moved.y1)};
  const GameComponent* collider = &detector_.PeekCollider();
  for (Playground::Cursor cursor(*playground, true); cursor.Current() != nullptr; cursor.Back()) {
    Performer& p = Performer::Of(*cursor.Current());
    if (&p != collider && (p.PeekCategory() & mask_) != 0 && p.PeekRect().Meets(sweep)) candidates_.push_back(&p);
  }
}

Point Bumper::NextStep() {
  if (error_ >= 0) {
    error_ += diagonalIncrement_;
    remaining_ = Minus(remaining_, direction_);
    return direction_;
  }
  error_ += straightIncrement_;
  remaining_ = Minus(remaining_, straight_);
  return straight_;
}

Performer* Bumper::FirstHit() {
  // When several are touched at once, the one gathered first wins.
  for (Performer* candidate : candidates_) {
    if (detector_.Accepts(*candidate)) return candidate;
  }
  return nullptr;
}

// Exact inverse of NextStep. The error must go back too, or the line would drift when the step is
// tried again.
void Bumper::Undo(Point unit) {
  detector_.Move({-unit.x, -unit.y});
  remaining_ = Plus(remaining_, unit);
  if (unit == straight_) {
    error_ -= straightIncrement_;
  } else if (CHECK_TEXT(unit == direction_, "moveby == _direction")) {
    error_ -= diagonalIncrement_;
  }
}

int32_t Bumper::Contact(Performer& hit) {
  const int32_t code = detector_.Report(hit);
  // The order of the message codes matters: up to TakenOver the move ends without a bounce, and
  // from there up to Slide the velocity is kept as it is.
  if (code <= Code(MessageCode::TakenOver)) return 0;
  noReflection_ = code <= Code(MessageCode::Slide) ? 1 : 0;
  if (code == MessageCode::Slide) state_ = State::Slide;
  return 1;
}

Segment Bumper::Surface() const { return detector_.ContactEdge(detector_.PeekCollider()); }

int32_t Bumper::RunState() { return state_ == State::Walk ? Walk() : Slide(); }

int32_t Bumper::Walk() {
  while (!(remaining_ == Point{})) {
    const Point u = NextStep();
    detector_.Move(u);
    if (Performer* hit = FirstHit()) {
      // The step is taken back before the contact is reported, so the ball is off the pixel where
      // it hit.
      Undo(u);
      return Contact(*hit);
    }
  }
  return 0;
}

int32_t Bumper::Slide() {
  const Segment e = Surface();
  int32_t s;
  if (remaining_.y != 0) {
    s = SignOf(remaining_.y);
  } else {
    s = e.Dx() >= 0 ? 1 : -1;
  }
  // p is the one-pixel nudge for getting past the surface. With e.Dy() > 0 and (3, -2) remaining
  // it is (0, -1); with (-3, -2) it is (-1, 0).
  Point p;
  if (e.Dy() > 0) {
    p = remaining_.x <= 0 ? Point{-1, 0} : Point{0, s};
  } else {
    p = remaining_.x >= 0 ? Point{1, 0} : Point{0, s};
  }
  for (int32_t nudges = 0; !(remaining_ == Point{});) {
    const Point u = NextStep();
    detector_.Move(u);
    Performer* hit = FirstHit();
    if (hit == nullptr) continue;
    Undo(u);
    // Only a hit on an edge with the same Dx and Dy counts as the surface being slid along;
    // another edge is a new contact.
    if (!SameDirection(Surface(), e)) return Contact(*hit);
    if (++nudges > kMaxNudges) return 0;
    detector_.Move(p);
    hit = FirstHit();
    // The nudge is not charged to remaining_, so the same step is tried again from the new place.
    // That is why nudges need a limit of their own.
    if (hit == nullptr) continue;
    if (SameDirection(Surface(), e)) {
      detector_.Move({-p.x, -p.y});
      return 0;
    }
    return Contact(*hit);
  }
  return 0;
}

void Bumper::Bounce(Vector& velocity) {
  const Segment e = Surface();
  if (noReflection_ == 0) {
    // Above a speed of about 5.5, the root of 30, the ball bounces; slower balls lose the part of
    // their velocity across the edge and slide.
    if (velocity.x * velocity.x + velocity.y * velocity.y > 30.0) {
      velocity.Reflect(e);
    } else {
      velocity.Project(e);
      state_ = State::Slide;
    }
  }
  noReflection_ = 0;
  // Both values are squared lengths: with 6 of 10 pixels left, r is 36 / 100 = 0.36.
  const int32_t length = remaining_.x * remaining_.x + remaining_.y * remaining_.y;
  double r = reference_ == 0 ? 0.0 : static_cast<double>(length) / reference_;
  // Keeps factor_ falling at every bounce until it reaches 0, so the legs of one move get shorter
  // shares of the velocity. A ratio above it is mirrored below, 0.6 against 0.5 giving 0.4, and an
  // equal one loses 0.01.
  if (r >= factor_) {
    if (r > factor_) {
      r = factor_ - (r - factor_);
      reference_ = length;
    } else {
      r -= 0.01;
    }
    if (r < 0) r = 0;
  }
  remaining_ = {static_cast<int32_t>(velocity.x * r), static_cast<int32_t>(velocity.y * r)};
  factor_ = r;
  // The new leg has another direction and sweep, so the line and the candidates are both set up
  // afresh from remaining_.
  Aim(remaining_);
  candidates_.clear();
  Gather();
}
