// The skill shot as built into the game data, played in this process: how
// long Enter is held picks the pocket that catches the ball and what it
// pays; a pull too weak for the kicker lets the ball fall back onto the
// plunger for another go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "content/table_player.h"
#include "foundation/object_stream.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "kernel/stage_fixture.h"
#include "platform/scan_codes.h"

namespace {

constexpr double kKickerScore = 100.0;
constexpr uint32_t kPull = 60;

struct Shot {
  int32_t answer;  // 0: still running
  double score;
};

Shot Play(uint32_t hold) {
  stage::Screen screen;
  ScoreCard card{3};
  card.NewGame();
  table_player::Host host;
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  std::ifstream file(std::string(data != nullptr ? data : "gamedata") + "/xball.stg", std::ios::binary);
  ObjectStreamInput in(file);
  std::unique_ptr<LookingGlass> stage(ReadLookingGlass(in));
  LookingGlass::SyncTicks();
  for (uint32_t tick = 0; tick < 900 && stage->PeekExitCode() == 0; ++tick) {
    if (tick == kPull) host.keys.push_back({scan::kEnter, 1});
    if (tick == kPull + hold) host.keys.push_back({scan::kEnter, 0});
    ++host.ticks;
    while (const std::unique_ptr<MsgPkt> packet = stage->NextPacket()) {
      stage->Handle(*packet);
      if (stage->PeekExitCode() != 0) break;
    }
  }
  return {stage->PeekExitCode(), card.Score()};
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
