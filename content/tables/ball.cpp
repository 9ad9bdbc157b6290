/*
 * Builds the ball from the inside out, each object wrapping the one before: the animation, the
 * bumper that moves it, its weapon with the charged power, the shadow, the scroller that follows
 * it, and last the Performer that puts it in the kBalls category. Both cels carry the same
 * outline, so charging changes the ball's look but not its collisions.
 */
#include "tables/ball.h"

#include "builder/animation.h"
#include "builder/outlines.h"
#include "kernel/anime.h"
#include "kernel/performer.h"
#include "kernel/terrain_scroller.h"
#include "kernel/trackers.h"
#include "kernel/vector_tracker.h"
#include "kernel/views.h"
#include "table/weapon_charge.h"

namespace content::tables {

namespace {

// Damage a plain ball does, and a charged one.
constexpr int32_t kPower = 1;
constexpr int32_t kChargedPower = 5;
constexpr int32_t kBlinkTicks = 6;

}  // namespace

Shape BallShape() {
  constexpr int32_t s = kBallSize;
  constexpr int32_t c = 3;  // the cut corners
  // With s = 10 and c = 3 each straight side runs from 3 to 7. The corners go clockwise, with y
  // upwards, as in the portal's hole.
  return outline::Polygon({{c, 0}, {0, c}, {0, s - c}, {c, s}, {s - c, s}, {s, s - c}, {s, c}, {s - c, 0}});
}

GameComponent* Ball(Point at, const BallArt& art, const BallView& view) {
  const Shape shape = BallShape();
  Celluloid* plain = Cel(art.plain, shape);
  Celluloid* charged = Cel(art.charged, shape);
  Anime* anime = Animation(at, Sequences()
                                   .Once("Start", {{plain, 1}})
                                   .Loop("Charge", {{charged, kBlinkTicks}, {plain, kBlinkTicks}})
                                   .Once("Drain", {{plain, 1}}));
  auto* motion = new VectorBumper(anime, 1, true, {}, kSolid);
  auto* armed = new WeaponSpecial(new Weapon(motion, kPower), kChargedPower);
  const Point s{at.x + kShadowOffset.x, at.y + kShadowOffset.y};
  auto* shadow =
      new StillView(Rect{s.x, s.y, s.x + int32_t(art.shadow.Width()), s.y + int32_t(art.shadow.Height())}, art.shadow);
  // Depth 9 against the ball's 10 keeps the shadow beneath it.
  shadow->SetZ(kBallDepth - 1);
  auto* shaded = new ShadeTracker(armed, shadow);
  return new Performer(new TerrainScroller(shaded, view.rest, view.moving), kBalls);
}

}  // namespace content::tables
