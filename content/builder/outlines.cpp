/*
 * Builds closed clockwise outlines from corner lists. Box and Circle only produce corners; Polygon
 * checks them, fixes their direction and closes them.
 */
#include "builder/outlines.h"

#include <algorithm>
#include <cmath>

#include "builder/fail.h"

namespace content::outline {

Shape Polygon(std::vector<Point> points) {
  // A closing corner given by the caller is dropped, so it neither counts towards the three nor
  // appears twice once the outline is closed below.
  if (points.size() >= 2 && points.front().x == points.back().x && points.front().y == points.back().y) {
    points.pop_back();
  }
  if (points.size() < 3) Fail("an outline needs at least three corners");
  // The shoelace sum is positive for counter-clockwise with y up.
  int64_t twiceArea = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    twiceArea += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
  }
  if (twiceArea == 0) Fail("an outline encloses nothing");
  // A box 4 wide and 3 high sums to -24, already clockwise, and is kept. Circle's corners run
  // counter-clockwise and are reversed here.
  if (twiceArea > 0) std::reverse(points.begin(), points.end());
  points.push_back(points.front());
  return Shape(static_cast<int32_t>(points.size()), points.data());
}

Shape Box(int width, int height) { return Polygon({{0, 0}, {0, height}, {width, height}, {width, 0}}); }

Shape Circle(int cx, int cy, int radius, int sides) {
  sides = std::max(sides, 8);
  std::vector<Point> points;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2 * M_PI * i / sides;
    points.push_back(
        {cx + int32_t(std::lround(radius * std::cos(angle))), cy + int32_t(std::lround(radius * std::sin(angle)))});
  }
  return Polygon(std::move(points));
}

}  // namespace content::outline
