#pragma once

#include <cstdint>
#include <vector>

#include "kernel/collision_detector.h"

class GameComponent;
class Performer;

// Walks one move of a ball pixel by pixel and bends its velocity at every
// contact; it lives for one move.
class Bumper {
 public:
  Bumper(GameComponent& ball, Point displacement, uint32_t mask);
  Bumper(const Bumper&) = delete;
  Bumper& operator=(const Bumper&) = delete;

  // Nonzero when there is a contact to bounce from.
  int32_t RunState();
  // Bends the velocity at the last contact and shortens the rest of the walk.
  void Bounce(Vector& velocity);

  bool IsSliding() const { return state_ == State::Slide; }
  Point PeekRemaining() const { return remaining_; }

 private:
  enum class State { Walk, Slide };

  void Aim(Point d);
  void Gather();
  Point NextStep();
  Performer* FirstHit();
  void Undo(Point unit);
  int32_t Contact(Performer& hit);
  int32_t Walk();
  int32_t Slide();
  Segment Surface() const;

  State state_ = State::Walk;
  int32_t noReflection_ = 0;
  uint32_t mask_;
  int32_t straightIncrement_ = 0;
  int32_t diagonalIncrement_ = 0;
  int32_t error_ = 0;
  Point straight_;
  Point direction_;
  Point remaining_;
  int32_t reference_;
  double factor_ = 1.01;
  std::vector<Performer*> candidates_;
  CollisionDetector detector_;
};
