#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/object.h"
#include "graphics/rect.h"
#include "kernel/vector_math.h"

// A closed outline whose last point repeats the first, shared by shapes
// through its own count. Points are relative to the bottom-left corner of the
// view that carries it.
class Polygon : public Object {
 public:
  struct Rep {
    int32_t length = 0;
    std::vector<Point> points;
  };

  explicit Polygon(StreamableInit) {}
  Polygon(int32_t length, const Point* points);
  Polygon(const Polygon&) = delete;
  Polygon& operator=(const Polygon&) = delete;
  ~Polygon() override = default;

  void PrintOn(std::ostream& os) const override;
  // Polygons are shared, never copied: reported, answers NILOBJECT.
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t refcount = 0;
  const std::unique_ptr<Rep> fRep = std::make_unique<Rep>();
};

// An outline handle that shares its polygon.
class Shape : public Object {
 public:
  explicit Shape(StreamableInit) {}
  Shape(int32_t length, const Point* points);
  Shape(const Shape& other);
  Shape& operator=(const Shape& other);
  ~Shape() override;

  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override { return new Shape(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t Length() const { return rep_ == nullptr ? 0 : rep_->fRep->length; }
  int32_t EdgeCount() const { return Length() > 1 ? Length() - 1 : 0; }
  Point PointAt(int32_t i) const;
  // Edge i runs from point i to point i + 1.
  Segment Edge(int32_t i) const;
  const Polygon* Shared() const { return rep_; }

 private:
  void Release();

  Polygon* rep_ = nullptr;
};
