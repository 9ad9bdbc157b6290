/*
 * Runs scripts of tracker commands on an OnTracker, which wraps another component and moves it as
 * timer packets arrive. Scripts are stored by name in a shared dictionary, a play event picks one,
 * and each Tick lets it use up the ticks given. The tests then look at the position, the program
 * counter and the loop stack. The second fixture wraps an animation, to check how play events and
 * ticks pass between it and the script.
 */
#include "kernel/on_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_builder.h"
#include "foundation/report_capture.h"
#include "kernel/anime.h"
#include "kernel/game_group.h"
#include "kernel/packets.h"
#include "kernel/tracker_commands.h"

namespace {

using animation_builder::AddScript;
using animation_builder::AddSequence;
using animation_builder::Cel;
using animation_builder::HandOver;
using animation_builder::NewDictionary;
using animation_builder::Play;
using animation_builder::Tick;

class TrackerTest : public ::testing::Test {
 protected:
  ~TrackerTest() override { HandOver(scripts_, new OnTracker(new GameView(Rect{0, 0, 1, 1}), scripts_)); }

  // A tracker around a plain view at the origin.
  OnTracker Tracker() { return OnTracker(new GameView(Rect{0, 0, 1, 1}), scripts_); }

  RefCount<MapStringToObj> scripts_ = NewDictionary();
};

// Each packet is a number of elapsed ticks and has its own entry in positions. idleAtEnd says
// whether the tracker has no script left after the last one.
struct RunCase {
  std::vector<uint32_t> packets;
  std::vector<Point> positions;  // after each packet
  bool idleAtEnd;
};

void RunScript(OnTracker& tracker, const RunCase& test, const char* script = "Go") {
  Play(tracker, MessageCode::PlayNamed, script);
  std::vector<Point> positions;
  for (uint32_t ticks : test.packets) {
    Tick(tracker, ticks);
    positions.push_back(tracker.PeekPosition());
  }
  EXPECT_EQ(positions, test.positions);
  EXPECT_EQ(tracker.PeekScript() == NILOBJECT, test.idleAtEnd);
}

TEST_F(TrackerTest, OverdueTicksAreCarriedIntoTheNextWaits) {
  AddScript(*scripts_, "Go",
            {new MoveType(2, {1, 0}), new MoveType(2, {1, 0}), new MoveType(2, {1, 0}), new MoveType(2, {1, 0})});
  // A command acts first and waits afterwards, so the moves fall on ticks 1, 3, 5 and 7 and the
  // script ends on tick 9. Packets of 6 and 1 therefore show three moves, then the fourth at tick
  // 7.
  const std::vector<RunCase> cases = {
      {{6, 1}, {{3, 0}, {4, 0}}, false},
      {{1, 1, 1}, {{1, 0}, {1, 0}, {2, 0}}, false},
      {{3}, {{2, 0}}, false},
      {{8, 1}, {{4, 0}, {4, 0}}, true},
  };
  for (const RunCase& test : cases) {
    OnTracker tracker = Tracker();
    RunScript(tracker, test);
  }
}

TEST_F(TrackerTest, CountedLoopRunsItsBodyCountTimes) {
  // The argument of RepeatType is the index of the command to go back to, here the move at 1.
  AddScript(*scripts_, "Go", {new DoType(3), new MoveType(1, {2, 0}), new RepeatType(1)});
  OnTracker tracker = Tracker();
  Play(tracker, MessageCode::PlayNamed, "Go");
  tracker.Machine().loopCount = 9;  // as if inside an enclosing loop
  std::vector<int32_t> xs;
  std::vector<int32_t> depths;
  for (int i = 0; i < 4; ++i) {
    Tick(tracker, 1);
    xs.push_back(tracker.PeekPosition().x);
    depths.push_back(tracker.Machine().Depth());
  }
  // The last repeat runs on the fourth tick, after the wait of the third move, which is why the
  // depth is still 1 when x first reaches 6.
  EXPECT_EQ(xs, (std::vector<int32_t>{2, 4, 6, 6}));
  EXPECT_EQ(depths, (std::vector<int32_t>{1, 1, 1, 0}));
  // The final repeat restored the count the do saved.
  EXPECT_EQ(tracker.Machine().loopCount, 9);
  EXPECT_EQ(tracker.PeekScript(), NILOBJECT);
}

TEST_F(TrackerTest, NestedLoopsRestoreTheEnclosingCount) {
  // do 2 { do 3 { move x } move y }
  AddScript(*scripts_, "Go",
            {new DoType(2), new DoType(3), new MoveType(1, {1, 0}), new RepeatType(2), new MoveType(0, {0, 10}),
             new RepeatType(1)});
  // On tick 4 the y move has no wait, so the outer loop starts its next round at once and gives
  // (4, 10). The last y move needs a seventh tick, because it comes after the wait of the sixth x
  // move.
  const std::vector<RunCase> cases = {
      {{100}, {{6, 20}}, true},
      {{4, 3}, {{4, 10}, {6, 20}}, true},
      {{1, 1, 1, 1, 1, 1, 1}, {{1, 0}, {2, 0}, {3, 0}, {4, 10}, {5, 10}, {6, 10}, {6, 20}}, true},
      {{1, 1, 1, 1, 1, 1}, {{1, 0}, {2, 0}, {3, 0}, {4, 10}, {5, 10}, {6, 10}}, false},
  };
  for (const RunCase& test : cases) {
    OnTracker tracker = Tracker();
    RunScript(tracker, test);
  }
}

TEST_F(TrackerTest, JumpsOutsideTheScriptEndItAndARepeatWithoutDoEndsItsLoop) {
  // The script has indexes 0 to 2, so 3 is just past its end. Each target gets its own script name
  // because the dictionary is shared.
  for (int32_t target : {3, 100, -1}) {
    const std::string name = "Jump" + std::to_string(target);
    AddScript(*scripts_, name.c_str(), {new JumpType(target), new MoveType(1, {1, 0}), new MoveType(1, {1, 0})});
    OnTracker tracker = Tracker();
    RunScript(tracker, {{5}, {{0, 0}}, true}, name.c_str());
  }
  // With no do before it, the repeat finds a count of 0 and goes on to the wait, so the move runs
  // once.
  AddScript(*scripts_, "Go", {new MoveType(0, {1, 0}), new RepeatType(0), new WaitType(1)});
  OnTracker tracker = Tracker();
  RunScript(tracker, {{1}, {{1, 0}}, false});
  EXPECT_EQ(tracker.Machine().loopCount, 0);
}

TEST_F(TrackerTest, AScriptThatNeverWaitsIsReportedAndStopped) {
  ReportCapture capture;
  AddScript(*scripts_, "Go", {new MoveType(0, {0, 0}), new JumpType(0)});
  OnTracker tracker = Tracker();
  RunScript(tracker, {{1}, {{0, 0}}, true});
  ASSERT_EQ(ReportCapture::Reports().size(), 1u);
  EXPECT_EQ(ReportCapture::Reports()[0].rfind("Check failed: script waits in every loop, file ONTRACKR", 0), 0u);
}

TEST_F(TrackerTest, PlayEventsRestartSwitchOrStopTheScript) {
  AddScript(*scripts_, "Go", {new DoType(5), new MoveType(1, {1, 0}), new RepeatType(1)});
  AddScript(*scripts_, "Up", {new MoveType(1, {0, 1})});
  OnTracker tracker = Tracker();
  Play(tracker, MessageCode::PlayNamed, "Go");
  Tick(tracker, 2);
  EXPECT_EQ(tracker.Machine().Depth(), 1);
  EXPECT_EQ(Play(tracker, MessageCode::FinishLoop, "Up", 7), 7);  // other events change nothing
  EXPECT_EQ(tracker.Machine().pc, 2);
  EXPECT_EQ(Play(tracker, MessageCode::PlayNamed, "Up", 7), 7);  // the answer is never touched
  EXPECT_EQ(tracker.Machine().Depth(), 0);
  // The switch takes effect with the event itself, before a tick: the loop is discarded and the
  // new script stands at its first command. The position is kept.
  EXPECT_EQ(tracker.Machine().pc, 0);
  Tick(tracker, 1);
  EXPECT_EQ(tracker.PeekPosition(), (Point{2, 1}));
  Play(tracker, MessageCode::PlayNamed, "Go");
  // An unknown name stops the script just started, so five more ticks move nothing.
  Play(tracker, MessageCode::PlayNamed, "Missing");
  Tick(tracker, 5);
  EXPECT_EQ(tracker.PeekScript(), NILOBJECT);
  EXPECT_EQ(tracker.PeekPosition(), (Point{2, 1}));
}

// A tracker wrapped around an animation whose "Spin" lasts 3 + 3 + 4 ticks.
class AnimatedTrackerTest : public TrackerTest {
 protected:
  AnimatedTrackerTest() {
    AddSequence(*sequences_, "Spin", 10, {{Cel({0, 0}, 2, 2), 3}, {Cel({0, 0}, 3, 3), 3}, {Cel({0, 0}, 4, 4), 4}});
    AddSequence(*sequences_, "Start", 25, {{Cel({0, 0}, 5, 5), 25}});
    anime_ = new Anime(Rect{0, 0, 1, 1}, sequences_);
    sequences_ = RefCount<MapStringToObj>();
  }

