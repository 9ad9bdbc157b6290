/*
 * Builds the parts that kick the ball, in two stages. BumperWedges and SlingshotFace do the
 * geometry, pairing a whole-pixel outline with a kick angle in degrees, and Kickers turns those
 * pairs into reflectors. Faces and pictures meet by index, so the pictures must come in the order
 * in which the faces were built.
 */
#include "tables/bumpers.h"

#include <cmath>
#include <numbers>

#include "builder/animation.h"
#include "kernel/performer.h"
#include "kernel/still_view_with_contour.h"
#include "table/reflector.h"
#include "tables/ball.h"

namespace content::tables {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kFaceInset = 0.15;

}  // namespace

std::vector<KickFace> BumperWedges(Vector centre, double radius, int wedges) {
  std::vector<KickFace> faces;
  // With 8 wedges the span is 45 degrees, so the first slice runs from 0 to 45 and kicks at 22.5,
  // its middle.
  const double span = 360.0 / wedges;
  for (int i = 0; i < wedges; ++i) {
    const double from = span * i;
    std::vector<Point> points = Arc(centre, radius, radius, from, from + span, 2);
    points.push_back({static_cast<int32_t>(std::lround(centre.x)), static_cast<int32_t>(std::lround(centre.y))});
    faces.push_back({OutlineOf(points), from + span / 2.0});
  }
  return faces;
}

KickFace SlingshotFace(Point from, Point to, double width, double kickDegrees) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  // The left normal: towards the field.
  const Vector n{-dy / length * width, dx / length * width};
  const auto at = [](Point p, Vector d) {
    return Point{static_cast<int32_t>(std::lround(p.x + d.x)), static_cast<int32_t>(std::lround(p.y + d.y))};
  };
  // Inset from the corners: a ball beside the slingshot must not meet a
  // kick that throws it back into the slingshot.
  const Vector inset{dx * kFaceInset, dy * kFaceInset};
  // A face 100 long loses 15 at each end, so the strip covers the middle 70.
  const Point a = at(from, inset);
  const Point b = at(to, {-inset.x, -inset.y});
  return {OutlineOf({a, b, at(b, n), at(a, n)}), kickDegrees};
}

std::vector<GameComponent*> Kickers(const std::vector<KickFace>& faces, const std::vector<Bitmap>& pictures,
                                    int32_t score, const char* sound) {
  std::vector<GameComponent*> kickers;
  for (size_t i = 0; i < faces.size(); ++i) {
    auto* view = new StillViewWithContour(faces[i].outline.rect, pictures[i], faces[i].outline.shape);
    // Faces hold degrees and are turned into radians here, so a face must not be filled with
    // radians.
    kickers.push_back(
        new Performer(new Reflector(view, score, faces[i].kickDegrees * kDegree, NamedSound(sound)), kSolid));
  }
  return kickers;
}

}  // namespace content::tables
