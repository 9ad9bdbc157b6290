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

  bool IsSliding() const { return state == State::Slide; }
  Point PeekRemaining() const { return remaining; }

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

  State state = State::Walk;
  int32_t noReflection = 0;
  uint32_t mask;
  int32_t straightIncrement = 0;
  int32_t diagonalIncrement = 0;
  int32_t error = 0;
  Point straight;
  Point _direction;
  Point remaining;
  int32_t reference;
  double factor = 1.01;
  std::vector<Performer*> candidates;
  CollisionDetector detector;
};