  RefCount<MapStringToObj> sequences_ = NewDictionary();
  // Each test has to dispose of it: one passes it to a tracker, the other clones it and deletes it
  // at the end.
  Anime* anime_;
};

TEST_F(AnimatedTrackerTest, PlayReachesTheAnimationFirstThenTheScript) {
  AddScript(*scripts_, "Start", {new DoPlayType("Spin", 0), new WaitType(1)});
  OnTracker tracker(anime_, scripts_);
  EXPECT_EQ(Play(tracker, MessageCode::PlayNamed, "Start"), 25);
  EXPECT_EQ(anime_->PeekRemaining(), 25);
  Tick(tracker, 1);  // the animation steps first, then the script plays "Spin" on it
  // In the other order the animation would already have used up one of the first 3 ticks of
  // "Spin".
  EXPECT_EQ(anime_->PeekRemaining(), 3);
  EXPECT_EQ(anime_->PeekSize(), (Point{2, 2}));
}

TEST_F(AnimatedTrackerTest, DoPlayWaitsForTheAnswerOnlyWhenAsked) {
  struct Case {
    int32_t waits;
    bool suspended;
    int32_t movedAtTick;
  };
  // Asked to wait, the script starts "Spin" on tick 1 and lets its 3 + 3 + 4 = 10 ticks pass,
  // moving on tick 11. A suspended animation does not take up the sequence, so there is nothing to
  // wait for.
  for (const Case& test : {Case{1, false, 11}, Case{0, false, 1}, Case{1, true, 1}}) {
    const std::string name = "Go" + std::to_string(test.waits) + std::to_string(test.suspended);
    AddScript(*scripts_, name.c_str(), {new DoPlayType("Spin", test.waits), new MoveType(100, {1, 0})});
    // The tracker takes over the component it wraps, so each case needs its own copy.
    auto* inner = static_cast<Anime*>(anime_->Clone());
    OnTracker tracker(inner, scripts_);
    inner->SetState(GameComponent::Suspended, test.suspended);
    Play(tracker, MessageCode::PlayNamed, name.c_str());
    int32_t tick = 0;
    while (tracker.PeekPosition().x == 0 && tick < 20) {
      Tick(tracker, 1);
      ++tick;
    }
    EXPECT_EQ(tick, test.movedAtTick) << "waits " << test.waits << ", suspended " << test.suspended;
    EXPECT_EQ(inner->PeekCel() == NILOBJECT, test.suspended);
  }
  delete anime_;
}

}  // namespace
