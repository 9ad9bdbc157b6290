// The warm-up table as built into the game data, played in this process by a
// small player: the ball must reach the top, come back to the flippers,
// never rest or get into a wall, and drain only between the flippers and in
// the outlanes; a ball left alone anywhere rolls down to the drain or onto
// a flipper, never into a corner or a loop.
#include <gtest/gtest.h>

#include "content/table_player.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/stage_fixture.h"

namespace {

using table_player::Report;

constexpr int32_t kHeight = 480;
// Below the flippers' tips: a ball that falls past here is lost.
constexpr int32_t kDrainLine = 45;

// Under the arch, whose crown stands on the field's top.
bool InField(Point p) {
  const double dx = (p.x + 5 - 160) / 144.0;
  const double dy = (p.y + 5 - 380) / 82.0;
  return p.y < 380 || dx * dx + dy * dy < 1.0;
}

TEST(SnakeTable, KeepsTheBallMovingBetweenTheFlippersAndTheTop) {
  stage::Screen screen;
  const std::vector<Report> games = table_player::PlayGames("snake.stg", kDrainLine, 4, 60 * 60 * 4);
  int32_t won = 0;
  for (const Report& game : games) {
    // The portal wins (the selection the exit stage reads) and leaves for the
    // hub; the last drain loses and leaves for the chance.
    if (game.answer == Code(StageIndex::Main)) {
      EXPECT_EQ(game.selection, 1);
      ++won;
    } else if (game.answer != 0) {
      EXPECT_EQ(game.answer, Code(StageIndex::Chance));
      EXPECT_EQ(game.selection, 0);
    }
  }
  int32_t top = 0;
  const std::vector<table_player::Ball> balls = table_player::ExpectFlowing(games, table_player::DrainsFromFoot);
  for (const table_player::Ball& ball : balls) top += ball.topY > kHeight - 80 ? 1 : 0;
  EXPECT_GE(top * 2, static_cast<int32_t>(balls.size())) << "most balls reach the top";
  EXPECT_GT(won, 0) << "nobody opened the portal";
}

TEST(SnakeTable, EveryBallLeftAloneFallsToTheDrainOrRestsOnAFlipperThatThrowsItBack) {
  stage::Screen screen;
  table_player::ExpectEveryBallLeftAloneDrains("snake.stg", kHeight, kDrainLine, InField, 100);
}

}  // namespace
