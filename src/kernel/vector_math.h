#pragma once

#include <cstdint>

#include "graphics/rect.h"

// An integer line segment from (x1, y1) to (x2, y2).
struct Segment {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;

  int32_t Dx() const { return x2 - x1; }
  int32_t Dy() const { return y2 - y1; }
  Segment Shifted(Point by) const { return {x1 + by.x, y1 + by.y, x2 + by.x, y2 + by.y}; }
  Segment Reversed() const { return {x2, y2, x1, y1}; }

  friend bool operator==(const Segment&, const Segment&) = default;
};

// A velocity or direction; the y axis points up.
struct Vector {
  double x = 0.0;
  double y = 0.0;

  Vector() = default;
  Vector(double x, double y) : x(x), y(y) {}
  explicit Vector(Point p) : x(p.x), y(p.y) {}

  Vector operator+(const Vector& o) const { return {x + o.x, y + o.y}; }
  Vector operator-(const Vector& o) const { return {x - o.x, y - o.y}; }
  Vector operator*(double f) const { return {x * f, y * f}; }
  Vector& operator+=(const Vector& o);
  Vector& operator-=(const Vector& o);

  double Dot(const Vector& o) const { return x * o.x + y * o.y; }
  double Length() const;
  // The zero vector stays zero.
  Vector Unit() const;
  // Keeps the length and turns to angle a (radians).
  void SetAngle(double a);
  // Radians from the +x axis; reported for the zero vector.
  double Angle() const;

  // Keeps only the component along s.
  void Project(const Segment& s);
  // Keeps the component along s and reverses the one across it.
  void Reflect(const Segment& s);
};

// 1 when a and b cross (the crossing written to at), 0 when they are apart,
// -1 when they are collinear.
int32_t SegmentsIntersect(const Segment& a, const Segment& b, Point& at);

// Whether the closed segment meets the closed rectangle (x1 and y1 edges included).
bool SegmentMeetsRect(const Segment& s, const Rect& r);
