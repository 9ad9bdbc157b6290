#pragma once

// The haunted manor: a boss table. The ghost in the hall fades out and back
// as the ball hunts it, wails as each of its phases begins and hides behind
// a spectral ward in between; spirits circle the hall in two waves that take
// turns, a candle lit for each wave laid to rest and the bell tolling for
// each spirit; the portraits watch the ball. Its soul gem breaks only under a
// ball blessed at the font. The beaten ghost leaves a portal to the manor's
// exit; the last ball lost leaves for the chance.

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "tables/boss_table.h"

namespace content {
class StageWriter;
}

namespace content::ghost {

inline constexpr Point kBellSize{20, 22};

struct Layout {
  tables::Arena arena;
  Point spiritsAt;  // the spirits' spawner
  // The two waves that take turns: each spirit's round, from its start.
  std::vector<std::vector<Point>> waveA;
  std::vector<std::vector<Point>> waveB;
  std::vector<Point> waveAStarts;  // each spirit's start, from the spawner
  std::vector<Point> waveBStarts;
  Point bellAt;  // tolls for every spirit laid to rest
};

const Layout& TheLayout();

// Every picture of the stage, each the size its element takes in the layout.
struct Art {
  tables::ArenaArt arena;  // the soul gem its special, the font its charger, the candles its counter
  // The ghost, kBossSize: floating, wailing, fading out (the last picture
  // almost gone), behind its ward, and passing away.
  std::vector<Bitmap> idle;
  std::vector<Bitmap> wail;
  std::vector<Bitmap> fade;  // played backwards it comes back
  std::vector<Bitmap> ward;
  std::vector<Bitmap> death;
  tables::MinionArt wisp;    // wave A, flickering
  tables::MinionArt skull;   // wave B, grinning and not
  std::vector<Bitmap> bell;  // at rest, then swinging
};

// Puts the table on the stage with its pictures; `dac` is the stage's own
// palette, which the lightning flashes away from and back to.
void Assemble(StageWriter& stage, const Art& art, const std::array<uint8_t, 768>& dac);

}  // namespace content::ghost
