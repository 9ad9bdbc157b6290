/*
 * Exercises how performers, igniters and plain actors join a Playground, play their end and leave
 * it, driven by hand-made packets. Stage pairs a field with one log, into which the Recorders
 * write the play events they get; a Recorder's endTicks sets how long its end lasts. Tests send
 * notifies or timer packets, then compare the log, the child count and the registered count. An
 * ending actor leaves the register at once but stays a child until its countdown runs out.
 */
#include "kernel/actor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/report_capture.h"
#include "kernel/trackers.h"
#include "motion_fixture.h"

namespace {

using namespace motion_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Stage {
  // Declared before field so that it is destroyed after it, since the recorders on the field write
  // to this vector.
  std::vector<std::string> log;
  Playground field{{0, 0, 200, 200}};

  // A performer whose "End" takes endTicks.
  Performer* Add(const char* name, int32_t endTicks, Point at = {0, 0}) {
    auto* recorder = new Recorder(Outline({at.x, at.y, at.x + 10, at.y + 10}), name, log, kPlayKind);
    recorder->endTicks = endTicks;
    auto* performer = new Performer(recorder, kWall);
    field.Add(performer);
    return performer;
  }
  void Tick(uint32_t ticks) {
    TimerPkt timer(ticks);
    field.Handle(timer);
  }
  // Hands the packet straight to one component, not through the field. A component the packet
  // finishes off is gone from the field when this returns, so its pointer must not be used
  // afterwards.
  void Notify(GameComponent& to, PacketCode code, GameComponent* sender) {
    NotifyPkt packet(code, sender);
    field.BeginUpdate();
    Deliver(to, packet);
    field.EndUpdate();
  }
  int32_t Registered() const {
    int32_t n = 0;
    for (Playground::Cursor c(field, false); c.Current() != nullptr; c.Forward()) ++n;
    return n;
  }
};

TEST(Actor, StartsWhenAddedAndLivesOutItsEnd) {
  Stage stage;
  Performer* actor = stage.Add("a", 5);
  EXPECT_THAT(stage.log, ElementsAre("a: play Start"));
  EXPECT_EQ(stage.Registered(), 1);
  stage.Notify(*actor, MessageCode::EndYourLife, actor);
  EXPECT_THAT(stage.log, ElementsAre("a: play Start", "a: play End"));
  EXPECT_EQ(actor->PeekLife(), 5);
  EXPECT_EQ(actor->PeekCategory(), 0u);
  EXPECT_EQ(stage.Registered(), 0);
  // 5 ticks less 4 leave 1; the next packet of 3 overshoots zero and still removes the actor.
  stage.Tick(4);
  EXPECT_EQ(stage.field.CountChildren(), 1);
  EXPECT_EQ(actor->PeekLife(), 1);
  stage.Tick(3);
  EXPECT_EQ(stage.field.CountChildren(), 0);
}

TEST(Actor, NotifiesEndItOnlyWhenItSentThem) {
  struct Case {
    MessageCode code;
    bool fromItself;
    int32_t life;  // -1: still running
    bool gone;
  };
  const Case cases[] = {
      {MessageCode::EndActor, true, 0, true},      // at once
      {MessageCode::EndYourLife, true, 5, false},  // plays its end
      {MessageCode::EndYourLife, false, -1, false},
      {MessageCode::PutAt, true, -1, false},
  };
  for (const Case& c : cases) {
    Stage stage;
    Performer* other = stage.Add("b", 0, {50, 50});
    Performer* actor = stage.Add("a", 5);
    stage.Notify(*actor, c.code, c.fromItself ? static_cast<GameComponent*>(actor) : other);
    // The other performer stays in every row, so 1 child means that the actor went. Its life is
    // read only where it remains, which leaves the 0 of the EndActor row uncompared.
    EXPECT_EQ(stage.field.CountChildren(), c.gone ? 1 : 2) << Code(c.code);
    if (!c.gone) {
      EXPECT_EQ(actor->PeekLife(), c.life) << Code(c.code);
    }
  }
}

TEST(Actor, AnEndActorNotifyCutsTheEndCountdownShort) {
  Stage stage;
  Performer* actor = stage.Add("a", 50);
  stage.Notify(*actor, MessageCode::EndYourLife, actor);
  stage.Tick(3);
  EXPECT_EQ(stage.field.CountChildren(), 1);
  stage.Notify(*actor, MessageCode::EndActor, actor);
  EXPECT_EQ(stage.field.CountChildren(), 0);
}

TEST(Actor, AnEndNobodyAnswersLeavesItOnTheField) {
  Stage stage;
  // An end of 0 ticks starts no countdown: life reads -1, as for a running actor, and HasEnded
  // tells the two apart.
  Performer* actor = stage.Add("a", 0);
  stage.Notify(*actor, MessageCode::EndYourLife, actor);
  stage.Tick(6);
  stage.Tick(6);
  EXPECT_EQ(stage.field.CountChildren(), 1);
  EXPECT_TRUE(actor->HasEnded());
  EXPECT_EQ(actor->PeekLife(), -1);
}

TEST(Performer, AStageEndsNotifyEndsEveryOtherPerformer) {
  Stage stage;
  Performer* sender = stage.Add("s", 0, {0, 0});
  Performer* first = stage.Add("x", 0, {20, 0});
  Performer* second = stage.Add("y", 0, {40, 0});
  NotifyPkt packet(MessageCode::StageEnds, sender);
  stage.field.Handle(packet);
  EXPECT_FALSE(sender->HasEnded());
  EXPECT_TRUE(first->HasEnded());
  EXPECT_TRUE(second->HasEnded());
  EXPECT_EQ(stage.Registered(), 1);
}

TEST(Performer, TellsItsDeathObserversInOrder) {
  struct Watcher : DeathObserver {
    Watcher(std::vector<std::string>& log, const char* name)
        : DeathObserver(new GameView(Rect{})), log(log), name(name) {}
    // The copy shares the log, as that member is a reference.
    Object* Clone() const override { return new Watcher(*this); }
    void PerformerEnded(Performer& performer) override {
      log.push_back(std::string(name) + " saw " + (performer.HasEnded() ? "an end" : "a life"));
    }
    std::vector<std::string>& log;
    const char* name;
  };
  Stage stage;
  Performer* performer = stage.Add("a", 0);
  Watcher one(stage.log, "one"), two(stage.log, "two");
  performer->AddDeathObserver(one);
  performer->AddDeathObserver(two);
  // Drops the start event; the exact match below then also shows that End(true) plays no "End" on
  // the recorder.
  stage.log.clear();
  performer->End(true);
  EXPECT_THAT(stage.log, ElementsAre("one saw an end", "two saw an end"));
}

TEST(Igniter, EndsAsSoonAsItStarts) {
  Stage stage;
  auto* recorder = new Recorder(Outline({0, 0, 5, 5}), "i", stage.log, kPlayKind);
  recorder->endTicks = 2;
  auto* igniter = new Igniter(recorder);
  stage.field.Add(igniter);
  // Adding the igniter plays the end straight away, with no "Start" before it.
  EXPECT_THAT(stage.log, ElementsAre("i: play End"));
  EXPECT_TRUE(igniter->HasEnded());
  stage.Tick(2);
  EXPECT_EQ(stage.field.CountChildren(), 0);
}

TEST(Actor, BelongsOnlyToThePlayFieldAsTheOutermostSkin) {
  ReportCapture capture;
  {
    // The inner block destroys both groups before the reports are read, so a report made during
    // teardown would break the exact match too.
    Playground field{{0, 0, 10, 10}};
    GameGroup elsewhere{{0, 0, 10, 10}};
    elsewhere.Add(new Actor(Outline({0, 0, 5, 5})));
    // The field is the right owner here, but the Weapon around the actor is the outermost skin.
    field.Add(new Weapon(new Actor(Outline({0, 0, 5, 5})), 1));
  }
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(HasSubstr("Check failed: owner == _playground, file ACTOR"),
                                                    HasSubstr("Check failed: this == PeekUtmostSkin(), file ACTOR")));
}

}  // namespace
