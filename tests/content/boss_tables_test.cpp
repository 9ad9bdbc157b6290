// The two boss tables as built into the game data, played in this process:
// a ball left alone anywhere on the field falls to the drain between the
// flippers or in an outlane, resting nowhere but on a flipper; a small
// player keeps the ball going between the flippers and the top; the boss,
// hit again and again, goes through its phases, sits out its shields, and
// once beaten opens the portal to its exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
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

using table_player::ReadStage;
using table_player::Report;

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

  // Whether the ball lies wholly within a boss's frame: a ball wholly inside
  // an outline crosses none of it, and no ball can get there.
  bool WithinABoss() {
    const Point at = Ball().PeekPosition();
    const Point size = Ball().PeekSize();
    for (Performer* boss : PerformersWith<LifeMeter>()) {
      const Rect frame = boss->PeekRect();
      if (frame.x0 <= at.x && frame.y0 <= at.y && at.x + size.x <= frame.x1 && at.y + size.y <= frame.y1) return true;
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
  int32_t phases;   // of its life, shields among them
};

void PrintTo(const BossTable& table, std::ostream* os) { *os << table.file; }

class BossTables : public testing::TestWithParam<BossTable> {};

// Below the flippers' tips: a ball that falls past here is lost.
constexpr int32_t kDrainLine = 45;

// Where a falling ball meets each flipper (its bottom-left corner).
const std::vector<table_player::FlipperZone> kFlippers = {{{60, 62, 140, 110}, scan::kLeftFlipper},
                                                          {{150, 62, 228, 110}, scan::kRightFlipper}};

// Drains: the left outlane, under the flippers, the right outlane; not under
// the inlane guides, where no ball can get.
bool DrainsWhereItMay(int32_t x) { return x < 24 || x >= 272 || (x >= 81 && x < 206); }

const table_player::FlipperZone* FlipperUnder(Point at) {
  for (const table_player::FlipperZone& z : kFlippers) {
    if (at.x >= z.zone.x0 && at.x < z.zone.x1 && at.y >= z.zone.y0 && at.y < z.zone.y1) return &z;
  }
  return nullptr;
}

TEST_P(BossTables, EveryBallLeftAloneFallsToTheDrainOrRestsOnAFlipperThatThrowsItBack) {
  const BossTable& t = GetParam();
  std::ostringstream faults;
  int32_t dropped = 0;
  // Across the field, and pixel by pixel down the middle, where the peaks
  // of what stands there are; from above the inlane guides: under them no
  // ball can get.
  std::vector<int32_t> columns;
  for (int32_t x = 16; x < 280; x += 12) columns.push_back(x);
  for (int32_t x = 138; x < 154; ++x) columns.push_back(x);
  for (int32_t y = 150; y < t.height - 30; y += 40) {
    for (const int32_t x : columns) {
      Table table(t.file);
      ASSERT_NE(table.stage, nullptr) << t.file << " is not in $JADEFLIP_GAMEDATA";
      table.Drop({x, y});
      if (table.InsideSolid() || table.WithinABoss()) continue;
      ++dropped;
      Point last{x, y};
      int32_t still = 0;
      int32_t crossed = -1;
      int32_t flips = 0;
      const ExitDoor* drain = InChain<ExitDoor>(PerformersWith<ExitDoor>().front());
      for (int32_t tick = 0; tick < 60 * 120 && IsNil(drain->PeekHeld()); ++tick) {
        table.Tick();
        const Point at = table.Ball().PeekPosition();
        // Held by a grabber, the ball rests by design.
        const bool held = table.Ball().TestState(GameComponent::Suspended);
        still = !held && std::abs(at.x - last.x) + std::abs(at.y - last.y) <= 1 ? still + 1 : 0;
        if (at.y < kDrainLine && last.y >= kDrainLine) crossed = at.x;
        last = at;
        if (still < 60) continue;
        // A ball cradled on a flipper waits for the player; anywhere else
        // it is stuck.
        const table_player::FlipperZone* flipper = FlipperUnder(at);
        if (flipper == nullptr || ++flips > 3) {
          faults << "dropped at (" << x << ", " << y << "): rests at (" << at.x << ", " << at.y << ")\n";
          break;
        }
        table.host.keys.push_back({flipper->key, 1});
        table.Tick(15);
        table.host.keys.push_back({flipper->key, 0});
        still = 0;
      }
      if (!IsNil(drain->PeekHeld()) && !DrainsWhereItMay(crossed)) {
        faults << "dropped at (" << x << ", " << y << "): drained at x " << crossed << "\n";
      }
    }
  }
  EXPECT_GT(dropped, 100);
  EXPECT_EQ(faults.str(), "");
}

TEST_P(BossTables, APlayerKeepsTheBallMovingBetweenTheFlippersAndTheTop) {
  const BossTable& t = GetParam();
  std::vector<table_player::Ball> balls;
  int32_t inWall = 0;
  int32_t outOfField = 0;
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    ScoreCard card(3);
    card.NewGame();
    std::unique_ptr<LookingGlass> stage = ReadStage(t.file);
    ASSERT_NE(stage, nullptr) << t.file << " is not in $JADEFLIP_GAMEDATA";
    const Report report = table_player::Play(*stage, kFlippers, kDrainLine, seed, 60 * 60 * 3);
    std::cout << t.file << " seed " << seed << ": " << table_player::Describe(report);
    balls.insert(balls.end(), report.balls.begin(), report.balls.end());
    inWall = std::max(inWall, report.longestInWall);
    outOfField += report.outOfField;
    // Beaten, the boss's portal leads on; the last drain leads to the chance.
    if (report.answer != 0) {
      EXPECT_TRUE(report.answer == Code(t.exit) || report.answer == Code(StageIndex::Chance)) << report.answer;
    }
  }
  // A flipper may push the ball into a wall for a moment; it must get out
  // within a second.
  EXPECT_LT(inWall, 60) << "the ball was caught in a wall";
  EXPECT_EQ(outOfField, 0);
  int32_t top = 0;
  for (const table_player::Ball& ball : balls) {
    EXPECT_LT(ball.longestRest, 120) << "the ball came to rest";
    EXPECT_LT(ball.longestWithoutFlip, 60 * 30) << "the ball kept away from the flippers";
    if (ball.drainX >= 0) {
      EXPECT_TRUE(DrainsWhereItMay(ball.drainX)) << ball.drainX;
    }
    if (ball.topY > t.height - 200) ++top;
  }
  EXPECT_GE(top * 2, static_cast<int32_t>(balls.size())) << "most balls reach the boss";
}

