#pragma once

#include <cstdint>

#include "graphics/rect.h"

// Walks a straight line in unit moves (Bresenham), step moves per Advance.
class LineWalker {
 public:
  explicit LineWalker(int32_t step);

  void Start(Point from, Point to);
  // The moves made; the caller moves its component by them.
  Point Advance();
  // Takes back the last unit move of the walk (any number of times, down to the start).
  void StepBack();

  Point Offset() const { return offset_; }
  int32_t Remaining() const { return remaining_; }

 private:
  Point UnitMove();

  Point total_;
  int32_t remaining_ = 0;
  int32_t step_;
  int32_t straightIncrement_ = 0;
  int32_t diagonalIncrement_ = 0;
  int32_t error_ = 0;
  Point straight_;
  Point diagonal_;
  Point offset_;
};
