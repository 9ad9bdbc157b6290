#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/polygon.h"

REPORT_SOURCE("SHAPE");

Shape::Shape(int32_t length, const Point* points) : _rep(new Polygon(length, points)) {}

Shape::Shape(const Shape& other) : Object(other), _rep(other._rep) {
  if (_rep != nullptr) ++_rep->refcount;
}

Shape& Shape::operator=(const Shape& other) {
  if (other._rep != nullptr) ++other._rep->refcount;
  Release();
  _rep = other._rep;
  return *this;
}

Shape::~Shape() { Release(); }

void Shape::Release() {
  if (_rep != nullptr && --_rep->refcount <= 0) delete _rep;
  _rep = nullptr;
}

void Shape::PrintOn(std::ostream& os) const {
  if (_rep != nullptr) _rep->PrintOn(os);
}

Point Shape::PointAt(int32_t i) const {
  if (!CHECK_TEXT(i >= 0 && i < Length(), "i < _rep->fRep->length")) return {};
  return _rep->fRep->points[i];
}

Segment Shape::Edge(int32_t i) const {
  const Point a = PointAt(i);
  const Point b = PointAt(i + 1);
  return {a.x, a.y, b.x, b.y};
}

void Shape::ReadFrom(ObjectInput& in) {
  Release();
  Object* read = in.ReadShared("_rep");
  if (read == NILOBJECT) return;
  auto* polygon = dynamic_cast<Polygon*>(read);
  if (!CHECK(polygon != nullptr)) {
    in.SetState(ObjectIO::StreamBad);
    return;
  }
  _rep = polygon;
  ++_rep->refcount;
}

void Shape::WriteTo(ObjectOutput& out) const { out.WriteObject(_rep == nullptr ? NILOBJECT : _rep, "_rep"); }

REGISTER_STREAMABLE(Shape);
