/*
 * Gives a view an outline for contact tests: the constructor hides it and marks it solid, and
 * Detect hands the shape to whichever detector asks, which serves both halves of a collision
 * check.
 */
#include "kernel/contour.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"

REGISTER_STREAMABLE(Contour);

Contour::Contour(const Rect& rect, const Shape& shape) : GameView(rect), shape_(shape) {
  state_ &= ~Shown;
  attributes_ |= Solid;
}

bool Contour::Detect(ContourDetector& detector) { return detector.Check(shape_); }

template <class Self, class IO>
void Contour::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.Member(self.shape_, "shape");
}

void Contour::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Contour::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
