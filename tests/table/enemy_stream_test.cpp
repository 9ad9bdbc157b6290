/*
 * Takes spawners, wave observers and boss parts through a stream and checks that what comes back
 * matches and still works. Written turns an object into bytes and ReadBack builds a new object
 * from them, so writing the copy again and comparing bytes also covers state that has no accessor.
 * The later tests tick a copy, end the performer it spawned and watch who hears of it. Each test
 * opens a Field first, which gives spawned performers a playground and posted packets a stage, and
 * outlives the objects made after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "enemy_fixture.h"
#include "foundation/object_stream.h"
#include "foundation/stream_bytes.h"
#include "table/army_base.h"
#include "table/beholder.h"
#include "table/boss_controller.h"
#include "table/boss_temp.h"
#include "table/chrono_gear_box.h"
#include "table/game_player_base.h"
#include "table/guerilla_base.h"
#include "table/rotation_base.h"
#include "table/wait_notify_base.h"
#include "table/wave_observers.h"

namespace {

using namespace enemy_test;

GameComponent* Box() { return motion_test::Outline({3, 4, 13, 14}); }

// Stream test classes are not registered: the enemies stand on plain outlines.
GameObjectFactory PlainFactory() {
  // The offset is added to the spawner's own position: a spawner on Box at (3, 4) puts its
  // performer at (3 + 7, 4 - 3) = (10, 1).
  return GameObjectFactory({7, -3}, new Performer(motion_test::Outline({0, 0, 6, 6}), 4));
}

List* PlainFactories(int32_t count) {
  // The caller owns the list and frees it. In the cases below it dies as soon as the spawner is
  // built, so a spawner must not hold on to the pointer it was given.
  auto* list = new List;
  for (int32_t i = 0; i < count; ++i) list->Add(new GameObjectFactory(PlainFactory()));
  return list;
}

TEST(EnemyStream, EveryClassReadsBackWhatItWrote) {
  Field f;
  // Numbers within a case differ, such as 44, 5 and 6 for ArmyBase, and so do the two list sizes
  // of RotationBase. If two fields were read in swapped order, the second writing would then give
  // other bytes.
  const std::pair<const char*, std::function<Object*()>> cases[] = {
      {"GamePlayerBase", [] { return new GamePlayerBase(Box(), 40, PlainFactory()); }},
      {"MotionPublisher", [] { return new MotionPublisher(Box(), 41, PlainFactory()); }},
      {"GuerillaBase",
       [] {
         std::unique_ptr<List> list(PlainFactories(2));
         return new GuerillaBase(Box(), 42, 3, list.get());
       }},
      {"RotationBase",
       [] {
         std::unique_ptr<List> a(PlainFactories(2));
         std::unique_ptr<List> b(PlainFactories(1));
         return new RotationBase(Box(), 43, 4, a.get(), b.get());
       }},
      {"ArmyBase", [] { return new ArmyBase(Box(), 44, 5, 6, PlainFactory()); }},
      {"WaitNotifyBase", [] { return new WaitNotifyBase(Box(), 45, PlainFactory()); }},
      {"LitStar", [] { return new LitStar(Box()); }},
      {"Actuator", [] { return new Actuator(Box()); }},
      {"ChronoGearBox", [] { return new ChronoGearBox(Box()); }},
      {"BossTemp", [] { return new BossTemp(Box(), 8, 12, "Vanish", "Appear"); }},
      {"BossController", [] { return new BossController(Box()); }},
      {"Beholder", [] { return new Beholder(Box(), NilComponent()); }},
  };
  for (const auto& [name, make] : cases) {
    std::unique_ptr<Object> original(make());
    EXPECT_STREQ(original->NameOf(), name);
    const std::string bytes = Written(*original);
    std::unique_ptr<Object> copy = ReadBack(bytes);
    ASSERT_NE(copy.get(), NILOBJECT) << name;
    EXPECT_STREQ(copy->NameOf(), name);
    EXPECT_EQ(Written(*copy), bytes) << name;
    // Equal bytes say nothing of a field that is neither written nor read, so the rect and mask
    // are compared on the live objects too.
    auto& component = dynamic_cast<GameComponent&>(*copy);
    EXPECT_EQ(component.PeekRect(), (Rect{3, 4, 13, 14})) << name;
    EXPECT_EQ(component.PeekMask(), dynamic_cast<GameComponent&>(*original).PeekMask()) << name;
  }
}

TEST(EnemyStream, SpawnersReadBackTheirTimesAndFactories) {
  Field f;
  std::unique_ptr<List> a(PlainFactories(2));
  std::unique_ptr<List> b(PlainFactories(1));
  RotationBase original(Box(), 9, 0, a.get(), b.get());
  std::unique_ptr<Object> object = ReadBack(Written(original));
  auto* copy = dynamic_cast<RotationBase*>(object.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PeekCountdown(), 9);
  EXPECT_EQ(copy->WaveSize(), 2);
  // One packet of 9 ticks uses up the whole countdown. The copy was never added to the field, yet
  // its performer must stand there.
  Tick(*copy, 9);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  EXPECT_EQ(Standing(f.field)[0]->PeekPosition(), (Point{10, 1}));
}

// The star is reached in three ways: as a child of the group, as the spawner's observer and
// through the Beholder. Reading must keep these links inside the copied group.
TEST(EnemyStream, ReferencesToObserversAndTargetsStayShared) {
  Field f;
  GameGroup group{{0, 0, 100, 100}};
  auto* star = new LitStar(Box());
  auto* base = new GamePlayerBase(Box(), 1, PlainFactory());
  base->AddObserver(*star);
  group.Add(star);
  group.Add(base);
  group.Add(new Beholder(Box(), star));
  std::unique_ptr<Object> object = ReadBack(Written(group));
  auto* copy = dynamic_cast<GameGroup*>(object.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->CountChildren(), 3);
  std::vector<GameComponent*> children;
  // The indexes below rely on the children coming out in the order they were added: star, spawner,
  // beholder.
  for (GameComponent* c = copy->Front(); !IsNil(c); c = copy->After(*c)) children.push_back(c);
  auto* readStar = dynamic_cast<LitStar*>(children[0]);
  auto* readBase = dynamic_cast<GamePlayerBase*>(children[1]);
  ASSERT_NE(readStar, nullptr);
  ASSERT_NE(readBase, nullptr);
  EXPECT_EQ(Written(*copy), Written(group));
  // The spawner tells the star that was read with it.
  Tick(*readBase);
  ASSERT_EQ(Standing(f.field).size(), 1u);
  EndPerformer(*Standing(f.field)[0], MessageCode::EndYourLife);
  EXPECT_EQ(readStar->PeekStarIndex(), 1);
  // The first star stays at 0, which shows that the copied spawner does not report back to the
  // original group.
  EXPECT_EQ(star->PeekStarIndex(), 0);
}

TEST(EnemyStream, AWaitingSpawnerReadWithItsPerformerHearsOfItsEnd) {
  Field f;
  WaitNotifyBase original(Box(), 5, PlainFactory());
  NotifyPkt request(MessageCode::HalvesReturn, NilComponent());
  original.Handle(request);
  Tick(original, 5);
  ASSERT_FALSE(IsNil(original.PeekCurrent()));
  std::unique_ptr<Object> object = ReadBack(Written(original));
  auto* copy = dynamic_cast<WaitNotifyBase*>(object.get());
  ASSERT_NE(copy, nullptr);
  auto* performer = dynamic_cast<Performer*>(copy->PeekCurrent());
  ASSERT_NE(performer, nullptr);
  EXPECT_EQ(copy->PeekCountdown(), 0);
  // The performer read with the spawner stands on no field yet; it has to be added before EndActor
  // can take it off one.
  f.field.Add(performer);
  EndPerformer(*performer, MessageCode::EndActor);
  EXPECT_TRUE(IsNil(copy->PeekCurrent()));
  // The original spawner still has its own performer, so a single packet, sent by the copy, shows
  // that only the copy reacted.
  ASSERT_EQ(f.glass.QueuedPackets(), 1);
  const std::unique_ptr<MsgPkt> posted = f.glass.NextPacket();
  auto* notify = dynamic_cast<NotifyPkt*>(posted.get());
  ASSERT_NE(notify, nullptr);
  EXPECT_EQ(notify->event.code, Code(MessageCode::HalfEnded));
  EXPECT_EQ(notify->event.sender, copy);
}

}  // namespace
