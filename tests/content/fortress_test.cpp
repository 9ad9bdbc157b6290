// The machine fortress as built into the game data, played in this process:
// with both turrets shot down the gear works race, split and blast the
// core, and the turrets are rebuilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/table_stage.h"
#include "kernel/packets.h"
#include "kernel/playground.h"
#include "table/boss_controller.h"
#include "table/chrono_gear_box.h"
#include "table/life_meter.h"

namespace {

// Where the turrets stand, and how hard the split strikes the core.
constexpr int32_t kTurretY = 318;
constexpr int32_t kBlast = 3;

using table_stage::InChain;

class Fortress : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(table_.stage, nullptr) << "no boss.stg in $JADEFLIP_GAMEDATA"; }

  void Tick(int32_t ticks) { table_.Tick(ticks); }

  // The performers with a life meter: the core first, by its phases.
  std::vector<Performer*> Fighters() { return table_stage::PerformersWith<LifeMeter>(); }
  LifeMeter* Core() {
    for (Performer* p : Fighters()) {
      LifeMeter* meter = InChain<LifeMeter>(p);
      if (meter->PeekPhases()->GetItemsInContainer() > 1) return meter;
    }
    return nullptr;
  }
  std::vector<Performer*> Turrets() {
    std::vector<Performer*> turrets;
    for (Performer* p : Fighters()) {
      if (p->PeekPosition().y == kTurretY) turrets.push_back(p);
    }
    return turrets;
  }
  BossController* Works() {
    const Playground& field = *Playground::Current();
    for (GameComponent* c = field.Front(); !IsNil(c); c = field.After(*c)) {
      if (auto* controller = InChain<BossController>(c)) return controller;
    }
    return nullptr;
  }

  table_stage::Table table_{"boss.stg"};
};

TEST_F(Fortress, BothTurretsDownSplitTheWorksOntoTheCoreAndBringThemBack) {
  Tick(5);
  LifeMeter* core = Core();
  BossController* works = Works();
  ASSERT_NE(core, nullptr);
  ASSERT_NE(works, nullptr);
  const int32_t whole = core->hitPoints;
  const std::vector<Performer*> turrets = Turrets();
  ASSERT_EQ(turrets.size(), 2u);
  for (Performer* turret : turrets) {
    NotifyPkt shot(MessageCode::EndYourLife, turret);
    turret->Handle(shot);
  }
  // The works race through their speeds, then split.
  const ChronoGearBox* gears = InChain<ChronoGearBox>(works);
  ASSERT_NE(gears, nullptr);
  double fastest = 1.0;
  for (int32_t tick = 0; tick < 700 && core->hitPoints == whole; ++tick) {
    Tick(1);
    fastest = std::max(fastest, gears->PeekRatio());
  }
  EXPECT_EQ(fastest, 2.9);
  EXPECT_EQ(core->hitPoints, whole - kBlast);
  EXPECT_TRUE(Turrets().empty());
  Tick(250);
  EXPECT_EQ(Turrets().size(), 2u) << "the turrets are not rebuilt";
  EXPECT_EQ(gears->PeekRatio(), 1.0);
}

}  // namespace
