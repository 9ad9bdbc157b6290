#include "kernel/celluloid.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("CELLULOD");

REGISTER_STREAMABLE(Celluloid);
REGISTER_STREAMABLE(CelluloidWithContour);

void Celluloid::PrintOn(std::ostream&) const {}

Point Celluloid::PeekSize() const {
  return {static_cast<int32_t>(picture.Width()), static_cast<int32_t>(picture.Height())};
}

void Celluloid::ReadFrom(ObjectInput& in) {
  Object::ReadFrom(in);
  in.Field(offset.x, "offsetX");
  in.Field(offset.y, "offsetY");
  if (!CHECK_TEXT(WithinCoordinateLimit(offset.x) && WithinCoordinateLimit(offset.y),
                  "offset within the coordinate limit")) {
    in.SetState(ObjectIO::StreamBad);
    offset = {};
  }
  in.Member(picture, "picture");
}

void Celluloid::WriteTo(ObjectOutput& out) const {
  Object::WriteTo(out);
  out.Field(offset.x, "offsetX");
  out.Field(offset.y, "offsetY");
  out.Member(picture, "picture");
}

void CelluloidWithContour::ReadFrom(ObjectInput& in) {
  Celluloid::ReadFrom(in);
  in.Member(outline, "outline");
}

void CelluloidWithContour::WriteTo(ObjectOutput& out) const {
  Celluloid::WriteTo(out);
  out.Member(outline, "outline");
}
