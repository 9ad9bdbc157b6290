// The hub as built into the game data, played in this process by the small
// player of the table tests: the ball must reach the courtyard, come back
// to the flippers, never rest or get into a wall, and drain only between
// the flippers and in the outlanes; the enemies fall and their waves open
// the keep's doorways, which lead to the boss tables. A ball left alone
// anywhere rolls down to the drain or onto a flipper.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/table_player.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/stage_fixture.h"

namespace {

constexpr int32_t kHeight = 816;
// The flippers' tips at rest: a ball that falls past here is lost (below,
// it may still run sideways under a flipper before it drops).
constexpr int32_t kDrainLine = 56;
// The courtyard, where the enemies are.
constexpr int32_t kCourtyard = 480;

// Under the curves that turn the orbit and the lane along the keep's face.
bool InField(Point p) {
  const double x = p.x + 5;
  const double y = p.y + 5;
  const auto inside = [x, y](double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy < 1.0;
  };
  if (x < 60 && y > 618) return inside(60, 618, 44, 83);
  if (x > 250 && y > 604) return inside(250, 604, 54, 97);
  return true;
}

TEST(HubTable, KeepsTheBallMovingAndItsDoorwaysOpen) {
  stage::Screen screen;
  const std::vector<table_player::Report> games = table_player::PlayGames("main.stg", kDrainLine, 6, 60 * 60 * 6);
  int32_t doorways = 0;
  for (const table_player::Report& game : games) {
    // A doorway leads to a boss table; the last drain to the chance.
    const std::vector<int32_t> doors = {Code(StageIndex::Dragon), Code(StageIndex::Ghost), Code(StageIndex::Boss)};
    if (std::find(doors.begin(), doors.end(), game.answer) != doors.end()) {
      ++doorways;
    } else if (game.answer != 0) {
      EXPECT_EQ(game.answer, Code(StageIndex::Chance));
    }
  }
  int32_t courtyard = 0;
  const std::vector<table_player::Ball> balls = table_player::ExpectFlowing(games, table_player::DrainsFromFoot);
  for (const table_player::Ball& ball : balls) courtyard += ball.topY > kCourtyard ? 1 : 0;
  EXPECT_GE(courtyard * 4, static_cast<int32_t>(balls.size()) * 3) << "most balls reach the courtyard";
  EXPECT_GT(doorways, 0) << "no doorway opened";
}

TEST(HubTable, EveryBallLeftAloneFallsToTheDrainOrRestsOnAFlipperThatThrowsItBack) {
  stage::Screen screen;
  table_player::ExpectEveryBallLeftAloneDrains("main.stg", kHeight, kDrainLine, InField, 200);
}

}  // namespace
