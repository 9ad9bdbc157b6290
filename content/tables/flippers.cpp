/*
 * Computes a flipper's swing as a row of outlines and builds the working flipper from them.
 * FlipperPoses turns the bat about its pivot step by step and records each outline with the corner
 * of its bounding box; Flipper makes a cel of each pose and plays the row forwards for "Up" and
 * backwards for "Down". Pictures are matched to poses by index, so there must be one for each of
 * the 7 poses.
 */
#include "tables/flippers.h"

#include <cmath>
#include <numbers>

#include "builder/animation.h"
#include "builder/outlines.h"
#include "kernel/anime.h"
#include "kernel/collider.h"
#include "platform/scan_codes.h"
#include "table/flipper.h"
#include "tables/ball.h"
#include "tables/outline.h"

namespace content::tables {

namespace {

// Pivot and tip radii and the distance between their centres: the bat is
// 69 pixels long, the reach of the flipper's hit-speed table.
constexpr double kPivotRadius = 7.0;
constexpr double kTipRadius = 4.0;
constexpr double kLength = 58.0;
constexpr double kRestDegrees = -18.0;
constexpr double kUpDegrees = 15.0;
constexpr int kSteps = 6;

// The bat pointing along +x from a pivot at the origin.
std::vector<Vector> Bat() {
  // Half a circle round the pivot and half round the tip, 7 points each, run counterclockwise; the
  // straight sides are the joins between them.
  std::vector<Vector> points;
  constexpr double kDegree = std::numbers::pi / 180.0;
  for (int a = 90; a <= 270; a += 30)
    points.push_back({kPivotRadius * std::cos(a * kDegree), kPivotRadius * std::sin(a * kDegree)});
  for (int a = -90; a <= 90; a += 30) {
    points.push_back({kLength + kTipRadius * std::cos(a * kDegree), kTipRadius * std::sin(a * kDegree)});
  }
  return points;
}

}  // namespace

std::vector<FlipperPose> FlipperPoses(bool left) {
  std::vector<FlipperPose> poses;
  for (int step = 0; step <= kSteps; ++step) {
    // The swing of 33 degrees is cut into steps of 5.5; at the tip's end, 62 from the pivot, that
    // is just under 6 pixels.
    const double degrees = kRestDegrees + (kUpDegrees - kRestDegrees) * step / kSteps;
    std::vector<Vector> outline = Rotated(Bat(), {0, 0}, degrees);
    if (!left) {
      // Mirroring after the turn lets both sides share the same angles, so a right flipper also
      // rests at -18 and rises to 15.
      for (Vector& p : outline) p.x = -p.x;
    }
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Vector p : outline) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Rounding down here and up for the size keeps the whole outline inside a box of whole pixels.
    // The left bat at rest gets the offset (-7, -22).
    const Point offset{static_cast<int32_t>(std::floor(x0)), static_cast<int32_t>(std::floor(y0))};
    const Point size{static_cast<int32_t>(std::ceil(x1)) - offset.x, static_cast<int32_t>(std::ceil(y1)) - offset.y};
    for (Vector& p : outline) p = {p.x - offset.x, p.y - offset.y};
    poses.push_back({degrees, outline, offset, size});
  }
  return poses;
}

GameComponent* Flipper(Point pivot, bool left, const std::vector<Bitmap>& pictures) {
  const std::vector<FlipperPose> poses = FlipperPoses(left);
  std::vector<Celluloid*> cels;
  for (size_t i = 0; i < poses.size(); ++i) {
    std::vector<Point> points;
    for (const Vector p : poses[i].outline) {
      points.push_back({static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))});
    }
    // Offsets from the resting cel, whose corner is the animation's anchor.
    const Point offset{poses[i].offset.x - poses[0].offset.x, poses[i].offset.y - poses[0].offset.y};
    cels.push_back(Cel(pictures[i], outline::Polygon(points), offset));
  }
  std::vector<Frame> up, down;
  for (size_t i = 0; i < cels.size(); ++i) {
    up.push_back({cels[i], 1});
    // The same cels serve both ways, in reverse order here, so the outline the ball meets always
    // agrees with the picture shown.
    down.push_back({cels[cels.size() - 1 - i], 1});
  }
  // The resting offset added here cancels the one subtracted from each cel, leaving each at the
  // pivot plus its own offset. For a left pivot at (81, 70) the anchor is (74, 48), and the raised
  // cel, 15 higher, has its corner at (74, 63).
  const Point anchor{pivot.x + poses[0].offset.x, pivot.y + poses[0].offset.y};
  Anime* anime = Animation(anchor, Sequences().Once("Start", {{cels.front(), 1}}).Once("Up", up).Once("Down", down));
  anime->SetAttributes(GameComponent::Solid);
  const int32_t key = left ? scan::kLeftFlipper : scan::kRightFlipper;
  return new Collider(new ::Flipper(anime, key, left), kSolid, kBalls);
}

}  // namespace content::tables
