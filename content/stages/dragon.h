#pragma once

// The volcano: a boss table. The dragon at the top takes the ball's hits
// through its phases (awake, breathing fire, curled in its rock shell, raging);
// its heart stone breaks only under a ball charged at the forge, and burns
// everything on the field as it does. Imps hop across the field in waves, a
// rune for each wave shot down. The beaten dragon leaves a portal to the
// volcano's exit; the last ball lost leaves for the chance.

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "tables/boss_table.h"

namespace content {
class StageWriter;
}

namespace content::dragon {

inline constexpr Point kImpSize{16, 18};

struct Layout {
  tables::Arena arena;
  std::vector<Point> shellOutline;           // the rock shell's, in the body's coordinates
  Point mouth;                               // where its fire bursts, likewise
  Point impsAt;                              // the imps' spawner
  std::vector<Point> imps;                   // each imp's start, from the spawner
  std::vector<std::vector<Point>> impWalks;  // each imp's round, from its start
};

const Layout& TheLayout();

// Every picture of the stage, each the size its element takes in the layout.
struct Art {
  tables::ArenaArt arena;  // the heart stone its special, the forge its charger, the runes its counter
  // The dragon, kBossSize: at rest (breathing in and out), rearing up to
  // roar, opening its jaws and breathing fire, curling into its shell and out,
  // dying.
  std::vector<Bitmap> idle;
  std::vector<Bitmap> roar;
  std::vector<Bitmap> breath;
  std::vector<Bitmap> shell;  // closing; played backwards it opens
  std::vector<Bitmap> death;
  std::vector<Bitmap> flame;  // a burst of fire, from the jaws down
  tables::MinionArt imp;
};

// Puts the table on the stage with its pictures.
void Assemble(StageWriter& stage, const Art& art);

}  // namespace content::dragon
