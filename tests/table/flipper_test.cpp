#include "table/flipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "kernel/performer.h"
#include "platform/scan_codes.h"

namespace {

using namespace element_test;

constexpr int32_t kKey = scan::kRightFlipper;

// A flipper 70 x 10 at (100, 100) whose swings last `swing` ticks.
struct FlipperStage {
  FlipperStage(bool left, int32_t swing)
      : view(new ScriptedOutline({100, 100, 170, 110}, {{"Up", swing}, {"Down", swing}})), flipper(view, kKey, left) {}

  // Reports a ball whose bottom dips into the flipper's top edge at x: the
  // contact lies x - 100 pixels from the flipper's left end.
  void Hit(Performer& performer, int32_t x) {
    CollisionDetector detector(flipper.PeekRect(), flipper, motion_test::kBall);
    EXPECT_TRUE(detector.Accepts(performer));
    EXPECT_EQ(detector.ContactPoint(flipper).x, x - 100);
    detector.Report(performer);
  }

  ScriptedOutline* view;
  Flipper flipper;
};

TEST(Flipper, SendsTheBallOffAtTheSwingsAngleNeverSlowerThanItsTable) {
  struct Case {
    const char* what;
    bool left;
    int keyTicks;  // ticks after pressing the key; -1: never pressed
    int32_t x;
    Vector in;
    double angle;
    double speed;
  };
  const Case cases[] = {
      {"left, resting up, at the pivot", true, 20, 100, {0.5, -1.0}, 2.1939956567289625, 4},
      {"left, resting up, 20 from the pivot", true, 20, 120, {0.5, -1.0}, 2.1939956567289625, 10},
      {"left, resting up, 21 from the pivot", true, 20, 121, {0.5, -1.0}, 2.1939956567289625, 12},
      {"left, resting up, at the tip", true, 20, 168, {0.5, -1.0}, 2.1939956567289625, 31},
      {"left, 3 ticks of the up swing left", true, 2, 100, {0, -2}, 1.683947308385381, 4},
      {"left, resting down", true, -1, 100, {0, -2}, -2.0870269974066447, 4},
      {"right, resting up, near its tip", false, 20, 168, {0, -2}, 0.9475969968608307, 4},
      {"right, resting up, past its pivot", false, 20, 100, {0, -2}, 0.9475969968608307, 31},
      {"a ball at rest", true, 20, 110, {0, 0}, 2.1939956567289625, 6},
      {"a fast ball keeps its speed", true, 20, 100, {20, -15}, 2.1939956567289625, 25},
      {"faster than the table at the tip", true, 20, 168, {-24, 18}, 2.1939956567289625, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlipperStage stage(c.left, 5);
    if (c.keyTicks >= 0) {
      Key(stage.flipper, kKey, true);
      Tick(stage.flipper, static_cast<uint32_t>(c.keyTicks));
    }
    VectorTracker* ball = NewBall({c.x, 106}, c.in);
    Performer performer(ball, motion_test::kBall);
    const Point before = ball->PeekPosition();
    stage.Hit(performer, c.x);
    const Vector out = ball->PeekVelocity();
    EXPECT_NEAR(std::atan2(out.y, out.x), c.angle, 1e-12);
    EXPECT_NEAR(out.Length(), c.speed, 1e-9);
    // It leaves the flipper's outline at once, by one step of its new velocity.
    const Point after = ball->PeekPosition();
    EXPECT_EQ(after.x - before.x, static_cast<int32_t>(out.x));
    EXPECT_EQ(after.y - before.y, static_cast<int32_t>(out.y));
  }
}

TEST(Flipper, IgnoresAContactWithSomethingThatDoesNotMove) {
  FlipperStage stage(true, 5);
  auto* wall = motion_test::Outline({120, 106, 128, 114});
  Performer performer(wall, motion_test::kBall);
  stage.Hit(performer, 120);
  EXPECT_EQ(wall->PeekPosition(), (Point{120, 106}));
}

// Steps: "P" press, "R" release, "O" another key pressed, "Tn" n ticks.
TEST(Flipper, SwingsWhenTheKeyChangesAndOnlyAtTheEndOfASwing) {
  struct Case {
    std::vector<std::string> steps;
    std::vector<std::string> played;
    int32_t current;
    int32_t busy;
  };
  const Case cases[] = {
      {{"P"}, {"Up"}, 1, 5},
      {{"P", "T5"}, {"Up"}, 1, 0},
      {{"P", "P", "T1"}, {"Up"}, 1, 4},
      {{"O", "T1"}, {}, 0, 0},
      {{"R"}, {}, 0, 0},
      // A release during the up swing waits for its end.
      {{"P", "T2", "R", "T2"}, {"Up"}, 1, 1},
      {{"P", "T2", "R", "T3"}, {"Up", "Down"}, 0, 5},
      {{"P", "T2", "R", "T3", "T5"}, {"Up", "Down"}, 0, 0},
      // Released and pressed again within one swing: it stays up, no second swing.
      {{"P", "T1", "R", "T1", "P", "T9"}, {"Up"}, 1, 0},
      {{"P", "T5", "R", "T1", "P", "T4"}, {"Up", "Down", "Up"}, 1, 5},
  };
  for (const Case& c : cases) {
    FlipperStage stage(true, 5);
    std::string script;
    for (const std::string& step : c.steps) {
      script += step + " ";
      if (step == "P" || step == "R") Key(stage.flipper, kKey, step == "P");
      if (step == "O") Key(stage.flipper, kKey + 1, true);
      if (step[0] == 'T') Tick(stage.flipper, static_cast<uint32_t>(std::stoi(step.substr(1))));
    }
    SCOPED_TRACE(script);
    EXPECT_EQ(stage.view->played, c.played);
    EXPECT_EQ(stage.flipper.PeekCurrent(), c.current);
    EXPECT_EQ(stage.flipper.PeekBusy(), c.busy);
  }
}

TEST(Flipper, ClampsALongSwingToItsAngleTable) {
  FlipperStage stage(true, 12);
  Key(stage.flipper, kKey, true);
  EXPECT_EQ(stage.flipper.PeekBusy(), Flipper::kMaxBusy);
  // The last up entry, not whatever lies past the table.
  EXPECT_DOUBLE_EQ(stage.flipper.PeekExitAngle(), 1.0545656561831487);
  Tick(stage.flipper, 7);
  EXPECT_EQ(stage.flipper.PeekBusy(), 0);
}

}  // namespace
