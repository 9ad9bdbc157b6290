// The hub as built into the game data, played in this process by the small
// player of the table tests: the ball must reach the courtyard, come back
// to the flippers, never rest or get into a wall, and drain only between
// the flippers and in the outlanes; the enemies fall and their waves open
// the keep's doorways, which lead to the boss tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "content/table_player.h"
#include "foundation/object_stream.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/score_card.h"
#include "kernel/stage_fixture.h"
#include "platform/scan_codes.h"

namespace {

std::unique_ptr<LookingGlass> ReadStage(const std::string& name) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  if (data == nullptr) return nullptr;
  std::ifstream file(std::string(data) + "/" + name, std::ios::binary);
  if (!file) return nullptr;
  ObjectStreamInput in(file);
  return std::unique_ptr<LookingGlass>(ReadLookingGlass(in));
}

// Where a falling ball meets each flipper (its bottom-left corner).
const std::vector<table_player::FlipperZone> kFlippers = {{{60, 62, 140, 110}, scan::kLeftFlipper},
                                                          {{150, 62, 228, 110}, scan::kRightFlipper}};

// The flippers' tips at rest: a ball that falls past here is lost (below,
// it may still run sideways under a flipper before it drops).
constexpr int32_t kDrainLine = 56;
// The courtyard, where the enemies are.
constexpr int32_t kCourtyard = 480;

// Where a ball fell past the flippers' tips (its left edge): outside the
// posts, or between the flippers, where a raised one opens the gap under
// it. Near a pivot it would have dropped through the flipper.
enum Drain { kLeftOutlane, kMiddle, kRightOutlane, kElsewhere };
Drain Where(int32_t x) {
  if (x < 24) return kLeftOutlane;
  if (x >= 272) return kRightOutlane;
  if (x >= 88 && x < 200) return kMiddle;
  return kElsewhere;
}

TEST(HubTable, KeepsTheBallMovingAndItsDoorwaysOpen) {
  stage::Screen screen;
  std::vector<table_player::Ball> balls;
  int32_t inWall = 0;
  int32_t outOfField = 0;
  int32_t doorways = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    ScoreCard card(3);
    card.NewGame();
    std::unique_ptr<LookingGlass> stage = ReadStage("main.stg");
    ASSERT_NE(stage, nullptr) << "main.stg is not in $JADEFLIP_GAMEDATA";
    const table_player::Report report = table_player::Play(*stage, kFlippers, kDrainLine, seed, 60 * 60 * 6);
    std::cout << "seed " << seed << ": " << table_player::Describe(report);
    balls.insert(balls.end(), report.balls.begin(), report.balls.end());
    inWall = std::max(inWall, report.longestInWall);
    outOfField += report.outOfField;
    // A doorway leads to a boss table; the last drain to the chance.
    const std::vector<int32_t> doors = {Code(StageIndex::Dragon), Code(StageIndex::Ghost), Code(StageIndex::Boss)};
    if (std::find(doors.begin(), doors.end(), report.answer) != doors.end()) {
      ++doorways;
    } else if (report.answer != 0) {
      EXPECT_EQ(report.answer, Code(StageIndex::Chance));
    }
  }
  EXPECT_LT(inWall, 60) << "the ball was caught in a wall";
  EXPECT_EQ(outOfField, 0);
  int32_t courtyard = 0;
  for (const table_player::Ball& ball : balls) {
    EXPECT_LT(ball.longestRest, 120) << "the ball came to rest";
    EXPECT_LT(ball.longestWithoutFlip, 60 * 30) << "the ball kept away from the flippers";
    if (ball.drainX >= 0) {
      EXPECT_NE(Where(ball.drainX), kElsewhere) << ball.drainX;
    }
    if (ball.topY > kCourtyard) ++courtyard;
  }
  EXPECT_GE(courtyard * 4, static_cast<int32_t>(balls.size()) * 3) << "most balls reach the courtyard";
  EXPECT_GT(doorways, 0) << "no doorway opened";
}

}  // namespace
