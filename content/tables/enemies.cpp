/*
 * Builds what fights and watches the ball out of animations, scripts and hit handling.
 * WaveFactories ties the minion parts together: for each start and round it gives a new animation
 * a script that ends in Patrol's moves, wraps it with Minion and adds a factory to the spawner's
 * list. Patrol insists on a closed path, and Orbit makes one that satisfies it. Eye stands apart
 * and needs only its pictures and a target.
 */
#include "tables/enemies.h"

#include <cmath>
#include <numbers>

#include "builder/animation.h"
#include "builder/fail.h"
#include "builder/outlines.h"
#include "foundation/list.h"
#include "kernel/actor.h"
#include "kernel/performer.h"
#include "kernel/trackers.h"
#include "table/beholder.h"
#include "table/life_meter.h"
#include "table/life_states.h"
#include "tables/ball.h"
#include "tables/cels.h"

namespace content::tables {

GameComponent* Minion(GameComponent* scripted, int32_t hitPoints, int32_t scorePerHit, const char* hitSound,
                      bool dodges) {
  // The meter works through a list of life phases; a minion has just one, so its hit points are
  // its whole life.
  auto* phases = new List;
  phases->AddAtTail(new NormalHP(hitPoints, scorePerHit, NamedSound(hitSound)));
  auto* meter = new LifeMeter(scripted, phases, 0);
  if (dodges) return new Recoiler(meter, kSolid, kBalls);
  return new Performer(meter, kSolid);
}

Sequences MinionSequences(const MinionArt& art, int32_t appearTicks, int32_t walkTicks, int32_t endTicks) {
  // Round, so that a ball rolls off it.
  const Shape shape = outline::Polygon({{4, 0}, {12, 0}, {16, 6}, {14, 16}, {8, 18}, {2, 16}, {0, 6}});
  Sequences sequences;
  // The outline spans the full 16 by 18 of kMinionSize, so walk pictures of another size would not
  // match it.
  sequences.Once("Start", Frames(Cels(art.appears, nullptr), appearTicks))
      .Loop("Walk", Frames(Cels(art.walk, &shape), walkTicks))
      .Once("End", Frames(Cels(art.bursts, nullptr), endTicks));
  return sequences;
}

void WaveFactories(const Sequences& sequences, const WaveEntry& entry, const char* appearSound, const char* hitSound,
                   List& factories) {
  if (entry.starts.size() != entry.rounds.size()) Fail("every minion of a wave needs a start and a round");
  for (size_t i = 0; i < entry.rounds.size(); ++i) {
    // After the sound, the wait and the walk's start.
    constexpr int32_t kFirstMove = 3;
    // kFirstMove must equal the number of commands in this list. Were it smaller, the patrol's
    // closing jump would run some of them again each round; were it larger, it would skip moves
    // and the minion would drift off its path.
    std::vector<CommandType*> start = {cmd::Sound(appearSound), cmd::Wait(12), cmd::Play("Walk")};
    for (CommandType* step : Patrol(entry.rounds[i], 2.5, 5, kFirstMove)) start.push_back(step);
    const Point at = entry.starts[i];
    // The animation stands at field coordinates, spawner plus start, while the factory below gets
    // the start alone, still relative to the spawner.
    Anime* anime = Animation({entry.spawner.x + at.x, entry.spawner.y + at.y}, sequences);
    anime->SetZ(entry.depth);
    GameComponent* minion = Minion(Scripted(anime, Scripts().Add("Start", start)), entry.hitPoints, entry.scorePerHit,
                                   hitSound, entry.dodges);
    factories.AddAtTail(new GameObjectFactory(at, minion));
  }
}

std::vector<CommandType*> Patrol(const std::vector<Point>& points, double step, int32_t ticks, int32_t first) {
  // The moves are relative and repeat for ever, so a path that did not close would carry the
  // walker further away each round.
  if (points.size() < 2 || points.front().x != points.back().x || points.front().y != points.back().y) {
    Fail("a patrol runs round a closed path");
  }
  std::vector<CommandType*> commands;
  Point at = points.front();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Point a = points[i];
    const Point b = points[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // A side 10 long at step 2.5 takes 4 moves, to 3, 5, 8 and 10 after rounding, so the moves are
    // 3, 2, 3 and 2. At least one move is made even when two points coincide.
    const int moves = std::max(1, static_cast<int>(std::lround(length / step)));
    for (int k = 1; k <= moves; ++k) {
      // Rounded from the corner on, so that the walk ends on each corner.
      const Point to{a.x + static_cast<int32_t>(std::lround(double(b.x - a.x) * k / moves)),
                     a.y + static_cast<int32_t>(std::lround(double(b.y - a.y) * k / moves))};
      commands.push_back(cmd::Move(ticks, to.x - at.x, to.y - at.y));
      at = to;
    }
  }
  commands.push_back(cmd::Jump(first));
  return commands;
}

std::vector<Point> Orbit(double rx, double ry, bool clockwise, int32_t corners) {
  // The centre lies at (rx, 0), so the start is the ellipse's left end when rx is positive and its
  // right end when negative; either way the first point is (0, 0). With rx and ry 10 and 4
  // corners, counterclockwise, the points are (0, 0), (10, -10), (20, 0), (10, 10) and (0, 0).
  const double start = rx > 0 ? std::numbers::pi : 0.0;
  const double turn = (clockwise ? -2.0 : 2.0) * std::numbers::pi / corners;
  std::vector<Point> points;
  for (int32_t i = 0; i <= corners; ++i) {
    // The remainder brings the last point back to the first one's exact angle, so the path closes
    // as Patrol demands. It also means corners must not be zero.
    const double a = start + turn * (i % corners);
    points.push_back({static_cast<int32_t>(std::lround(rx + std::abs(rx) * std::cos(a))),
                      static_cast<int32_t>(std::lround(ry * std::sin(a)))});
  }
  return points;
}

GameComponent* Eye(Point at, const EyeArt& art, GameComponent* target) {
  Celluloid* left = Cel(art.left);
  Celluloid* middle = Cel(art.middle);
  Celluloid* right = Cel(art.right);
  // Each turn has its own sequence name but a single picture, that of the direction it ends in, so
  // a turn from right to left shows no middle on the way.
  Anime* anime = Animation(at, Sequences()
                                   .Once("Start", {{middle, 1}})
                                   .Once("LeftToMiddle", {{middle, 1}})
                                   .Once("RightToMiddle", {{middle, 1}})
                                   .Once("MiddleToLeft", {{left, 1}})
                                   .Once("RightToLeft", {{left, 1}})
                                   .Once("MiddleToRight", {{right, 1}})
                                   .Once("LeftToRight", {{right, 1}}));
  // An actor, so that it opens its eye ("Start") as the stage begins.
  return new Actor(new Beholder(anime, target));
}

}  // namespace content::tables
