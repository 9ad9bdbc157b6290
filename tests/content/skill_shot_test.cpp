// The skill shot as built into the game data, played in this process: how
// long Enter is held picks the pocket that catches the ball and what it
// pays; a pull too weak for the kicker lets the ball fall back onto the
// plunger for another go.
#include <gtest/gtest.h>

#include "content/table_stage.h"
#include "platform/scan_codes.h"

namespace {

constexpr double kKickerScore = 100.0;
constexpr uint32_t kPull = 60;

struct Shot {
  int32_t answer;  // 0: still running
  double score;
};

Shot Play(uint32_t hold) {
  table_stage::Table table("xball.stg");
  if (table.stage == nullptr) {
    ADD_FAILURE() << "no xball.stg in $JADEFLIP_GAMEDATA";
    return {0, 0.0};
  }
  table.Tick(kPull);
  table.host.keys.push_back({scan::kEnter, 1});
  table.Tick(hold);
  table.host.keys.push_back({scan::kEnter, 0});
  table.Tick(900 - kPull - hold);
  return {table.stage->PeekExitCode(), table.card.Score()};
}

TEST(SkillShot, ThePullPicksThePocket) {
  const struct {
    uint32_t hold;
    double bonus;
  } cases[] = {{22, 2500}, {27, 25000}, {33, 10000}, {45, 5000}};
  for (const auto& c : cases) {
    const Shot shot = Play(c.hold);
    EXPECT_NE(shot.answer, 0) << "held " << c.hold << " ticks: the stage did not end";
    EXPECT_EQ(shot.score, kKickerScore + c.bonus) << "held " << c.hold << " ticks";
  }
}

TEST(SkillShot, AWeakPullFallsBackOntoThePlunger) {
  const Shot shot = Play(12);
  EXPECT_EQ(shot.answer, 0);
  EXPECT_EQ(shot.score, 0.0);
}

}  // namespace
