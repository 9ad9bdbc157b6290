/*
 * Implements the counted handle through which several shapes use one polygon: copying raises the
 * count, letting go lowers it, and the last holder deletes the polygon.
 */
#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/polygon.h"

REPORT_SOURCE("SHAPE");

Shape::Shape(int32_t length, const Point* points) : rep_(new Polygon(length, points)) {}

Shape::Shape(const Shape& other) : Object(other), rep_(other.rep_) {
  if (rep_ != nullptr) ++rep_->refcount;
}

Shape& Shape::operator=(const Shape& other) {
  // Counting up before the release keeps the polygon alive when a shape is assigned to itself.
  if (other.rep_ != nullptr) ++other.rep_->refcount;
  Release();
  rep_ = other.rep_;
  return *this;
}

Shape::~Shape() { Release(); }

void Shape::Release() {
  if (rep_ != nullptr && --rep_->refcount <= 0) delete rep_;
  rep_ = nullptr;
}

void Shape::PrintOn(std::ostream& os) const {
  if (rep_ != nullptr) rep_->PrintOn(os);
}

Point Shape::PointAt(int32_t i) const {
  // An empty shape has length 0, so every index is refused before the null pointer is used.
  if (!CHECK_TEXT(i >= 0 && i < Length(), "i < _rep->fRep->length")) return {};
  return rep_->fRep->points[i];
}

Segment Shape::Edge(int32_t i) const {
  const Point a = PointAt(i);
  const Point b = PointAt(i + 1);
  return {a.x, a.y, b.x, b.y};
}

void Shape::ReadFrom(ObjectInput& in) {
  // The old polygon goes first, so a failed read leaves an empty shape.
  Release();
  Object* read = in.ReadShared("_rep");
  if (read == NILOBJECT) return;
  auto* polygon = dynamic_cast<Polygon*>(read);
  if (!CHECK(polygon != nullptr)) {
    in.SetState(ObjectIO::StreamBad);
    return;
  }
  rep_ = polygon;
  // A polygon fresh from the stream counts 0, so each handle that reads it adds itself.
  ++rep_->refcount;
}

void Shape::WriteTo(ObjectOutput& out) const { out.WriteObject(rep_ == nullptr ? NILOBJECT : rep_, "_rep"); }

REGISTER_STREAMABLE(Shape);
