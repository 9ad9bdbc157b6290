/*
 * Gives a still picture an outline that collision tests can use, and streams the two together.
 */
#include "kernel/still_view_with_contour.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"

REGISTER_STREAMABLE(StillViewWithContour);

StillViewWithContour::StillViewWithContour(const Rect& rect, const Bitmap& picture, const Shape& outline)
    : StillView(rect, picture), outline_(outline) {
  attributes_ |= Solid;
}

// The detector does the geometry; the view only supplies its outline.
bool StillViewWithContour::Detect(ContourDetector& detector) { return detector.Check(outline_); }

template <class Self, class IO>
void StillViewWithContour::Fields(Self& self, IO& io) {
  // The base fields come first, and reading and writing share this order.
  StreamBase<StillView>(self, io);
  io.Member(self.outline_, "outline");
}

void StillViewWithContour::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void StillViewWithContour::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

// The copy shares the outline's polygon and raises its count.
Object* StillViewWithContour::Clone() const { return new StillViewWithContour(*this); }
