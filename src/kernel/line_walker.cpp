/*
 * Splits a line into unit moves with integer arithmetic. Start sets the increments, UnitMove
 * spends one move, and Advance groups up to step_ of them; offset_ is the way still to go, and
 * total_ keeps the whole line for StepBack.
 */
#include "kernel/line_walker.h"

#include <cstdlib>

#include "foundation/report.h"

REPORT_SOURCE("_LNWALKR");

LineWalker::LineWalker(int32_t step) : step_(step) { CHECK(step >= 1); }

void LineWalker::Start(Point from, Point to) {
  total_ = {to.x - from.x, to.y - from.y};
  offset_ = total_;
  const Point s{offset_.x < 0 ? -1 : 1, offset_.y < 0 ? -1 : 1};
  diagonal_ = s;
  const int32_t a = std::abs(offset_.x);
  const int32_t b = std::abs(offset_.y);
  // The longer axis gives the number of moves. A line of 5, 2 has increments 4 and -6 and error
  // -1, and goes straight, diagonal, straight, diagonal, straight.
  if (a >= b) {
    remaining_ = a;
    straight_ = {s.x, 0};
    straightIncrement_ = 2 * b;
    diagonalIncrement_ = 2 * b - 2 * a;
    error_ = 2 * b - a;
  } else {
    remaining_ = b;
    straight_ = {0, s.y};
    straightIncrement_ = 2 * a;
    diagonalIncrement_ = 2 * a - 2 * b;
    error_ = 2 * a - b;
  }
}

Point LineWalker::UnitMove() {
  --remaining_;
  const bool diagonal = error_ > 0;
  const Point unit = diagonal ? diagonal_ : straight_;
  error_ += diagonal ? diagonalIncrement_ : straightIncrement_;
  offset_ = {offset_.x - unit.x, offset_.y - unit.y};
  return unit;
}

Point LineWalker::Advance() {
  Point moved;
  // The last Advance may fall short of step_; after arrival it answers a zero move.
  for (int32_t made = 0; made < step_ && !(offset_ == Point{}); ++made) {
    const Point unit = UnitMove();
    moved = {moved.x + unit.x, moved.y + unit.y};
  }
  return moved;
}

// The error term alone cannot tell a straight move from a diagonal one, so
// the walk is replayed from its start up to the move before the last.
void LineWalker::StepBack() {
  const int32_t remaining = remaining_;
  Start({0, 0}, total_);
  // At the start there is nothing to take back. With 3 of 5 moves remaining, one move is replayed,
  // leaving 4.
  if (remaining >= remaining_) return;
  while (remaining_ > remaining + 1) UnitMove();
}
