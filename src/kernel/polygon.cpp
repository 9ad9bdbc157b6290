/*
 * Builds, prints and streams the closed outline that shapes share, keeping the length and the
 * point vector in step whether the points come from an array or from a stream.
 */
#include "kernel/polygon.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("POLYGON");

// The count starts at 1 for the holder that creates the polygon, while one made for streaming
// starts at 0.
Polygon::Polygon(int32_t length, const Point* points) : refcount(1) {
  fRep->length = length;
  fRep->points.assign(points, points + length);
  CHECK_TEXT(length > 0 && points[0] == points[length - 1], "polygon[0] == polygon[length-1]");
}

void Polygon::PrintOn(std::ostream& os) const {
  for (const Point& p : fRep->points) os << '(' << p.x << ", " << p.y << ')';
}

Object* Polygon::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

void Polygon::ReadFrom(ObjectInput& in) {
  int32_t length = 0;
  in.Field(length, "length");
  // A refused count never sizes the vector: it becomes 0, and the loop below then reads no points.
  if (!CHECK(in.Holds(length, 8))) {
    in.SetState(ObjectIO::StreamBad);
    length = 0;
  }
  fRep->length = length;
  fRep->points.resize(length);
  for (Point& p : fRep->points) {
    in.Field(p.x, "x");
    in.Field(p.y, "y");
    // A refused point is zeroed, and the remaining points are still read.
    if (!CHECK_TEXT(WithinCoordinateLimit(p.x) && WithinCoordinateLimit(p.y), "point within the coordinate limit")) {
      in.SetState(ObjectIO::StreamBad);
      p = {};
    }
  }
}

void Polygon::WriteTo(ObjectOutput& out) const {
  out.Field(fRep->length, "length");
  for (const Point& p : fRep->points) {
    out.Field(p.x, "x");
    out.Field(p.y, "y");
  }
}

REGISTER_STREAMABLE(Polygon);
