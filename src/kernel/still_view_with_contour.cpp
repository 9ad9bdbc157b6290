#include "kernel/still_view_with_contour.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"

REGISTER_STREAMABLE(StillViewWithContour);

StillViewWithContour::StillViewWithContour(const Rect& rect, const Bitmap& picture, const Shape& outline)
    : StillView(rect, picture), outline(outline) {
  attributes |= Solid;
}

bool StillViewWithContour::Detect(ContourDetector& detector) { return detector.Check(outline); }

void StillViewWithContour::ReadFrom(ObjectInput& in) {
  StillView::ReadFrom(in);
  in.Member(outline, "outline");
}

void StillViewWithContour::WriteTo(ObjectOutput& out) const {
  StillView::WriteTo(out);
  out.Member(outline, "outline");
}

Object* StillViewWithContour::Clone() const { return new StillViewWithContour(*this); }
