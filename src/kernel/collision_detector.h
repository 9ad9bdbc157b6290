#pragma once

#include <cstdint>

#include "graphics/rect.h"
#include "kernel/vector_math.h"

class GameComponent;
class Performer;
class Shape;

// Asks outlines whether they touch; lives on the stack for one check. Both
// rectangles are in play-field coordinates.
class ContourDetector {
 public:
  ContourDetector(const Rect& area, const Rect& frame) : area(area), frame(frame) {}
  virtual ~ContourDetector() = default;

  virtual bool Check(const Shape& shape) = 0;
  // A group's Detect asks this for each child, back to front: true leaves the
  // frame at the child's rectangle.
  bool CheckChild(GameComponent& child);

  // The searching outline's rectangle.
  Rect area;
  // The rectangle of the candidate being examined.
  Rect frame;
};

// Searches contacts of one moving component (the collider) with performers.
class CollisionDetector : public ContourDetector {
 public:
  CollisionDetector(const Rect& area, GameComponent& collider, uint32_t mask, Point moveby = {});

  // Tests the candidate's outline against the collider's.
  bool Check(const Shape& shape) override;

  bool Accepts(Performer& performer);
  // Tells the touched component, then (while the code is still Reflect) the collider; answers the code.
  int32_t Report(GameComponent& touched);
  // Moves the collider and the searching area.
  void Move(Point delta);
  // The other party's edge at the contact, in the component's coordinates.
  Segment ContactEdge(const GameComponent& component) const;
  Point ContactPoint(const GameComponent& component) const;

  GameComponent& PeekCollider() const { return *collider_; }
  Point PeekMoveBy() const { return moveby_; }

 private:
  friend class InsideDetector;

  GameComponent* collider_;
  uint32_t mask_;
  Point moveby_;
  Point contact_{};
  Segment ownEdge_{};
  Segment otherEdge_{};
};

// The second half of a check: the candidate's outline against the collider's.
// Its area is the candidate's rectangle, its frame the collider's.
class InsideDetector : public ContourDetector {
 public:
  InsideDetector(const Rect& candidate, const Rect& collider, const Shape& other, CollisionDetector& owner)
      : ContourDetector(candidate, collider), other_(other), owner_(owner) {}

  bool Check(const Shape& shape) override;

 private:
  // Whether the candidate's edge faces the motion and meets the collider's rectangle.
  bool EdgeTouchesRect(const Segment& edge) const;

  const Shape& other_;
  CollisionDetector& owner_;
};
