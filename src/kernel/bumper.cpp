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

int32_t SignOf(int32_t v) { return v < 0 ? -1 : 1; }

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

bool SameDirection(const Segment& a, const Segment& b) { return a.Dx() == b.Dx() && a.Dy() == b.Dy(); }

}  // namespace

Bumper::Bumper(GameComponent& ball, Point displacement, uint32_t mask)
    : mask(mask),
      remaining(displacement),
      reference(displacement.x * displacement.x + displacement.y * displacement.y),
      detector(ball.PeekRect(), *ball.PeekUtmostSkin(), mask, displacement) {
  Aim(displacement);
  Gather();
}

void Bumper::Aim(Point d) {
  _direction = {SignOf(d.x), SignOf(d.y)};
  const int32_t ax = std::abs(d.x);
  const int32_t ay = std::abs(d.y);
  if (ax > ay) {
    straight = {SignOf(d.x), 0};
    straightIncrement = 2 * ay;
    diagonalIncrement = 2 * ay - 2 * ax;
    error = 2 * ay - ax;
  } else {
    straight = {0, SignOf(d.y)};
    straightIncrement = 2 * ax;
    diagonalIncrement = 2 * ax - 2 * ay;
    error = 2 * ax - ay;
  }
}

void Bumper::Gather() {
  Playground* playground = Playground::Current();
  if (playground == nullptr) return;
  const Rect ball = detector.area;
  const Rect moved = ball.Moved(remaining.x, remaining.y);
  const Rect sweep{std::min(ball.x0, moved.x0), std::min(ball.y0, moved.y0), std::max(ball.x1, moved.x1),
                   std::max(ball.y1, moved.y1)};
  const GameComponent* collider = &detector.PeekCollider();
  for (Playground::Cursor cursor(*playground, true); cursor.Current() != nullptr; cursor.Back()) {
    Performer& p = Performer::Of(*cursor.Current());
    if (&p != collider && (p.PeekCategory() & mask) != 0 && p.PeekRect().Meets(sweep)) candidates.push_back(&p);
  }
}

Point Bumper::NextStep() {
  if (error >= 0) {
    error += diagonalIncrement;
    remaining = Minus(remaining, _direction);
    return _direction;
  }
  error += straightIncrement;
  remaining = Minus(remaining, straight);
  return straight;
}

Performer* Bumper::FirstHit() {
  for (Performer* candidate : candidates) {
    if (detector.Accepts(*candidate)) return candidate;
  }
  return nullptr;
}

void Bumper::Undo(Point unit) {
  detector.Move({-unit.x, -unit.y});
  remaining = Plus(remaining, unit);
  if (unit == straight) {
    error -= straightIncrement;
  } else if (CHECK_TEXT(unit == _direction, "moveby == _direction")) {
    error -= diagonalIncrement;
  }
}

int32_t Bumper::Contact(Performer& hit) {
  const int32_t code = detector.Report(hit);
  if (code <= Code(MessageCode::TakenOver)) return 0;
  noReflection = code <= Code(MessageCode::Slide) ? 1 : 0;
  if (code == MessageCode::Slide) state = State::Slide;
  return 1;
}

Segment Bumper::Surface() const { return detector.ContactEdge(detector.PeekCollider()); }

int32_t Bumper::RunState() { return state == State::Walk ? Walk() : Slide(); }

int32_t Bumper::Walk() {
  while (!(remaining == Point{})) {
    const Point u = NextStep();
    detector.Move(u);
    if (Performer* hit = FirstHit()) {
      Undo(u);
      return Contact(*hit);
    }
  }
  return 0;
}

int32_t Bumper::Slide() {
  const Segment e = Surface();
  int32_t s;
  if (remaining.y != 0) {
    s = SignOf(remaining.y);
  } else {
    s = e.Dx() >= 0 ? 1 : -1;
  }
  Point p;
  if (e.Dy() > 0) {
    p = remaining.x <= 0 ? Point{-1, 0} : Point{0, s};
  } else {
    p = remaining.x >= 0 ? Point{1, 0} : Point{0, s};
  }
  for (int32_t nudges = 0; !(remaining == Point{});) {
    const Point u = NextStep();
    detector.Move(u);
    Performer* hit = FirstHit();
    if (hit == nullptr) continue;
    Undo(u);
    if (!SameDirection(Surface(), e)) return Contact(*hit);
    if (++nudges > kMaxNudges) return 0;
    detector.Move(p);
    hit = FirstHit();
    if (hit == nullptr) continue;
    if (SameDirection(Surface(), e)) {
      detector.Move({-p.x, -p.y});
      return 0;
    }
    return Contact(*hit);
  }
  return 0;
}

void Bumper::Bounce(Vector& velocity) {
  const Segment e = Surface();
  if (noReflection == 0) {
    if (velocity.x * velocity.x + velocity.y * velocity.y > 30.0) {
      velocity.Reflect(e);
    } else {
      velocity.Project(e);
      state = State::Slide;
    }
  }
  noReflection = 0;
  const int32_t length = remaining.x * remaining.x + remaining.y * remaining.y;
  double r = reference == 0 ? 0.0 : static_cast<double>(length) / reference;
  if (r >= factor) {
    if (r > factor) {
      r = factor - (r - factor);
      reference = length;
    } else {
      r -= 0.01;
    }
    if (r < 0) r = 0;
  }
  remaining = {static_cast<int32_t>(velocity.x * r), static_cast<int32_t>(velocity.y * r)};
  factor = r;
  Aim(remaining);
  candidates.clear();
  Gather();
}
