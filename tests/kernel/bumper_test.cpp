#include "kernel/bumper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "motion_fixture.h"

namespace {

using namespace motion_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 7 x 7 ball at (0, 10) on a field of 200 x 200 with a wall from x = 12 up.
struct Lane {
  std::vector<std::string> log;
  Playground field{{0, 0, 200, 200}};
  Recorder* wall;
  VectorBumper* bumper;

  explicit Lane(Vector velocity, Point ball = {0, 10}, Rect wallRect = {12, 0, 22, 40}) {
    wall = new Recorder(Outline(wallRect), "wall", log, kCollideFromKind | kCommandKind);
    field.Add(new Performer(wall, kWall));
    bumper = new VectorBumper(new Recorder(Ball(ball), "ball", log, kCollideToKind), 1, false, velocity, kWall);
    field.Add(new Performer(bumper, kBall));
  }
  Point Tick() {
    TimerPkt timer(1);
    field.Handle(timer);
    return bumper->PeekPosition();
  }
};

TEST(Bumper, StopsBeforeTheWallAndBouncesBack) {
  Lane lane({10, 0});
  // The 6th pixel makes the outlines cross: five are kept, then the rest (5, 0)
  // gives r = 25 / 100 and 0.25 of the reflected velocity, -2.5, is walked back.
  EXPECT_EQ(lane.Tick(), (Point{3, 10}));
  EXPECT_THAT(lane.log, ElementsAre("wall: from 11", "ball: to", "wall: command 10"));
  EXPECT_DOUBLE_EQ(lane.bumper->PeekVelocity().x, -10);
  EXPECT_DOUBLE_EQ(lane.bumper->PeekVelocity().y, 0);
}

TEST(Bumper, TheTouchedElementsCodeDecides) {
  struct Case {
    int32_t code;
    Point end;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // Taken over: stop where it touched, no report to the ball.
      {Code(MessageCode::TakenOver), {5, 10}, {"wall: from 11"}},
      // Dealt with: no reflection; the shortened rest (2, 0) runs into the wall again.
      {Code(MessageCode::KeepVelocity), {5, 10}, {"wall: from 11", "wall: from 11"}},
  };
  for (const Case& c : cases) {
    Lane lane({10, 0});
    lane.wall->fromCode = c.code;
    EXPECT_EQ(lane.Tick(), c.end) << c.code;
    EXPECT_DOUBLE_EQ(lane.bumper->PeekVelocity().x, 10);
    EXPECT_EQ(lane.log, c.log);
  }
}

TEST(Bumper, ReflectsFastBallsAndProjectsSlowOnes) {
  struct Case {
    Vector v, out;
    bool sliding;
  };
  const Case cases[] = {
      {{std::sqrt(30.0), 0}, {0, 0}, true},  // |v|^2 = 30 exactly
      {{5.5, 0}, {-5.5, 0}, false},
      {{5.4, 1.0}, {-5.4, 1.0}, false},
      {{5.4, 0.5}, {0, 0.5}, true},
  };
  for (const Case& c : cases) {
    Lane lane(c.v);
    Bumper bumper(*lane.bumper, {10, 0}, kWall);
    ASSERT_EQ(bumper.RunState(), 1);
    Vector v = c.v;
    bumper.Bounce(v);
    EXPECT_NEAR(v.x, c.out.x, 1e-12) << c.v.x << "," << c.v.y;
    EXPECT_NEAR(v.y, c.out.y, 1e-12);
    EXPECT_EQ(bumper.IsSliding(), c.sliding);
  }
}

TEST(Bumper, TheRestOfTheWalkShrinksWithTheEnergyBound) {
  Lane lane({0, 0}, {0, 0});
  auto* ceiling = new Recorder(Outline({0, 11, 60, 21}), "ceiling", lane.log, kCollideFromKind);
  ceiling->fromCode = 0;
  lane.field.Add(new Performer(ceiling, kWall));
  Bumper bumper(*lane.bumper, {6, 8}, kWall);
  // The fifth unit move touches the ceiling and is undone.
  ASSERT_EQ(bumper.RunState(), 1);
  EXPECT_EQ(bumper.PeekRemaining(), (Point{3, 4}));
  EXPECT_EQ(lane.bumper->PeekPosition(), (Point{3, 4}));
  // r = 25 / 100: (-8, 6) leaves (-2.0, 1.5), truncated.
  Vector v(-8, 6);
  bumper.Bounce(v);
  EXPECT_EQ(bumper.PeekRemaining(), (Point{-2, 1}));
  EXPECT_DOUBLE_EQ(v.x, -8);
}

TEST(Bumper, ASlowBallRollsAlongTheFloor) {
  Playground field{{0, 0, 400, 100}};
  field.Add(Wall({0, 0, 400, 10}));
  auto* bumper = new VectorBumper(Ball({20, 10}), 1, true, {3, 0}, kWall);
  field.Add(new Performer(bumper, kBall));
  // Contacts with the floor shorten the walk of their tick, never reverse it.
  int32_t x = 20;
  for (int tick = 1; tick <= 60; ++tick) {
    TimerPkt timer(1);
    field.Handle(timer);
    ASSERT_EQ(bumper->PeekPosition().y, 10) << tick;
    ASSERT_GE(bumper->PeekPosition().x, x) << tick;
    x = bumper->PeekPosition().x;
  }
  EXPECT_GT(x, 20 + 2 * 60);
  EXPECT_DOUBLE_EQ(bumper->PeekVelocity().x, 3);
}

TEST(Bumper, OutsideThePlayFieldItMovesThroughEverything) {
  Lane lane({10, 0}, {-20, 10}, {-12, 0, -8, 40});
  EXPECT_EQ(lane.Tick(), (Point{-10, 10}));
  EXPECT_THAT(lane.log, IsEmpty());
}

TEST(Bumper, ABallSqueezedBetweenWallsStopsWithinTheMove) {
  // A gap one pixel wider than the ball, hit at top speed.
  Lane lane({36, 6}, {6, 20}, {14, 0, 24, 60});
  lane.field.Add(new Performer(Outline({-4, 0, 6, 60}), kWall));
  for (int tick = 0; tick < 20; ++tick) {
    const Point p = lane.Tick();
    ASSERT_GE(p.x, 6);
    ASSERT_LE(p.x + 7, 14);
  }
}

// A slope falling to the right meets one rising to the right at the bottom:
// the ball settles in the corner and stays.
TEST(Bumper, ABallInAVShapedCornerComesToRest) {
  std::vector<std::string> log;
  Playground field{{0, 0, 200, 200}};
  const Point left[] = {{0, 0}, {0, 60}, {60, 0}, {0, 0}};
  const Point right[] = {{60, 0}, {0, 0}, {60, 60}, {60, 0}};
  field.Add(new Performer(new Contour({40, 20, 100, 80}, Shape(4, left)), kWall));
  field.Add(new Performer(new Contour({100, 20, 160, 80}, Shape(4, right)), kWall));
  field.Add(new Performer(Outline({40, 0, 160, 21}), kWall));
  auto* bumper = new VectorBumper(Ball({70, 70}), 1, true, {1.5, 0}, kWall);
  field.Add(new Performer(bumper, kBall));
  Point last = bumper->PeekPosition();
  int32_t still = 0;
  for (int tick = 0; tick < 3000 && still < 300; ++tick) {
    TimerPkt timer(1);
    field.Handle(timer);
    const Point p = bumper->PeekPosition();
    still = p == last ? still + 1 : 0;
    last = p;
  }
  EXPECT_EQ(still, 300);
  EXPECT_NEAR(last.x + 3.5, 100, 8);
  EXPECT_LT(last.y, 40);
  EXPECT_GE(last.y, 20);
}

}  // namespace
