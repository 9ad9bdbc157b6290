/*
 * Stores and restores animation cels. Each class lists its streamed members once in a Fields
 * template, which ReadFrom and WriteTo both call, so the two directions cannot drift apart in
 * order. The contour version streams its base part first and its outline after it.
 */
#include "kernel/celluloid.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("CELLULOD");

REGISTER_STREAMABLE(Celluloid);
REGISTER_STREAMABLE(CelluloidWithContour);

void Celluloid::PrintOn(std::ostream&) const {}

Point Celluloid::PeekSize() const {
  return {static_cast<int32_t>(picture_.Width()), static_cast<int32_t>(picture_.Height())};
}

// Self is const when writing and plain when reading, so one body serves both directions. The range
// test below is compiled for reading only.
template <class Self, class IO>
void Celluloid::Fields(Self& self, IO& io) {
  io.Field(self.offset_.x, "offsetX");
  io.Field(self.offset_.y, "offsetY");
  // A far offset breaks the stream before the picture is read.
  if constexpr (IO::kReading) {
    if (!CHECK_TEXT(WithinCoordinateLimit(self.offset_.x) && WithinCoordinateLimit(self.offset_.y),
                    "offset within the coordinate limit")) {
      // The stream is marked bad and the offset falls back to (0, 0), so no far coordinate stays
      // in the cel.
      io.SetState(ObjectIO::StreamBad);
      self.offset_ = {};
    }
  }
  io.Member(self.picture_, "picture");
}

void Celluloid::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Celluloid::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

template <class Self, class IO>
void CelluloidWithContour::Fields(Self& self, IO& io) {
  StreamBase<Celluloid>(self, io);
  io.Member(self.outline_, "outline");
}

void CelluloidWithContour::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void CelluloidWithContour::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
