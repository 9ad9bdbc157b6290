/*
 * Runs tracker commands one at a time by calling Execute on a tracker and checks the effect on
 * whatever the command acts on: the play field, the message queue, other components, the tracker's
 * own state or the score card. The tracker often stands outside the stage, since several commands
 * find their target without going through its parent. A test that makes a tracker with NewTracker
 * and adds it to no group deletes it itself.
 */
#include "kernel/tracker_commands.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "animation_builder.h"
#include "kernel/game_decorator.h"
#include "kernel/looking_glass.h"
#include "kernel/on_tracker.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"
#include "platform/machine.h"

namespace {

using animation_builder::NewDictionary;

// Remembers the notifications that reach it.
class NotifyRecorder : public GameDecorator {
 public:
  explicit NotifyRecorder(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kNotifyKind); }
  void OnNotify(NotifyEvent* event) override { seen.push_back({event->code, event->sender}); }
  Object* Clone() const override { return new NotifyRecorder(*this); }
  std::vector<std::pair<int32_t, GameComponent*>> seen;
};

// A stage with a play field twice as tall as the window.
class CommandTest : public ::testing::Test {
 protected:
  CommandTest() {
    glass_.SetState(GameComponent::Displayed, true);
    glass_.Add(field_);
  }

  static OnTracker* NewTracker(const Rect& rect) { return new OnTracker(new GameView(rect), NewDictionary()); }

  platform::Machine machine_;
  LookingGlass glass_{Rect{0, 0, 320, 240}};
  Playground* field_ = new Playground(Rect{0, 0, 320, 480});
};

// The tracker is 30 x 20 at (100, 50), the prototype 10 x 10 and the offset (3, 4). Centred, x is
// 100 + (30 - 10) / 2 + 3 = 113 and y is 50 + (20 - 10) / 2 + 4 = 59; otherwise the offset is
// added to the tracker's corner, giving (103, 54).
TEST_F(CommandTest, SpawnPlacesACopyOfThePrototypeAtTheTracker) {
  struct Case {
    int32_t centred;
    Point expected;
  };
  OnTracker tracker(new GameView(Rect{100, 50, 130, 70}), NewDictionary());
  const GameObjectFactory factory({3, 4}, new GameView(Rect{0, 0, 10, 10}));
  for (const Case& test : {Case{1, {113, 59}}, Case{0, {103, 54}}}) {
    SpawnType spawn(test.centred, factory);
    const int32_t before = field_->CountChildren();
    spawn.Execute(tracker);
    ASSERT_EQ(field_->CountChildren(), before + 1);
    // A new child goes to the end of the list, so the copy is the last one.
    GameComponent* copy = field_->Back();
    EXPECT_NE(copy, factory.PeekPrototype().Get());
    EXPECT_EQ(copy->PeekRect(), (Rect{test.expected.x, test.expected.y, test.expected.x + 10, test.expected.y + 10}));
    field_->Destroy(copy);
  }
}

TEST_F(CommandTest, CopiedSpawnsShareThePrototype) {
  const GameObjectFactory factory({0, 0}, new GameView(Rect{0, 0, 1, 1}));
  SpawnType spawn(0, factory);
  Object* copy = spawn.Clone();
  // One reference each for the factory, the spawn command and its copy; cloning the command does
  // not clone the view.
  EXPECT_EQ(factory.PeekPrototype().Count(), 3u);
  delete copy;
  EXPECT_EQ(factory.PeekPrototype().Count(), 2u);
}

TEST_F(CommandTest, ScrollMovesThePlayFieldAndWaits) {
  OnTracker* tracker = NewTracker({0, 0, 4, 4});
  ScrollType(3, {0, 10}).Execute(*tracker);
  EXPECT_EQ(field_->PeekScroll(), (Point{0, 10}));
  EXPECT_EQ(tracker->Machine().wait, 3);
  ScrollType(2, {0, 1000}).Execute(*tracker);  // the field ends 240 above the window
  EXPECT_EQ(field_->PeekScroll(), (Point{0, 240}));
  // The waits add up, 3 + 2, and the second counts in full although its scroll was cut short.
  EXPECT_EQ(tracker->Machine().wait, 5);
  delete tracker;
}