TEST_P(BossTables, TheBossSitsOutItsShieldsAndBeatenOpensThePortalToItsExit) {
  const BossTable& t = GetParam();
  Table table(t.file);
  ASSERT_NE(table.stage, nullptr) << t.file << " is not in $JADEFLIP_GAMEDATA";
  // The boss: the meter round a group of body and gauge.
  Performer* boss = nullptr;
  for (Performer* p : PerformersWith<LifeMeter>()) {
    if (InChain<GameGroup>(p) != nullptr) boss = p;
  }
  ASSERT_NE(boss, nullptr);
  const LifeMeter* meter = InChain<LifeMeter>(boss);
  // The ball waits on the plunger, so that only these hits count.
  table.Tick(60);
  int32_t hits = 0;
  int32_t shieldedHits = 0;
  std::set<int32_t> phases;
  for (int32_t ticks = 0; ticks < 60 * 60 * 3 && PerformersWith<Portal>().empty(); ticks += 20) {
    const std::vector<Performer*> alive = PerformersWith<LifeMeter>();
    // Once beaten, the boss ends and is gone from the field.
    if (std::find(alive.begin(), alive.end(), boss) != alive.end()) {
      phases.insert(meter->PeekPhaseIndex());
      const int32_t before = meter->hitPoints;
      CommandPkt damage(MessageCode::Damage, 1);
      Deliver(*boss->PeekUtmostSkin(), damage);
      ++hits;
      if (dynamic_cast<RockShield*>(meter->PeekPhase()) != nullptr) {
        ++shieldedHits;
        EXPECT_EQ(meter->hitPoints, before) << "a shield took a hit";
      }
    }
    table.Tick(20);
  }
  ASSERT_FALSE(PerformersWith<Portal>().empty()) << "no portal after " << hits << " hits";
  // It went through all its phases, each taking several hits, and its
  // shields let some go by.
  EXPECT_EQ(static_cast<int32_t>(phases.size()), t.phases);
  EXPECT_GT(hits, 30);
  EXPECT_GT(shieldedHits, 0);
  // The ball dropped onto the portal falls into its hole and leaves for the
  // exit.
  Performer& portal = *PerformersWith<Portal>().front();
  table.host.keys.push_back({scan::kEnter, 1});
  table.Tick(20);
  table.host.keys.push_back({scan::kEnter, 0});
  for (int32_t tick = 0; tick < 120 && table.Ball().TestState(GameComponent::Suspended); ++tick) table.Tick();
  const Point at = portal.PeekPosition();
  const Point size = portal.PeekSize();
  table.Drop({at.x + size.x / 2 - content::tables::kBallSize / 2, at.y + size.y + 2});
  table.Tick(60 * 10);
  EXPECT_EQ(table.stage->PeekExitCode(), Code(t.exit));
}

INSTANTIATE_TEST_SUITE_P(Data, BossTables,
                         testing::Values(BossTable{"dragon.stg", 560, StageIndex::DragonExit, 8},
                                         BossTable{"ghost.stg", 560, StageIndex::GhostExit, 8},
                                         BossTable{"boss.stg", 480, StageIndex::End, 5}),
                         [](const testing::TestParamInfo<BossTable>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
