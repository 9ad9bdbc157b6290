/*
 * Tests the parts of a boss fight one at a time: a gear box that scales time, a controller that
 * speeds up and splits the boss, a wrapper that shows and hides it, and an eye that follows a
 * target. A Tape stands innermost and records the ticks and scripts that reach it, so the tests
 * can see what each wrapper passes on. Time moves only through explicit Tick calls, which makes
 * the tick on which something happens part of what is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "table/beholder.h"
#include "table/boss_controller.h"
#include "table/boss_temp.h"
#include "table/chrono_gear_box.h"

namespace {

using namespace enemy_test;

void SetRatio(GameComponent& component, double ratio) {
  CommandPkt command(MessageCode::SetTimeRatio, ratio);
  component.Handle(command);
}

TEST(ChronoGearBox, PassesScaledTicksOnceAWholeTickHasGathered) {
  auto* inside = new Tape({0, 0, 4, 4});
  ChronoGearBox box(inside);
  std::vector<int> reached;
  // Fractions are carried over. Four ticks make 1.32, so one passes and 0.32 stays; three more
  // make 1.31, and another three 1.30, which gives ticks 4, 7 and 10.
  SetRatio(box, 0.33);
  for (int t = 1; t <= 10; ++t) {
    const size_t before = inside->ticks.size();
    Tick(box);
    if (inside->ticks.size() != before) reached.push_back(t);
  }
  EXPECT_EQ(reached, (std::vector<int>{4, 7, 10}));
  EXPECT_EQ(inside->ticks, (std::vector<uint32_t>{1, 1, 1}));
  // Two ticks at 2.5 are passed on as 2 and then 3, because the fraction left by the first counts
  // towards the second.
  SetRatio(box, 2.5);
  Tick(box);
  Tick(box);
  EXPECT_EQ(inside->ticks, (std::vector<uint32_t>{1, 1, 1, 2, 3}));
  SetRatio(box, 1.0);
  Tick(box, 4);
  EXPECT_EQ(inside->ticks.back(), 4u);
}

TEST(ChronoGearBox, AnswersScriptLengthsInOutsideTicks) {
  const struct {
    double ratio;
    int32_t answer;
  } cases[] = {{0.5, 20}, {1.0, 10}, {2.0, 5}, {0.0, 10}};
  for (const auto& c : cases) {
    ChronoGearBox box(new Tape({0, 0, 4, 4}, {{"Run", 10}}));
    SetRatio(box, c.ratio);
    PlayPkt play(MessageCode::PlayNamed, "Run");
    box.Handle(play);
    EXPECT_EQ(play.event.answer, c.answer) << "ratio " << c.ratio;
  }
}

TEST(BossController, RunsTheSpeedStepsThenSplitsAndBringsTheHalvesBack) {
  Field f;
  auto* tape = new Tape({0, 0, 30, 30}, {{"Split", 6}});
  auto* box = new ChronoGearBox(tape);
  BossController boss(box);
  NotifyPkt ended(MessageCode::HalfEnded, NilComponent());
  // One ended half is not enough, however long the controller then waits; the second notification
  // starts the run.
  boss.Handle(ended);
  Tick(boss, 10);
  EXPECT_FALSE(boss.IsRunning());
  boss.Handle(ended);
  ASSERT_TRUE(boss.IsRunning());

  std::vector<double> speeds;
  std::vector<int> changedAt;
  int tick = 0;
  // The limit on ticks makes a controller that never stops fail the test instead of hanging it.
  while (boss.IsRunning() && tick < 2000) {
    ++tick;
    const double before = box->PeekRatio();
    Tick(boss);
    // The first tick is recorded even when it leaves the ratio unchanged, so the list starts with
    // the speed in force at the beginning of the run.
    if (box->PeekRatio() != before || speeds.empty()) {
      speeds.push_back(box->PeekRatio());
      changedAt.push_back(tick);
    }
  }
  EXPECT_EQ(speeds, (std::vector<double>{1.8, 2.9, 1.8, 1.0, 0.66, 0.33, 1.0}));
  // The gap before the second entry and the one before the last are left out; those between are
  // checked to be a full step long.
  for (size_t i = 2; i + 1 < changedAt.size(); ++i) {
    EXPECT_EQ(changedAt[i] - changedAt[i - 1], BossController::kStepTicks) << "step " << i;
  }
  EXPECT_EQ(tape->played, (std::vector<std::string>{"15:", "Split", "Start"}));
  // "Start" comes the length of "Split" after the split.
  EXPECT_EQ(tick - changedAt.back(), 6);
  EXPECT_EQ(TakeNotices(f.glass), (Notices{{Code(MessageCode::HalvesReturn), &boss}}));
}

TEST(BossTemp, ShowsAndHidesOnItsScriptsForAtLeastTheirTimes) {
  const struct {
    const char* script;
    int32_t inner;
    bool shownBefore;
    int32_t answer;
    bool shown;
  } cases[] = {
      {"Appear", 0, false, 12, true}, {"Appear", 30, false, 30, true}, {"Vanish", 2, true, 8, false},
      {"Other", 3, true, 3, true},    {"Other", 3, false, 3, false},
  };
  for (const auto& c : cases) {
    auto* tape = new Tape({0, 0, 4, 4}, {{c.script, c.inner}});
    tape->SetState(GameComponent::Shown, c.shownBefore);
    // The cases show 8 as the least time for "Vanish" and 12 for "Appear". The larger of that and
    // the inner length is answered: "Appear" gives 12 for an inner 0 but 30 for an inner 30. Other
    // scripts keep their length and leave the shown state alone.
    BossTemp temp(tape, 8, 12, "Vanish", "Appear");
    PlayPkt play(MessageCode::PlayNamed, c.script);
    temp.Handle(play);
    EXPECT_EQ(play.event.answer, c.answer) << c.script;
    EXPECT_EQ(temp.TestState(GameComponent::Shown), c.shown) << c.script;
  }
}

TEST(Beholder, TurnsTowardItsTargetEveryTwentyTicks) {
  const struct {
    Rect target;
    int32_t facing;
    const char* script;
  } cases[] = {
      {{0, 0, 9, 5}, Beholder::Left, "MiddleToLeft"},
      {{31, 0, 40, 5}, Beholder::Right, "MiddleToRight"},
      {{5, 50, 15, 60}, Beholder::Middle, nullptr},
      {{29, 0, 40, 5}, Beholder::Middle, nullptr},
  };
  for (const auto& c : cases) {
    auto* target = motion_test::Outline(c.target);
    auto* eye = new Tape({10, 0, 30, 10});
    Beholder beholder(eye, target);
    // The first look comes on tick 30, and until then no script is played.
    Tick(beholder, 29);
    EXPECT_TRUE(eye->played.empty());
    Tick(beholder);
    EXPECT_EQ(beholder.PeekFacing(), c.facing);
    EXPECT_EQ(eye->played.size(), c.script != nullptr ? 1u : 0u);
    if (c.script != nullptr && !eye->played.empty()) {
      EXPECT_EQ(eye->played[0], c.script);
    }
    // The beholder does not own its target, so the test deletes it.
    delete target;
  }
}

TEST(Beholder, FollowsAMovingTargetAndLooksAheadAtItsEnd) {
  auto* target = motion_test::Outline({0, 0, 5, 5});
  auto* eye = new Tape({10, 0, 30, 10});
  Beholder beholder(eye, target);
  Tick(beholder, 30);
  target->MoveTo({50, 0});
  // After the first look the next comes 20 ticks later, so the move to the right goes unnoticed
  // for 19 ticks.
  Tick(beholder, 19);
  EXPECT_EQ(beholder.PeekFacing(), Beholder::Left);
  Tick(beholder);
  EXPECT_EQ(beholder.PeekFacing(), Beholder::Right);
  PlayPkt end(MessageCode::PlayNamed, "End");
  beholder.Handle(end);
  EXPECT_EQ(beholder.PeekFacing(), Beholder::Middle);
  // The target is back on the left, yet 100 ticks bring no further turn: once "End" has been
  // played the eye stops following.
  target->MoveTo({0, 0});
  Tick(beholder, 100);
  EXPECT_EQ(eye->played, (std::vector<std::string>{"MiddleToLeft", "LeftToRight", "End", "RightToMiddle"}));
  delete target;
}

// The eye watches a performer that may be removed before the eye: shot away
// at once, or cleared with the whole field. One still playing its "End" is
// followed until it is gone.
TEST(Beholder, StopsLookingWhenItsTargetIsGone) {
  const struct {
    const char* way;
    bool atInside;
    std::function<void(Field&, Performer&)> remove;
    bool gone;
  } cases[] = {
      {"shot away", false, [](Field&, Performer& target) { EndPerformer(target, MessageCode::EndActor); }, true},
      {"shot away, watched at its inside", true,
       [](Field&, Performer& target) { EndPerformer(target, MessageCode::EndActor); }, true},
      {"field cleared", false, [](Field& f, Performer&) { f.field.DestroyAll(); }, true},
      {"shot down, still ending", false,
       [](Field&, Performer& target) { EndPerformer(target, MessageCode::EndYourLife); }, false},
  };
  for (const auto& c : cases) {
    Field f;
    auto* target = new Performer(new Tape({0, 0, 5, 5}, {{"End", 50}}), 4);
    f.field.Add(target);
    auto* eye = new Tape({10, 0, 30, 10});
    Beholder beholder(eye, c.atInside ? target->PeekInner() : target);
    // In three of the cases the performer is destroyed here, so the target pointer must not be
    // used afterwards; the checks go through the field and the eye.
    c.remove(f, *target);
    ASSERT_EQ(f.field.CountChildren(), c.gone ? 0 : 1) << c.way;
    // Only the beholder gets ticks, so a target playing its 50-tick "End" stays in the field. It
    // stands to the left of the eye, which is why facing left shows that it is still followed and
    // facing the middle that it is not.
    Tick(beholder, 30);
    EXPECT_EQ(beholder.PeekFacing(), c.gone ? Beholder::Middle : Beholder::Left) << c.way;
    EXPECT_EQ(eye->played, c.gone ? std::vector<std::string>{} : std::vector<std::string>{"MiddleToLeft"}) << c.way;
  }
}

}  // namespace