TEST_F(CommandTest, NotifyReachesTheTrackersOwnChainOrTheWholeStage) {
  auto* self = new NotifyRecorder(NewTracker({0, 0, 4, 4}));
  auto* other = new NotifyRecorder(new GameView(Rect{10, 0, 14, 4}));
  glass_.Add(self);
  glass_.Add(other);
  // The cast relies on the recorder wrapping the tracker directly, with no other skin between
  // them.
  auto& tracker = static_cast<OnTracker&>(*self->PeekInner());
  ASSERT_EQ(tracker.PeekUtmostSkin(), self);

  EvNotifyType(MessageCode::HalvesReturn, 0).Execute(tracker);
  EXPECT_EQ(self->seen, (std::vector<std::pair<int32_t, GameComponent*>>{{Code(MessageCode::HalvesReturn), self}}));
  EXPECT_TRUE(other->seen.empty());

  // With 1 the sender's own chain is told as well as the other component. The sender given is the
  // outermost skin, not the bare tracker.
  EvNotifyType(MessageCode::HalfEnded, 1).Execute(tracker);
  EXPECT_EQ(self->seen.back(), (std::pair<int32_t, GameComponent*>{Code(MessageCode::HalfEnded), self}));
  EXPECT_EQ(other->seen, (std::vector<std::pair<int32_t, GameComponent*>>{{Code(MessageCode::HalfEnded), self}}));
}

TEST_F(CommandTest, PostQueuesACommandForTheStage) {
  OnTracker* tracker = NewTracker({0, 0, 4, 4});
  EvPostCommandType(MessageCode::EndStage, Code(StageIndex::Quit)).Execute(*tracker);
  ASSERT_EQ(glass_.QueuedPackets(), 1);
  // Taking the packet out of the queue makes the test its owner, so the command is inspected here
  // and not carried out.
  const std::unique_ptr<MsgPkt> packet = glass_.NextPacket();
  auto* command = dynamic_cast<CommandPkt*>(packet.get());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->event.command, Code(MessageCode::EndStage));
  EXPECT_EQ(command->event.value, Code(StageIndex::Quit));
  delete tracker;
}

TEST_F(CommandTest, VisibilityAndDepthChangeInPlace) {
  OnTracker* tracker = NewTracker({0, 0, 4, 4});
  auto* other = new GameView(Rect{10, 0, 14, 4});
  field_->Add(tracker);
  field_->Add(other);
  ASSERT_EQ(field_->Front(), tracker);

  HideType().Execute(*tracker);
  EXPECT_FALSE(tracker->TestState(GameComponent::Shown));
  EXPECT_FALSE(tracker->TestState(GameComponent::Displayed));
  ShowType().Execute(*tracker);
  EXPECT_TRUE(tracker->TestState(GameComponent::Shown | GameComponent::Displayed));

  // Setting the depth stores the number but leaves the child list as it is; Sort then moves the
  // tracker, at 5, behind the other view.
  ZOrderType(5).Execute(*tracker);
  int32_t x, y, z;
  tracker->PeekLocation(x, y, z);
  EXPECT_EQ(z, 5);
  EXPECT_EQ(field_->Front(), tracker);  // counts from the next sort
  field_->Sort();
  EXPECT_EQ(field_->Front(), other);
}

TEST_F(CommandTest, BonusMultiplierGoesToTheScoreCard) {
  OnTracker* tracker = NewTracker({0, 0, 4, 4});
  AddBMType(2).Execute(*tracker);  // no card yet: nothing to add to
  ScoreCard card;
  // Taken from the new card, so the test does not depend on its starting value; the two commands
  // that follow must add 2 + 3.
  const int32_t before = card.BM();
  AddBMType(2).Execute(*tracker);
  AddBMType(3).Execute(*tracker);
  EXPECT_EQ(card.BM(), before + 5);
  delete tracker;
}

}  // namespace
