#pragma once

// The pieces of a boss table: the boss with its life gauge and life phases,
// the special target only a charged ball can hurt, and the portal a beaten
// boss leaves behind.

#include <cstdint>
#include <string>
#include <vector>

#include "builder/animation.h"
#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/vector_math.h"

class GameComponent;
class List;

namespace content::tables {

// One phase of a boss's life: hit points that the ball takes away (a phase
// with a script runs it as it begins; one without, only the first, just
// takes hits), or, with no hit points, a shield that lasts as long as the
// boss's "Ready" and takes no hits.
struct BossPhase {
  int32_t hitPoints = 0;
  int32_t scorePerHit = 0;
  std::string script;
  bool IsShield() const { return hitPoints == 0; }
};
BossPhase Shield();

// The phases as the life meter holds them.
List* BossPhases(const std::vector<BossPhase>& phases, const char* hitSound);

// The gauge's sequences: at the start and in each hit-point phase it shows
// how many such phases are left, counting the present one (levels[k] shows
// k); in a shield, `shield`; once the boss is beaten, levels[0]. A phase
// without a script can only be the first: nothing would show it begin.
Sequences GaugeSequences(const std::vector<BossPhase>& phases, const std::vector<Bitmap>& levels, const Bitmap& shield);

// A boss: its body and its gauge, both in the boss's own coordinates, moved
// and played as one; the scripts run on both (a name plays on whichever has a
// sequence of it). It begins at `at` (its bottom-left corner in the field),
// goes through its phases as the ball hits it, and ends with "End".
GameComponent* Boss(Point at, GameComponent* body, GameComponent* gauge, const Scripts& scripts,
                    const std::vector<BossPhase>& phases, const char* hitSound);

// The special: a charged ball breaks it in `hitPoints` of charge; it then
// plays "Ready" (a blast, then growing back) and strikes every life meter on
// the stage with `blast` damage. `anime` has "Start" and "Armed" (whole) and
// "Ready".
GameComponent* Special(GameComponent* anime, int32_t hitPoints, int32_t score, int32_t blast, const char* hitSound,
                       const char* blastSound);

// A charger standing in `rect`: it holds the ball a moment, glowing, charges
// its weapon and throws it off with `kick`.
GameComponent* ChargerAt(const Rect& rect, const Bitmap& cold, const std::vector<Bitmap>& glowing, Vector kick,
                         int32_t score);

// The portal a beaten boss opens: a looping swirl whose `hole` (in the
// swirl's own coordinates) takes the ball and leaves the stage for `next`;
// the swirl is kSwirlSize with its hole at kSwirlHole on every table.
inline constexpr Point kSwirlSize{36, 28};
inline constexpr Rect kSwirlHole{10, 8, 26, 20};
GameComponent* ExitPortal(const std::vector<Bitmap>& swirl, const Rect& hole, int32_t next);

}  // namespace content::tables
