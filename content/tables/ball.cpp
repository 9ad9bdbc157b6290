#include "tables/ball.h"

#include "kernel/anime.h"
#include "kernel/celluloid.h"
#include "kernel/performer.h"
#include "kernel/terrain_scroller.h"
#include "kernel/trackers.h"
#include "kernel/vector_tracker.h"
#include "table/weapon_charge.h"
#include "tables/animation.h"

namespace tables {

namespace {

// Damage a plain ball does, and a charged one.
constexpr int32_t kPower = 1;
constexpr int32_t kChargedPower = 5;
constexpr int32_t kBlinkTicks = 6;

}  // namespace

Shape BallShape() {
  constexpr int32_t s = kBallSize;
  constexpr int32_t c = 3;  // the cut corners
  const Point points[] = {{c, 0}, {0, c}, {0, s - c}, {c, s}, {s - c, s}, {s, s - c}, {s, c}, {s - c, 0}, {c, 0}};
  return Shape(9, points);
}

GameComponent* Ball(Point at, const BallArt& art, const BallView& view) {
  const Shape shape = BallShape();
  auto* plain = new CelluloidWithContour({0, 0}, art.plain, shape);
  auto* charged = new CelluloidWithContour({0, 0}, art.charged, shape);
  auto* anime =
      new Anime(Rect{at.x, at.y, at.x + kBallSize, at.y + kBallSize},
                Sequences({Once("Start", {{plain, 1}}), Loop("Charge", {{charged, kBlinkTicks}, {plain, kBlinkTicks}}),
                           Once("Drain", {{plain, 1}})}));
  anime->SetZ(kBallDepth);
  auto* motion = new VectorBumper(anime, 1, true, {}, kSolid);
  auto* armed = new WeaponSpecial(new Weapon(motion, kPower), kChargedPower);
  return new Performer(new TerrainScroller(armed, view.rest, view.moving), kBalls);
}

}  // namespace tables
