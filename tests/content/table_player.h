#pragma once

// Plays a table stage in the test's own process, tick by tick, with a small
// player that works the plunger and the flippers as the ball comes, and
// counts where the ball goes.

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/rect.h"
#include "kernel/stage_host.h"

class GameComponent;
class LookingGlass;

namespace table_player {

// Where the player's flippers reach: a ball coming down inside `zone` is hit
// by the flipper whose key is given.
struct FlipperZone {
  Rect zone;
  int32_t key;
};

struct Ball {
  int32_t ticks = 0;               // in play, from launch to drain
  int32_t topY = 0;                // the highest it rose
  int32_t drainX = -1;             // where it fell into the drain; -1: still in play
  int32_t flips = 0;               // flipper presses it needed
  int32_t longestRest = 0;         // ticks it lay still away from the plunger
  Point restedAt{};                // where it lay still longest
  int32_t longestWithoutFlip = 0;  // ticks between two flips
};

struct Report {
  std::vector<Ball> balls;
  int32_t answer = 0;         // the stage's exit code; 0: it still ran
  int32_t selection = -1;     // the last selection (command 21) when it ended
  int32_t longestInWall = 0;  // ticks in a row the ball was found inside a solid outline
  int32_t outOfField = 0;     // ticks it was outside the field
  int32_t ticks = 0;
};

// Keys and ticks for a stage run in this process.
class Host : public StageHost {
 public:
  Host();
  ~Host() override;
  bool TakeKey(int32_t& scanCode, int32_t& pressed) override;
  uint32_t TickCount() override { return ticks; }
  void Wait() override { ++ticks; }
  void PlayModule(std::ifstream&, int32_t) override {}
  void FadeOut(int32_t) override {}
  void ClearResources() override {}

  std::deque<std::pair<int32_t, int32_t>> keys;
  uint32_t ticks = 0;

 private:
  StageHost* previous_;
};

// Plays `stage` for at most `ticks` ticks. A ball that falls below `drainLine`
// is counted where it crossed that line, once the drain takes it.
Report Play(LookingGlass& stage, const std::vector<FlipperZone>& flippers, int32_t drainLine, uint32_t seed,
            int32_t ticks);

std::string Describe(const Report& report);

}  // namespace table_player
