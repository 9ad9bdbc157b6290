#pragma once

// Plays a table stage in the test's own process, tick by tick, with a small
// player that works the plunger and the flippers as the ball comes, and
// counts where the ball goes.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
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

// Where a falling ball meets each flipper of the kit's foot (its bottom-left
// corner).
extern const std::vector<FlipperZone> kFootFlippers;

// Where a ball may fall past the flippers of the kit's foot (its left edge):
// outside the posts, or with its middle between the flippers' pivots (a
// raised flipper opens the gap under it). Under the inlane guides no ball
// can get.
bool DrainsFromFoot(int32_t x);

// A stage file of the game data the build wrote ($JADEFLIP_GAMEDATA); null
// when it is not there.
std::unique_ptr<LookingGlass> ReadStage(const std::string& name);
// The packets that came due this tick, handled until the stage ends.
void HandleDue(LookingGlass& stage);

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

// Games of the stage file `name`, one a seed from 1, each from a new game
// and printed as it ends.
std::vector<Report> PlayGames(const std::string& name, int32_t drainLine, uint32_t games, int32_t ticks);

// What every table must show of the games: the ball out of a wall within a
// second, never off the field, never at rest, back at the flippers within
// half a minute, drained only where `mayDrain` says (x where it crossed the
// drain line). Answers all the games' balls.
std::vector<Ball> ExpectFlowing(const std::vector<Report>& games, const std::function<bool(int32_t)>& mayDrain);

// A ball put at rest with its corner at `at` on the stage, then left alone
// but for a flip when it lies still on a flipper: it drains (crossing the
// drain line at `crossed`), or it rests somewhere else, or it is still
// moving when `ticks` are up. A ball put inside a solid outline is not
// dropped.
struct Drop {
  bool dropped = false;
  bool drained = false;
  int32_t crossed = -1;
  std::optional<Point> restedAt;
};
Drop LeaveAlone(LookingGlass& stage, Point at, const std::vector<FlipperZone>& flippers, int32_t drainLine,
                int32_t ticks);

// Balls left alone all over the stage file `name`, a table `height` tall,
// wherever `inField` says a ball can be, at least `atLeast` of them: each
// must drain outside the posts or between the flippers, or rest on a
// flipper that throws it back; none may rest elsewhere or still be going
// after two minutes.
void ExpectEveryBallLeftAloneDrains(const std::string& name, int32_t height, int32_t drainLine,
                                    const std::function<bool(Point)>& inField, int32_t atLeast);

}  // namespace table_player
