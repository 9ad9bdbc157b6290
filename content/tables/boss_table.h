#pragma once

// What the boss tables have in common: the table's frame with its flippers,
// plunger, drain, ball and panel; and for the two tables of the middle of
// the game, the arena they share: the boss under the arch between two
// bumpers, the special below it that a charged ball breaks, the charger that
// throws the ball at it, the eyes in the walls that watch the ball and the
// counter that lights for every wave of minions shot down. Each table brings
// its own boss, minions, look and tune.

#include <cstdint>
#include <vector>

#include "builder/animation.h"
#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/message_codes.h"
#include "kernel/vector_math.h"
#include "tables/boss.h"
#include "tables/bumpers.h"
#include "tables/enemies.h"
#include "tables/frame.h"
#include "tables/table_art.h"

class Barracks;
class BaseObserver;
class GameComponent;

namespace content {
class StageWriter;
}

namespace content::tables {

// Puts the frame and its moving parts on the stage, the drain leading to the
// chance, the ball and the panel over the field; answers the ball.
GameComponent* PlaceTable(StageWriter& stage, const TableFrame& frame, const KitArt& art);

inline constexpr Rect kArenaField{0, 0, 320, 560};
// The boss, in its own coordinates: the body at the corner, the gauge over
// its head.
inline constexpr Point kBossSize{100, 76};
inline constexpr Rect kBossGauge{18, 78, 82, 88};
inline constexpr Point kSpecialSize{18, 26};
inline constexpr Point kEyeSize{22, 10};
inline constexpr double kArenaBumperRadius = 14.0;
// Depths in the field: the boss, then what stands in front of it (the
// minions among them); the ball passes over all.
inline constexpr int32_t kArenaBossDepth = 1;
inline constexpr int32_t kArenaFrontDepth = 2;
inline constexpr int kArenaWedges = 8;

struct Arena {
  TableFrame frame;
  Point bossAt;                    // the boss's corner in the field
  std::vector<Point> bossOutline;  // the body's, in the body's coordinates
  Point portal;                    // where the beaten boss opens the portal, likewise
  Point specialAt;                 // the special's corner
  std::vector<Point> specialOutline;
  // A wedge under the special that throws what falls off it out to the
  // flippers, away from the gap between them.
  std::vector<Point> splitter;
  std::vector<Vector> bumperCentres;
  std::vector<KickFace> bumperWedges;
  Rect charger;
  Vector chargerKick;
  std::vector<Point> eyes;  // bottom-left corners
  Rect counter;             // lights a lamp for every wave of minions shot down
};

// The arena round a boss of `bossOutline` (kBossSize).
Arena MakeArena(std::vector<Point> bossOutline);

struct ArenaArt {
  Bitmap field;  // the whole play field behind everything
  KitArt kit;
  std::vector<Bitmap> bumperWedges;  // lit by the wedge that kicks
  std::vector<Bitmap> gauge;         // phases left: none, one, ...
  Bitmap gaugeShielded;
  std::vector<Bitmap> special;        // whole, glowing in turn
  std::vector<Bitmap> specialBreaks;  // bursting, then growing back
  Bitmap charger;
  std::vector<Bitmap> chargerGlows;
  EyeArt eye;
  std::vector<Bitmap> counter;  // none lit, one, ... all seven
  std::vector<Bitmap> swirl;
};

// The arena's boss: `body` (kBossSize, at its own corner) under its gauge.
// `scripts` are the phases' own; the boss adds the shield's sound to
// "Ready" and, `fall` ticks into its "End", opens the portal to `exit`.
GameComponent* ArenaBoss(const Arena& arena, const ArenaArt& art, GameComponent* body, Scripts scripts,
                         const std::vector<BossPhase>& phases, StageIndex exit, int32_t fall);

// What a table puts in its arena: the boss, the spawner of its minions, and
// those that watch the minions besides the counter (each shown from the
// start).
struct ArenaCast {
  GameComponent* boss;
  Barracks* minions;
  std::vector<BaseObserver*> watchers;
};

// Opens the stage on the arena's field, with `music`.
void OpenArena(StageWriter& stage, const ArenaArt& art, const char* music);
// Puts the arena on the stage round its cast; answers the ball.
GameComponent* PlaceArena(StageWriter& stage, const Arena& arena, const ArenaArt& art, const ArenaCast& cast);

}  // namespace content::tables
