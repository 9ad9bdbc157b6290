/*
 * Turns points in field coordinates into integer outlines for walls, rails and pictures. Arc and
 * Band both round to whole pixels, so a Band over an Arc offsets points that are already rounded.
 * OutlineOf then splits such a ring into its rectangle and a shape relative to it.
 */
#include "tables/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "builder/outlines.h"

namespace content::tables {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

Point Rounded(Vector v) { return {static_cast<int32_t>(std::lround(v.x)), static_cast<int32_t>(std::lround(v.y))}; }

}  // namespace

Outline OutlineOf(const std::vector<Point>& points) {
  // Starts inside out so that the first point sets all four edges; the list must not be empty.
  Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const Point p : points) {
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
  }
  std::vector<Point> local;
  for (const Point p : points) local.push_back({p.x - box.x0, p.y - box.y0});
  return {box, outline::Polygon(std::move(local))};
}

std::vector<Point> Arc(Vector centre, double rx, double ry, double fromDegrees, double toDegrees, int segments) {
  std::vector<Point> points;
  for (int i = 0; i <= segments; ++i) {
    const double a = (fromDegrees + (toDegrees - fromDegrees) * i / segments) * kDegree;
    points.push_back(Rounded({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}));
  }
  return points;
}

// Neighbouring points must differ, since each normal is divided by its segment's length. The path
// {6, 0}, {6, 100} at width 10 has the normal (-1, 0) and gives the ring {1, 0}, {1, 100}, {11,
// 100}, {11, 0}.
std::vector<Point> Band(const std::vector<Point>& path, double width) {
  const double half = width / 2.0;
  // The unit normal (to the left) of each segment.
  std::vector<Vector> normals;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vector d{static_cast<double>(path[i + 1].x - path[i].x), static_cast<double>(path[i + 1].y - path[i].y)};
    const double length = std::hypot(d.x, d.y);
    normals.push_back({-d.y / length, d.x / length});
  }
  // At an inner corner the two offsets meet at the mitre; its length is
  // bounded so that a sharp turn cannot throw a spike.
  const auto offset = [&](size_t i, double side) {
    Vector n = i == 0 ? normals.front() : i == path.size() - 1 ? normals.back() : Vector{};
    if (i > 0 && i < path.size() - 1) {
      const Vector sum{normals[i - 1].x + normals[i].x, normals[i - 1].y + normals[i].y};
      // Half the length of the sum of two unit normals is the cosine of half the turn; dividing by
      // it keeps the strip's width through the corner. A right angle gives 0.71 and reaches 1.41
      // half widths, and the floor of 0.5 stops the reach at 2.
      const double cosHalf = std::max(0.5, std::hypot(sum.x, sum.y) / 2.0);
      const double length = std::hypot(sum.x, sum.y);
      n = {sum.x / length / cosHalf, sum.y / length / cosHalf};
    }
    return Rounded({path[i].x + side * half * n.x, path[i].y + side * half * n.y});
  };
  std::vector<Point> ring;
  for (size_t i = 0; i < path.size(); ++i) ring.push_back(offset(i, 1.0));
  for (size_t i = path.size(); i-- > 0;) ring.push_back(offset(i, -1.0));
  return ring;
}

std::vector<Vector> Rotated(const std::vector<Vector>& points, Vector pivot, double degrees) {
  const double c = std::cos(degrees * kDegree);
  const double s = std::sin(degrees * kDegree);
  std::vector<Vector> turned;
  for (const Vector p : points) {
    const double x = p.x - pivot.x;
    const double y = p.y - pivot.y;
    turned.push_back({pivot.x + c * x - s * y, pivot.y + s * x + c * y});
  }
  return turned;
}

}  // namespace content::tables
