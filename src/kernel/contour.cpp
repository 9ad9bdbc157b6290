#include "kernel/contour.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"

REGISTER_STREAMABLE(Contour);

Contour::Contour(const Rect& rect, const Shape& shape) : GameView(rect), shape(shape) {
  state &= ~Shown;
  attributes |= Solid;
}

bool Contour::Detect(ContourDetector& detector) { return detector.Check(shape); }

void Contour::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.Member(shape, "shape");
}

void Contour::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Member(shape, "shape");
}
