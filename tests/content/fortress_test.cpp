// The machine fortress as built into the game data, played in this process:
// with both turrets shot down the gear works race, split and blast the
// core, and the turrets are rebuilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "content/table_player.h"
#include "foundation/object_stream.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"
#include "kernel/stage_fixture.h"
#include "table/boss_controller.h"
#include "table/chrono_gear_box.h"
#include "table/life_meter.h"

namespace {

// Where the turrets stand, and how hard the split strikes the core.
constexpr int32_t kTurretY = 318;
constexpr int32_t kBlast = 3;

// Walks a chain of decorators from the outside in and gives back the first link that is a T. A
// link that is neither a T nor a decorator ends the walk with null, and so does the nil component.
// The pointer is borrowed from the chain.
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

class Fortress : public testing::Test {
 protected:
  void SetUp() override {
    card_.NewGame();
    const char* data = std::getenv("JADEFLIP_GAMEDATA");
    std::ifstream file(std::string(data != nullptr ? data : "gamedata") + "/boss.stg", std::ios::binary);
    ASSERT_TRUE(file) << "no boss.stg in the game data";
    ObjectStreamInput in(file);
    stage_.reset(ReadLookingGlass(in));
    LookingGlass::SyncTicks();
  }

  // Moves the host's clock one step at a time and hands the stage its packets until it has none
  // left, so the messages of one tick are dealt with before the next begins.
  void Tick(int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) {
      ++host_.ticks;
      while (const std::unique_ptr<MsgPkt> packet = stage_->NextPacket()) {
        stage_->Handle(*packet);
      }
    }
  }

  // The performers with a life meter: the core first, by its phases.
  std::vector<Performer*> Fighters() {
    std::vector<Performer*> found;
    for (Playground::Cursor c(*Playground::Current(), false); c.Current() != nullptr; c.Forward()) {
      Performer& p = Performer::Of(*c.Current());
      if (InChain<LifeMeter>(&p) != nullptr) found.push_back(&p);
    }
    return found;
  }
  // Tells the core from the turrets by its meter, which holds more than one phase.
  LifeMeter* Core() {
    for (Performer* p : Fighters()) {
      LifeMeter* meter = InChain<LifeMeter>(p);
      if (meter->PeekPhases()->GetItemsInContainer() > 1) return meter;
    }
    return nullptr;
  }
  // Goes by height alone and searches afresh on each call, so the test can see the turrets vanish
  // and come back.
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

  stage::Screen screen_;
  ScoreCard card_{3};
  table_player::Host host_;
  // Declared last and so destroyed first, while the screen, the card and the host still exist.
  std::unique_ptr<LookingGlass> stage_;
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
  // The list was filled before the first message, so the loop does not search the playground while
  // turrets are dying.
  for (Performer* turret : turrets) {
    NotifyPkt shot(MessageCode::EndYourLife, turret);
    turret->Handle(shot);
  }
  // The works race through their speeds, then split.
  const ChronoGearBox* gears = InChain<ChronoGearBox>(works);
  ASSERT_NE(gears, nullptr);
  double fastest = 1.0;
  // One tick at a time, so that no gear ratio is missed and the loop stops on the very tick the
  // core is hit. The limit of 700 keeps a works that never splits from hanging the test.
  for (int32_t tick = 0; tick < 700 && core->hitPoints == whole; ++tick) {
    Tick(1);
    fastest = std::max(fastest, gears->PeekRatio());
  }
  EXPECT_EQ(fastest, 2.9);
  // Exactly one blast: a core with 20 points must now have 17.
  EXPECT_EQ(core->hitPoints, whole - kBlast);
  EXPECT_TRUE(Turrets().empty());
  Tick(250);
  EXPECT_EQ(Turrets().size(), 2u) << "the turrets are not rebuilt";
  EXPECT_EQ(gears->PeekRatio(), 1.0);
}

}  // namespace
