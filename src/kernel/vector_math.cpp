#include "kernel/vector_math.h"

#include <algorithm>
#include <cmath>

#include "foundation/report.h"

REPORT_SOURCE("VECTOR");

Vector& Vector::operator+=(const Vector& o) {
  x += o.x;
  y += o.y;
  return *this;
}

Vector& Vector::operator-=(const Vector& o) {
  x -= o.x;
  y -= o.y;
  return *this;
}

double Vector::Length() const { return std::sqrt(x * x + y * y); }

Vector Vector::Unit() const {
  const double length = Length();
  return length == 0.0 ? Vector() : Vector(x / length, y / length);
}

void Vector::SetAngle(double a) {
  const double length = Length();
  x = std::cos(a) * length;
  y = std::sin(a) * length;
}

double Vector::Angle() const {
  if (!CHECK((y != 0) || (x != 0))) return 0.0;
  return std::atan2(y, x);
}

void Vector::Project(const Segment& s) {
  const int32_t dd = s.Dx() * s.Dx() + s.Dy() * s.Dy();
  // A degenerate edge has no direction to keep; the velocity stays as it is.
  if (dd == 0) return;
  const Vector d(s.Dx(), s.Dy());
  *this = d * (d.Dot(*this) / dd);
}

void Vector::Reflect(const Segment& s) {
  const Vector n = Vector(s.Dx(), s.Dy()).Unit();
  if (n.x == 0.0 && n.y == 0.0) return;
  *this = *this * -1.0 + n * (2.0 * Dot(n));
}

namespace {

bool SameSigns(int64_t a, int64_t b) { return (a ^ b) >= 0; }

// The closed interval [lo, hi] of a and b against the one of c and d.
bool IntervalsApart(int32_t a, int32_t b, int32_t c, int32_t d) {
  return std::max(a, b) < std::min(c, d) || std::max(c, d) < std::min(a, b);
}

// Range test of a numerator against the common denominator f.
bool OutsideUnit(int64_t num, int64_t f) { return f > 0 ? (num < 0 || num > f) : (num > 0 || num < f); }

int32_t RoundedQuotient(int64_t num, int64_t f) {
  const int64_t offset = SameSigns(num, f) ? f / 2 : -f / 2;
  return static_cast<int32_t>((num + offset) / f);
}

}  // namespace

int32_t SegmentsIntersect(const Segment& a, const Segment& b, Point& at) {
  if (IntervalsApart(a.x1, a.x2, b.x1, b.x2) || IntervalsApart(a.y1, a.y2, b.y1, b.y2)) return 0;
  const int64_t ax = a.Dx(), ay = a.Dy();
  const int64_t bx = b.x1 - b.x2, by = b.y1 - b.y2;
  const int64_t cx = a.x1 - b.x1, cy = a.y1 - b.y1;
  const int64_t f = ay * bx - ax * by;
  const int64_t alpha = by * cx - bx * cy;
  if (OutsideUnit(alpha, f)) return 0;
  const int64_t beta = ax * cy - ay * cx;
  if (OutsideUnit(beta, f)) return 0;
  if (f == 0) return -1;
  at = {a.x1 + RoundedQuotient(alpha * ax, f), a.y1 + RoundedQuotient(alpha * ay, f)};
  return 1;
}

bool SegmentMeetsRect(const Segment& s, const Rect& r) {
  // Separating axes of two convex sets: the rectangle's two axes, then the segment's normal.
  if (std::max(s.x1, s.x2) < r.x0 || std::min(s.x1, s.x2) > r.x1) return false;
  if (std::max(s.y1, s.y2) < r.y0 || std::min(s.y1, s.y2) > r.y1) return false;
  const int64_t dx = s.Dx(), dy = s.Dy();
  int32_t below = 0, above = 0;
  for (const Point c : {Point{r.x0, r.y0}, Point{r.x1, r.y0}, Point{r.x0, r.y1}, Point{r.x1, r.y1}}) {
    const int64_t side = dx * (c.y - s.y1) - dy * (c.x - s.x1);
    if (side < 0) ++below;
    if (side > 0) ++above;
  }
  return below < 4 && above < 4;
}
