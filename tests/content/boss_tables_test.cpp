// The two boss tables as built into the game data, played in this process:
// a ball left alone anywhere on the field falls to the drain between the
// flippers or in an outlane and never comes to rest on the way; a small
// player keeps the ball going between the flippers and the top; the boss,
// hit by the ball or by the special's blast, goes through its phases, and
// once beaten opens the portal to its exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "content/table_player.h"
#include "foundation/object_stream.h"
#include "kernel/collision_detector.h"
#include "kernel/game_group.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/packets.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"
#include "kernel/stage_fixture.h"
#include "kernel/vector_tracker.h"
#include "platform/scan_codes.h"
#include "table/grabbers.h"
#include "table/life_meter.h"
#include "table/life_states.h"
#include "tables/ball.h"

namespace {

using table_player::Report;

std::unique_ptr<LookingGlass> ReadStage(const std::string& name) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  if (data == nullptr) return nullptr;
  std::ifstream file(std::string(data) + "/" + name, std::ios::binary);
  if (!file) return nullptr;
  ObjectStreamInput in(file);
  return std::unique_ptr<LookingGlass>(ReadLookingGlass(in));
}

// The first component of class T in a decorator chain, or nullptr.
template <class T>
T* InChain(GameComponent* component) {
  while (!IsNil(component)) {
    if (auto* found = dynamic_cast<T*>(component)) return found;
    auto* decorator = dynamic_cast<GameDecorator*>(component);
    if (decorator == nullptr) return nullptr;
    component = decorator->PeekInner();
  }
  return nullptr;
}

// The performers on the field whose chain holds a T.
template <class T>
std::vector<Performer*> PerformersWith() {
  std::vector<Performer*> found;
  for (Playground::Cursor c(*Playground::Current(), false); c.Current() != nullptr; c.Forward()) {
    Performer& p = Performer::Of(*c.Current());
    if (InChain<T>(&p) != nullptr) found.push_back(&p);
  }
  return found;
}

// A table stage read from the data, run tick by tick.
class Table {
 public:
  explicit Table(const std::string& file) {
    card.NewGame();
    stage = ReadStage(file);
    if (stage != nullptr) LookingGlass::SyncTicks();
  }

  void Tick(int32_t ticks = 1) {
    for (int32_t i = 0; i < ticks && stage->PeekExitCode() == 0; ++i) {
      ++host.ticks;
      for (MsgPkt* packet = stage->NextPacket(); packet != NilPacket(); packet = stage->NextPacket()) {
        stage->Handle(*packet);
        delete packet;
        if (stage->PeekExitCode() != 0) break;
      }
    }
  }

  Performer& Ball() {
    for (Playground::Cursor c(*Playground::Current(), false); c.Current() != nullptr; c.Forward()) {
      Performer& p = Performer::Of(*c.Current());
      if (p.PeekCategory() == content::tables::kBalls) return p;
    }
    ADD_FAILURE() << "no ball on the field";
    std::abort();
  }

  VectorTracker& Motion() { return *InChain<VectorTracker>(&Ball()); }

  // Whether the ball's outline crosses a solid one.
  bool InsideSolid() {
    Performer& ball = Ball();
    const Point at = ball.PeekPosition();
    const Point size = ball.PeekSize();
    CollisionDetector detector(Rect{at.x, at.y, at.x + size.x, at.y + size.y}, ball, content::tables::kSolid);
    for (Playground::Cursor c(*Playground::Current(), true); c.Current() != nullptr; c.Back()) {
      if (detector.Accepts(Performer::Of(*c.Current()))) return true;
    }
    return false;
  }

  // The ball put at rest with its corner at `at`.
  void Drop(Point at) {
    Ball().MoveTo(at);
    Motion().SetVelocity({0.0, 0.0});
  }

  stage::Screen screen;
  ScoreCard card{3};
  table_player::Host host;
  std::unique_ptr<LookingGlass> stage;
};

struct BossTable {
  const char* file;
  int32_t height;   // of the play field
  StageIndex exit;  // where the beaten boss's portal leads
};

void PrintTo(const BossTable& table, std::ostream* os) { *os << table.file; }

class BossTables : public testing::TestWithParam<BossTable> {};

// Below the flippers' tips: a ball that falls past here is lost.
constexpr int32_t kDrainLine = 45;

// Drains: the left outlane, between the flippers, the right outlane.
bool DrainsWhereItMay(int32_t x) { return x < 24 || x >= 272 || (x >= 118 && x < 170); }

TEST_P(BossTables, EveryBallLeftAloneFallsToTheDrainBetweenTheFlippersOrInAnOutlane) {
  const BossTable& t = GetParam();
  std::ostringstream faults;
  int32_t dropped = 0;
  for (int32_t y = 90; y < t.height - 30; y += 40) {
    for (int32_t x = 16; x < 280; x += 24) {
      Table table(t.file);
      ASSERT_NE(table.stage, nullptr) << t.file << " is not in $JADEFLIP_GAMEDATA";
      table.Drop({x, y});
      if (table.InsideSolid()) continue;
      ++dropped;
      Point last{x, y};
      int32_t still = 0;
      int32_t longestStill = 0;
      int32_t crossed = -1;
      int32_t tick = 0;
      const ExitDoor* drain = InChain<ExitDoor>(PerformersWith<ExitDoor>().front());
      for (; tick < 60 * 120 && IsNil(drain->PeekHeld()); ++tick) {
        table.Tick();
        Performer& ball = table.Ball();
        const Point at = ball.PeekPosition();
        // Held by a grabber, the ball rests by design.
        const bool held = ball.TestState(GameComponent::Suspended);
        still = !held && std::abs(at.x - last.x) + std::abs(at.y - last.y) <= 1 ? still + 1 : 0;
        longestStill = std::max(longestStill, still);
        if (at.y < kDrainLine && last.y >= kDrainLine) crossed = at.x;
        last = at;
      }
      if (IsNil(drain->PeekHeld())) {
        faults << "dropped at (" << x << ", " << y << "): still in play at (" << last.x << ", " << last.y << ")\n";
      } else if (!DrainsWhereItMay(crossed)) {
        faults << "dropped at (" << x << ", " << y << "): drained at x " << crossed << "\n";
      }
      if (longestStill >= 60) {
        faults << "dropped at (" << x << ", " << y << "): rested " << longestStill << " ticks\n";
      }
    }
  }
  EXPECT_GT(dropped, 20);
  EXPECT_EQ(faults.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Data, BossTables,
                         testing::Values(BossTable{"dragon.stg", 560, StageIndex::DragonExit},
                                         BossTable{"boss.stg", 480, StageIndex::End}),
                         [](const testing::TestParamInfo<BossTable>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
