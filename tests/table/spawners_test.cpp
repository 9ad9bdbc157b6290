/*
 * Feeds ticks to the enemy spawners and checks who stands on the field afterwards. A spawner
 * counts down its period, puts copies from its factories on the field and keeps count of them
 * until they end or are deleted. The tests bring about those departures through EndPerformer or
 * the field, then look at what the spawner counts, announces or spawns next, and at what its
 * observers play. Tick(x, n) hands over one packet worth n ticks, which differs from n packets of
 * one tick wherever a spawner acts once per packet. Several tests run one shared table of six
 * spawners through rules that hold for all of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "enemy_fixture.h"
#include "foundation/report_capture.h"
#include "kernel/game_state.h"
#include "table/army_base.h"
#include "table/game_player_base.h"
#include "table/guerilla_base.h"
#include "table/rotation_base.h"
#include "table/wait_notify_base.h"
#include "table/wave_observers.h"

namespace {

using namespace enemy_test;
using ::testing::Contains;
using ::testing::HasSubstr;

// Factory i places its enemy at i times step from the spawner: two factories with step {5, 0} give
// offsets {0, 0} and {5, 0}. With the default step all of them share one spot. The caller owns the
// returned list.
List* Factories(int32_t count, Point step = {}) {
  auto* list = new List;
  for (int32_t i = 0; i < count; ++i) list->Add(new GameObjectFactory(EnemyFactory({i * step.x, i * step.y})));
  return list;
}

// The list is deleted as this returns, before the first tick, so the spawner must have taken what
// it needs from it in its constructor.
GuerillaBase* Guerilla(int32_t period, int32_t interval, int32_t count) {
  std::unique_ptr<List> factories(Factories(count));
  return new GuerillaBase(motion_test::Outline({10, 10, 20, 20}), period, interval, factories.get());
}

// With a period of 3, two ticks bring nothing and the third brings the enemy, at the base's corner
// plus the factory's offset: 50 + 2 and 60 + 1. Ten more ticks add none while it stands. Its end
// sets the countdown back to the full 3, so the next enemy again needs three ticks.
TEST(GamePlayerBase, OneEnemyAtATimeBackAPeriodAfterItsEnd) {
  Field f;
  GamePlayerBase base(motion_test::Outline({50, 60, 60, 70}), 3, EnemyFactory({2, 1}));
  Tick(base, 2);
  EXPECT_TRUE(Standing(f.field).empty());
  Tick(base);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  Performer& enemy = *Standing(f.field)[0];
  EXPECT_EQ(&enemy, base.PeekCurrent());
  EXPECT_EQ(enemy.PeekPosition(), (Point{52, 61}));
  Tick(base, 10);
  EXPECT_EQ(Standing(f.field).size(), 1u);
  EndPerformer(enemy, MessageCode::EndYourLife);
  EXPECT_TRUE(base.IsCleared());
  EXPECT_EQ(base.PeekCountdown(), 3);
  Tick(base, 2);
  EXPECT_TRUE(Standing(f.field).empty());
  Tick(base);
  EXPECT_EQ(Standing(f.field).size(), 1u);
}

// Two enemies are ended per case, one after the other, so the tape must hold 2 * 1 names when they
// are shot down and 2 * 0 when they leave by EndActor. The second round also shows that the
// observer stays attached after an end.
TEST(Actuator, GrabsForEveryEnemyShotDownOnly) {
  const struct {
    MessageCode endCode;
    size_t grabs;
  } cases[] = {{MessageCode::EndYourLife, 1}, {MessageCode::EndActor, 0}};
  for (const auto& c : cases) {
    Field f;
    auto* tape = new Tape({0, 0, 4, 4});
    Actuator actuator(tape);
    GamePlayerBase base(motion_test::Outline({0, 0, 8, 8}), 1, EnemyFactory());
    base.AddObserver(actuator);
    for (int wave = 0; wave < 2; ++wave) {
      Tick(base);
      ASSERT_EQ(Standing(f.field).size(), 1u);
      EndPerformer(*Standing(f.field)[0], c.endCode);
    }
    EXPECT_EQ(tape->played.size(), 2 * c.grabs) << "end code " << Code(c.endCode);
    for (const auto& name : tape->played) EXPECT_EQ(name, "Grab");
  }
}

// A star may go with the target it sits on while its spawner lives on, and a
// spawner may go first: neither is told of the other afterwards.
TEST(Actuator, ObserversAndTheirSpawnerForgetEachOtherWhoeverGoesFirst) {
  // The order of the locals matters: staying is declared before base and so would be destroyed
  // after it in any case, which is the direction the last line forces early.
  Field f;
  auto* kept = new Tape({0, 0, 4, 4});
  Actuator staying(kept);
  auto base = std::make_unique<GamePlayerBase>(motion_test::Outline({0, 0, 8, 8}), 1, EnemyFactory());
  auto* leaving = new Actuator(new Tape({0, 0, 4, 4}));
  base->AddObserver(*leaving);
  base->AddObserver(staying);
  // Added a second time, with staying in between, so that its destructor has to take out both
  // entries. One left behind would be called through a dangling reference at the end below.
  base->AddObserver(*leaving);
  delete leaving;
  Tick(*base);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  EndPerformer(*Standing(f.field)[0], MessageCode::EndYourLife);
  EXPECT_EQ(kept->played, std::vector<std::string>{"Grab"});
  // Now the spawner goes first. The destructor of staying runs later, at the end of the test, and
  // must not try to detach from the deleted base.
  base.reset();
}

// All four enemies come with the first packet, and the five further ticks bring none although the
// period is 1: the countdown does not start a new wave while the old one is alive.
TEST(GuerillaBase, IntervalZeroSpawnsTheWholeWaveInOneTick) {
  Field f;
  std::unique_ptr<GuerillaBase> base(Guerilla(1, 0, 4));
  Tick(*base);
  EXPECT_EQ(Standing(f.field).size(), 4u);
  EXPECT_EQ(base->PeekAlive(), 4);
  EXPECT_EQ(base->WaveSize(), 4);
  Tick(*base, 5);
  EXPECT_EQ(Standing(f.field).size(), 4u);
}

TEST(GuerillaBase, SpawnsAtTheIntervalAndComesBackAfterThePeriod) {
  Field f;
  std::unique_ptr<GuerillaBase> base(Guerilla(10, 3, 3));
  // Entry i is the count after tick i + 1, so the steps at indexes 9, 12 and 15 are ticks 10, 13
  // and 16.
  std::vector<size_t> counts;
  for (int t = 0; t < 16; ++t) {
    Tick(*base);
    counts.push_back(Standing(f.field).size());
  }
  // First at tick 10, then every 3 ticks.
  EXPECT_EQ(counts[8], 0u);
  EXPECT_EQ(counts[9], 1u);
  EXPECT_EQ(counts[11], 1u);
  EXPECT_EQ(counts[12], 2u);
  EXPECT_EQ(counts[15], 3u);
  for (Performer* p : Standing(f.field)) {
    EXPECT_FALSE(base->IsCleared());
    EndPerformer(*p, MessageCode::EndYourLife);
  }
  // The last end restarts the wave: the first of it comes a period later.
  EXPECT_FALSE(base->IsCleared());
  Tick(*base, 9);
  EXPECT_TRUE(Standing(f.field).empty());
  Tick(*base);
  EXPECT_EQ(Standing(f.field).size(), 1u);
}

// The factory's prototype is a bare outline instead of a Performer, so its copy fails the cast
// that the wave spawners make before they put an enemy on the field.
List* OutlineFactories() {
  auto* list = new List;
  list->Add(new GameObjectFactory({0, 0}, motion_test::Outline({0, 0, 3, 3})));
  return list;
}

// Both spawners have period 1 and interval 0, so a single tick reaches the failing cast. The copy
// must then stay off the field, and Clone must report its postcondition and hand back NILOBJECT.
TEST(Barracks, WaveSpawnersReportCopiesThatAreNoPerformersAndRefuseToClone) {
  const struct {
    const char* source;
    std::function<Barracks*()> make;
  } cases[] = {
      {"GUERILLA",
       [] {
         std::unique_ptr<List> list(OutlineFactories());
         return new GuerillaBase(motion_test::Outline({0, 0, 8, 8}), 1, 0, list.get());
       }},
      {"ROTATION",
       [] {
         std::unique_ptr<List> a(OutlineFactories());
         std::unique_ptr<List> b(OutlineFactories());
         return new RotationBase(motion_test::Outline({0, 0, 8, 8}), 1, 0, a.get(), b.get());
       }},
  };
  for (const auto& c : cases) {
    ReportCapture capture;
    Field f;
    std::unique_ptr<Barracks> base(c.make());
    Tick(*base);
    EXPECT_TRUE(Standing(f.field).empty()) << c.source;
    EXPECT_EQ(base->Clone(), NILOBJECT) << c.source;
    // The expected text stops after the source name, which leaves the line number in the report
    // free to change.
    const std::string file = std::string(", file ") + c.source;
    EXPECT_THAT(ReportCapture::Reports(),
                Contains(HasSubstr("Check failed: dynamic_cast<Performer*>(obj) != NULL" + file)));
    EXPECT_THAT(ReportCapture::Reports(), Contains(HasSubstr("Postcondition violated: false" + file)));
  }
}

// Wave 0 loses its middle enemy through EndActor, so it lights nothing although the other two are
// shot down. Waves 1 to 8 are shot down whole and play eight names. The names repeat after seven,
// so the eighth is "Zero" again and the next index is 1.
TEST(LitStar, LightsTheNextStarForEveryWaveShotDownWhole) {
  Field f;
  auto* tape = new Tape({0, 0, 4, 4});
  LitStar star(tape);
  std::unique_ptr<GuerillaBase> base(Guerilla(1, 0, 3));
  base->AddObserver(star);
  for (int wave = 0; wave < 9; ++wave) {
    Tick(*base);
    // The enemies are listed before the first one ends, since each end changes what Standing would
    // return.
    const std::vector<Performer*> enemies = Standing(f.field);
    ASSERT_EQ(enemies.size(), 3u) << "wave " << wave;
    // The first wave loses one enemy that simply leaves.
    for (size_t i = 0; i < enemies.size(); ++i)
      EndPerformer(*enemies[i], wave == 0 && i == 1 ? MessageCode::EndActor : MessageCode::EndYourLife);
  }
  const std::vector<std::string> stars = {"Zero", "One", "Two", "Three", "Four", "Five", "Star", "Zero"};
  EXPECT_EQ(tape->played, stars);
  EXPECT_EQ(star.PeekStarIndex(), 1);
}

// Interval 0 means something else here than for GuerillaBase: a packet brings one enemy, not the
// whole wave. The packet of 4 uses up the period and brings the first of list a, and the next
// packet brings the second at 100 + 5. The waves change places when the last enemy has gone, by
// either end code, and the new wave waits a full period.
TEST(RotationBase, AlternatesItsTwoWavesOneEnemyPerInterval) {
  Field f;
  std::unique_ptr<List> a(Factories(2, {5, 0}));
  std::unique_ptr<List> b(Factories(1));
  RotationBase base(motion_test::Outline({100, 100, 110, 110}), 4, 0, a.get(), b.get());
  EXPECT_EQ(base.WaveSize(), 2);
  Tick(base, 4);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  Tick(base);
  const std::vector<Performer*> first = Standing(f.field);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1]->PeekPosition(), (Point{105, 100}));
  EndPerformer(*first[0], MessageCode::EndYourLife);
  EXPECT_FALSE(base.IsOnSecondWave());
  EndPerformer(*first[1], MessageCode::EndYourLife);
  EXPECT_TRUE(base.IsOnSecondWave());
  EXPECT_EQ(base.WaveSize(), 1);
  Tick(base, 3);
  EXPECT_TRUE(Standing(f.field).empty());
  Tick(base);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  EndPerformer(*Standing(f.field)[0], MessageCode::EndActor);
  EXPECT_FALSE(base.IsOnSecondWave());
}

// Period 7, interval 2 and three enemies: the packets of 7, 2 and 2 bring one each, and 20 more
// ticks bring no fourth. The spawned count stays at 3 while the alive count falls, and goes back
// to 0 together with the countdown when the last has gone. The two orders finish with an EndActor
// and with a plain deletion, so both must be able to close the wave.
TEST(ArmyBase, SpawnsItsWaveAndWaitsForTheLastToGo) {
  // Which enemy goes, and how: shot down, gone at once, or deleted without
  // ending (no code), as clearing the field does.
  using Departures = std::vector<std::pair<size_t, std::optional<MessageCode>>>;
  constexpr MessageCode kShot = MessageCode::EndYourLife;
  constexpr MessageCode kGone = MessageCode::EndActor;
  for (const Departures& departures :
       {Departures{{1, kShot}, {0, kShot}, {2, kGone}}, Departures{{0, std::nullopt}, {2, kShot}, {1, std::nullopt}}}) {
    Field f;
    ArmyBase base(motion_test::Outline({0, 0, 8, 8}), 7, 2, 3, EnemyFactory());
    Tick(base, 7);
    Tick(base, 2);
    Tick(base, 2);
    EXPECT_EQ(base.PeekSpawned(), 3);
    Tick(base, 20);
    // Taken once, so that the indexes in departures keep naming the same enemies while others
    // leave.
    const std::vector<Performer*> army = Standing(f.field);
    ASSERT_EQ(army.size(), 3u);
    int32_t alive = 3;
    for (const auto& [index, code] : departures) {
      EXPECT_FALSE(base.IsCleared());
      EXPECT_EQ(base.PeekSpawned(), 3);
      if (!code) {
        f.field.Destroy(army[index]);
      } else {
        EndPerformer(*army[index], *code);
      }
      EXPECT_EQ(base.PeekAlive(), --alive);
    }
    EXPECT_TRUE(base.IsCleared());
    EXPECT_EQ(base.PeekSpawned(), 0);
    EXPECT_EQ(base.PeekCountdown(), 7);
  }
}

// Fifty ticks without a request must not count towards the period: after the request it still
// takes all 5 ticks, four without an enemy and one that brings it. The end is announced once, with
// the base as sender, and no second enemy follows without a new request.
TEST(WaitNotifyBase, WaitsFor1001AndAnnouncesTheEndWith1002) {
  Field f;
  WaitNotifyBase base(motion_test::Outline({0, 0, 8, 8}), 5, EnemyFactory());
  Tick(base, 50);
  EXPECT_TRUE(Standing(f.field).empty());
  NotifyPkt request(MessageCode::HalvesReturn, NilComponent());
  base.Handle(request);
  Tick(base, 4);
  EXPECT_TRUE(Standing(f.field).empty());
  Tick(base);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  EndPerformer(*Standing(f.field)[0], MessageCode::EndYourLife);
  EXPECT_TRUE(IsNil(base.PeekCurrent()));
  EXPECT_EQ(TakeNotices(f.glass), (Notices{{Code(MessageCode::HalfEnded), &base}}));
  Tick(base, 50);
  EXPECT_TRUE(Standing(f.field).empty());
}

// A half placed on the stage with its base counts as the one it waits on.
TEST(WaitNotifyBase, MadeWithItsFirstPerformerWaitsOnIt) {
  // The base never gets a request here. The end of the given performer alone must clear the
  // current one and send the notice, and the factory stays unused for the 50 ticks after it.
  Field f;
  Performer* first = Enemy();
  f.field.Add(first);
  WaitNotifyBase base(motion_test::Outline({0, 0, 8, 8}), 5, EnemyFactory(), *first);
  EXPECT_EQ(base.PeekCurrent(), first);
  EndPerformer(*first, MessageCode::EndYourLife);
  EXPECT_TRUE(IsNil(base.PeekCurrent()));
  EXPECT_EQ(TakeNotices(f.glass), (Notices{{Code(MessageCode::HalfEnded), &base}}));
  Tick(base, 50);
  EXPECT_TRUE(Standing(f.field).empty());
}

// Every spawner, ready to spawn on its next tick.
std::vector<std::pair<const char*, std::function<Barracks*()>>> Spawners() {
  // The table holds functions rather than spawners, so that each test can make a fresh one after
  // its own Field. The insides are Tapes because the pause test reads the ticks they received.
  // Period 1 and interval 0 make one packet enough for the first enemy.
  return {
      {"GamePlayerBase",
       [] {
         return new GamePlayerBase(new Tape({0, 0, 8, 8}), 1, EnemyFactory());
       }},
      {"MotionPublisher",
       [] {
         return new MotionPublisher(new Tape({0, 0, 8, 8}), 1, EnemyFactory());
       }},
      {"GuerillaBase",
       [] {
         std::unique_ptr<List> list(Factories(2));
         return new GuerillaBase(new Tape({0, 0, 8, 8}), 1, 0, list.get());
       }},
      {"RotationBase",
       [] {
         // Both waves have one enemy, so a test that compares wave sizes gets the same number
         // whichever wave is on.
         std::unique_ptr<List> a(Factories(1));
         std::unique_ptr<List> b(Factories(1));
         return new RotationBase(new Tape({0, 0, 8, 8}), 1, 0, a.get(), b.get());
       }},
      {"ArmyBase",
       [] {
         return new ArmyBase(new Tape({0, 0, 8, 8}), 1, 0, 2, EnemyFactory());
       }},
      {"WaitNotifyBase",
       [] {
         auto* base = new WaitNotifyBase(new Tape({0, 0, 8, 8}), 1, EnemyFactory());
         NotifyPkt request(MessageCode::HalvesReturn, NilComponent());
         // Asked in advance, since this spawner would otherwise ignore the ticks that make the
         // others spawn.
         base->Handle(request);
         return base;
       }},
  };
}

// The request after the stop is for WaitNotifyBase, which could otherwise pass just by waiting to
// be asked again. A stopped spawner must not be woken by it.
TEST(Barracks, EverySpawnerStopsForGoodOnNotify19) {
  for (const auto& [name, make] : Spawners()) {
    Field f;
    std::unique_ptr<Barracks> base(make());
    NotifyPkt stop(MessageCode::StageEnds, NilComponent());
    Deliver(*base, stop);
    Tick(*base, 5);
    NotifyPkt request(MessageCode::HalvesReturn, NilComponent());
    Deliver(*base, request);
    Tick(*base, 5);
    EXPECT_TRUE(Standing(f.field).empty()) << name;
  }
}

// The inside must get the packet of 3 unchanged, while the spawner's own countdown does not use
// it. The pause count is global and is put back to 0 before the last tick, which must then spawn
// at once.
TEST(Barracks, EverySpawnerWaitsWhileTheGameIsPausedButItsInsideRuns) {
  for (const auto& [name, make] : Spawners()) {
    Field f;
    std::unique_ptr<Barracks> base(make());
    auto& inside = dynamic_cast<Tape&>(*base->PeekInner());
    GameState::Current().pauseCount = 1;
    Tick(*base, 3);
    EXPECT_TRUE(Standing(f.field).empty()) << name;
    EXPECT_EQ(inside.ticks, std::vector<uint32_t>{3}) << name;
    GameState::Current().pauseCount = 0;
    Tick(*base);
    EXPECT_FALSE(Standing(f.field).empty()) << name;
  }
}

// A spawner can ride an enemy of its own, which may be shot away before its
// brood: their ends must not reach the spawner that went with it.
TEST(Barracks, EnemiesOutlivingTheirSpawnerEndWithoutReachingIt) {
  for (const auto& [name, make] : Spawners()) {
    Field f;
    // The spawner is the inside of the carrier, so it gets its ticks through the carrier and goes
    // with it.
    auto* carrier = new Performer(make(), 4);
    f.field.Add(carrier);
    Tick(*carrier);
    EndPerformer(*carrier, MessageCode::EndActor);
    const std::vector<Performer*> brood = Standing(f.field);
    ASSERT_FALSE(brood.empty()) << name;
    // The child count equals the brood, so the carrier has left the field, and its spawner with
    // it, before the enemies are ended.
    ASSERT_EQ(static_cast<size_t>(f.field.CountChildren()), brood.size()) << name;
    for (Performer* enemy : brood) EndPerformer(*enemy, MessageCode::EndYourLife);
    EXPECT_TRUE(Standing(f.field).empty()) << name;
    for (Performer* enemy : brood) EXPECT_EQ(enemy->PeekLife(), 5) << name;
  }
}

// Clearing the field deletes enemies without ending them: their spawner
// forgets them untold and spawns anew. An enemy deleted after its end (its
// "End" has run) was forgotten at its end already, whatever came since.
TEST(Barracks, EnemiesDeletedWithoutEndingAreForgottenAndEndedOnesOnlyOnce) {
  // Time for a whole wave, asked for where a spawner waits to be asked.
  const auto next = [](Barracks& base) {
    NotifyPkt request(MessageCode::HalvesReturn, NilComponent());
    Deliver(base, request);
    for (int i = 0; i < 3; ++i) Tick(base);
  };
  for (const auto& [name, make] : Spawners()) {
    Field f;
    std::unique_ptr<Barracks> base(make());
    next(*base);
    const size_t wave = Standing(f.field).size();
    ASSERT_GT(wave, 0u) << name;
    f.field.DestroyAll();
    // A spawner that carries its enemy along must not reach the deleted one.
    base->MoveBy({1, 1});
    next(*base);
    ASSERT_EQ(Standing(f.field).size(), wave) << name << ": spawns anew";

    // Kept because the ended enemies are destroyed further down, after their successors have come.
    // If that deletion lowered the count again, the spawner would take the new wave for gone and
    // add another to it.
    const std::vector<Performer*> ended = Standing(f.field);
    for (Performer* enemy : ended) EndPerformer(*enemy, MessageCode::EndYourLife);
    next(*base);
    EXPECT_EQ(Standing(f.field).size(), wave) << name;
    for (Performer* enemy : ended) f.field.Destroy(enemy);
    next(*base);
    EXPECT_EQ(Standing(f.field).size(), wave) << name << ": the new ones are still counted";
  }
}

// The enemy starts at 10 + 3 and 10 + 4, and the move by {5, -2} takes it to {18, 12}. MoveTo must
// keep the offset as well, which leaves it at {3, 4} once the base is at the origin.
TEST(MotionPublisher, CarriesItsEnemyAndEndsItWithItself) {
  Field f;
  MotionPublisher base(motion_test::Outline({10, 10, 20, 20}), 1, EnemyFactory({3, 4}));
  Tick(base);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  Performer& enemy = *Standing(f.field)[0];
  base.MoveBy({5, -2});
  EXPECT_EQ(enemy.PeekPosition(), (Point{18, 12}));
  base.MoveTo({0, 0});
  EXPECT_EQ(base.PeekPosition(), (Point{0, 0}));
  EXPECT_EQ(enemy.PeekPosition(), (Point{3, 4}));
  PlayPkt end(MessageCode::PlayNamed, "End");
  base.Handle(end);
  EXPECT_TRUE(enemy.HasEnded());
  EXPECT_EQ(enemy.PeekLife(), 5);
  // After its end the base takes neither timer nor notify packets, and takes play packets just
  // when its inside does.
  EXPECT_EQ(base.PeekMask() & (kTimerKind | kNotifyKind | kPlayKind), base.PeekInner()->PeekMask() & kPlayKind);
}

}  // namespace
