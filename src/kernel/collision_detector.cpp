/*
 * Decides whether two outlines touch, and where, by asking both parties in turn. Accepts filters a
 * candidate and calls its Detect, which brings the candidate's outline to
 * CollisionDetector::Check; that wraps it in an InsideDetector and asks the collider's Detect for
 * the other outline. InsideDetector::Check then compares edges and leaves the contact in the
 * owning CollisionDetector, where ContactEdge and ContactPoint read it.
 */
#include "kernel/collision_detector.h"

#include <limits>

#include "kernel/game_component.h"
#include "kernel/packets.h"
#include "kernel/performer.h"
#include "kernel/polygon.h"

namespace {

Point BottomLeft(const Rect& r) { return {r.x0, r.y0}; }

Rect RectAt(Point position, Point size) { return {position.x, position.y, position.x + size.x, position.y + size.y}; }

// Positive when an edge of direction (dx, dy) lies across the motion m so that m runs into it.
int64_t Across(Point m, int32_t dx, int32_t dy) {
  // Motion (3, 0) gives 30 against edge (0, 10), -30 against (0, -10) and 0 against a parallel
  // edge. The 64-bit products cannot overflow.
  return static_cast<int64_t>(m.x) * dy - static_cast<int64_t>(m.y) * dx;
}

}  // namespace

// Child positions are relative to the group, so the frame's corner is added: a frame at (100, 50)
// and a 20 by 20 child at (10, 5) give (110, 55, 130, 75). A miss restores the frame, or the next
// sibling would be measured from the wrong corner.
bool ContourDetector::CheckChild(GameComponent& child) {
  const Rect saved = frame;
  const Point corner = BottomLeft(frame);
  const Point p = child.PeekPosition();
  frame = RectAt({corner.x + p.x, corner.y + p.y}, child.PeekSize());
  if (area.Meets(frame) && child.Detect(*this)) return true;
  frame = saved;
  return false;
}

CollisionDetector::CollisionDetector(const Rect& area, GameComponent& collider, uint32_t mask, Point moveby)
    : ContourDetector(area, area), collider_(&collider), mask_(mask), moveby_(moveby) {}

bool CollisionDetector::Check(const Shape& shape) {
  InsideDetector inside(frame, area, shape, *this);
  return collider_->Detect(inside);
}

bool CollisionDetector::Accepts(Performer& performer) {
  if (&performer == collider_) return false;
  if ((performer.PeekCategory() & mask_) == 0) return false;
  // Check reads the frame later, so it must be set before Detect. The rectangle test spares the
  // edge comparison for distant performers.
  frame = performer.PeekRect();
  if (!area.Meets(frame)) return false;
  return performer.Detect(*this);
}

// Call it right after a successful Accepts, since the contact data belongs to the last check. A
// touched component that changes the code keeps the collider from being told.
int32_t CollisionDetector::Report(GameComponent& touched) {
  CollideFromPkt from(MessageCode::Reflect, &touched, this);
  Deliver(touched, from);
  if (from.event.code == MessageCode::Reflect) {
    CollideToPkt to(MessageCode::Contact, &touched, this);
    Deliver(*collider_, to);
  }
  return from.event.code;
}

void CollisionDetector::Move(Point delta) {
  collider_->MoveBy(delta);
  area = area.Moved(delta.x, delta.y);
  moveby_ = delta;
}

Segment CollisionDetector::ContactEdge(const GameComponent& component) const {
  const Point p = component.PeekPosition();
  return (&component == collider_ ? otherEdge_ : ownEdge_).Shifted({-p.x, -p.y});
}

Point CollisionDetector::ContactPoint(const GameComponent& component) const {
  const Point p = component.PeekPosition();
  return {contact_.x - p.x, contact_.y - p.y};
}

bool InsideDetector::EdgeTouchesRect(const Segment& edge) const {
  const Point m = owner_.moveby_;
  if (!(m == Point{}) && Across(m, edge.Dx(), edge.Dy()) <= 0) return false;
  return SegmentMeetsRect(edge, frame);
}

bool InsideDetector::Check(const Shape& shape) {
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  Point best{kLowest, kLowest};
  const Point m = owner_.moveby_;
  const bool moving = !(m == Point{});
  const Point candidateCorner = BottomLeft(area);
  const Point colliderCorner = BottomLeft(frame);
  for (int32_t i = 0; i < other_.EdgeCount(); ++i) {
    const Segment a = other_.Edge(i).Shifted(candidateCorner);
    if (!EdgeTouchesRect(a)) continue;
    for (int32_t j = 0; j < shape.EdgeCount(); ++j) {
      const Segment b = shape.Edge(j).Shifted(colliderCorner);
      // Keeps the collider's edges with the opposite sign to those kept in EdgeTouchesRect: for
      // motion (1, 0) and equal winding, an obstacle's near side (0, 10) meets the collider's
      // leading side (0, -10).
      if (moving && Across(m, b.Dx(), b.Dy()) > 0) continue;
      if (SegmentsIntersect(b, a, best) != 1) continue;
      owner_.contact_ = best;
      owner_.ownEdge_ = b;
      owner_.otherEdge_ = a;
      const int64_t p = static_cast<int64_t>(b.Dx()) * a.Dx();
      const int64_t q = static_cast<int64_t>(b.Dy()) * a.Dy();
      const bool against = moving && ((p < 0 && q > 0) || (p == 0 && q >= 0));
      // A hit that is not against ends the search. Otherwise the contact is kept, with the
      // collider's own edge reversed as the other edge, and later pairs may still replace it. For
      // example, b (4, -3) and a (-2, -5) give p = -8 and q = 15, which is against.
      if (!against) return true;
      owner_.otherEdge_ = b.Reversed();
    }
  }
  return !(best == Point{kLowest, kLowest});
}
