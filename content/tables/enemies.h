#pragma once

// The things on a table that watch the ball or fight it: minions that come
// from spawners, the paths they walk, and eyes that follow the ball.

#include <cstdint>
#include <vector>

#include "builder/animation.h"
#include "graphics/bitmap.h"
#include "graphics/rect.h"

class CommandType;
class GameComponent;
class List;

namespace content::tables {

// A minion: `hitPoints` that the ball's hits take away, each scoring; when
// they are gone it plays "End" and goes. With `dodges` it jumps clear of the
// ball that touches it.
GameComponent* Minion(GameComponent* scripted, int32_t hitPoints, int32_t scorePerHit, const char* hitSound,
                      bool dodges);

// A minion's pictures, kMinionSize: appearing, walking, and bursting when
// beaten.
inline constexpr Point kMinionSize{16, 18};
struct MinionArt {
  std::vector<Bitmap> appears;
  std::vector<Bitmap> walk;
  std::vector<Bitmap> bursts;
};
// Its sequences: "Start" (appearing; no outline yet, so that it takes hits
// once it is there), "Walk" (looping) and "End", each picture shown
// the given ticks in turn.
Sequences MinionSequences(const MinionArt& art, int32_t appearTicks, int32_t walkTicks, int32_t endTicks);

// A wave of minions for a spawner at `spawner`: each appears ("Start"),
// walks its round ("Walk" shown meanwhile) and, beaten, plays "End".
struct WaveEntry {
  Point spawner;
  std::vector<Point> starts;               // each one's, from the spawner
  std::vector<std::vector<Point>> rounds;  // each one's path, from its start
  int32_t hitPoints = 1;
  int32_t scorePerHit = 0;
  bool dodges = false;
  int32_t depth = 0;
};
// Puts the wave's factories into `factories` (the spawner takes them over).
void WaveFactories(const Sequences& sequences, const WaveEntry& entry, const char* appearSound, const char* hitSound,
                   List& factories);

// Script commands that walk a component round a closed path, over and over:
// `points` relative to where it starts (which is the first and the last
// point), about `step` pixels a move, `ticks` per move. `first` is the index
// in its script of the first command returned.
std::vector<CommandType*> Patrol(const std::vector<Point>& points, double step, int32_t ticks, int32_t first);

// The points of a circle (or an ellipse) through the start, centred rx to
// its right (left when rx < 0), run clockwise when `clockwise`.
std::vector<Point> Orbit(double rx, double ry, bool clockwise, int32_t corners = 24);

// An eye's pictures, all one size: looking left, ahead and right.
struct EyeArt {
  Bitmap left;
  Bitmap middle;
  Bitmap right;
};

// An eye at `at` that turns towards `target` (the ball) as it moves.
GameComponent* Eye(Point at, const EyeArt& art, GameComponent* target);

}  // namespace content::tables
