/*
 * Feeds packets straight to a vector tracker and reads back its position and velocity, with no
 * stage around it. Ticks add up until a period is complete; the view then moves by the velocity,
 * in pixels per period, with fractions cut off. Commands read or set the tracker's data, a named
 * play event stops the motion, and a contact shows the velocity to the touched object.
 */
#include "kernel/vector_tracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "motion_fixture.h"

namespace {

using namespace motion_test;
using ::testing::ElementsAre;

constexpr double g = VectorTracker::kGravity;

struct Mover {
  // Must stay above the tracker: members are built in this order, and the tracker's constructor
  // takes the view.
  GameView* view = new GameView(Rect{100, 100, 110, 110});
  VectorTracker tracker;
  Mover(int32_t period, bool gravity, Vector v) : tracker(view, period, gravity, v) {}
  // Each number is one packet carrying that many ticks, so {3} is a single late packet while {1,
  // 1, 1} is three punctual ones.
  Point Ticks(std::initializer_list<uint32_t> ticks) {
    for (const uint32_t t : ticks) {
      TimerPkt packet(t);
      Deliver(tracker, packet);
    }
    return tracker.PeekPosition();
  }
};

TEST(VectorTracker, OneLateStepCarriesAllTheTicks) {
  Mover mover(1, true, {2.5, 4.0});
  // dx = 3 * 2.5; dy = 3 * 4 + 0.5 * g * 9, both truncated towards zero.
  EXPECT_EQ(mover.Ticks({3}), (Point{107, 100 + static_cast<int32_t>(12 + 4.5 * g)}));
  EXPECT_DOUBLE_EQ(mover.tracker.PeekVelocity().y, 4.0 + 3 * g);
  EXPECT_DOUBLE_EQ(mover.tracker.PeekVelocity().x, 2.5);
}

TEST(VectorTracker, StepsFollowThePeriod) {
  struct Case {
    int32_t period;
    std::initializer_list<uint32_t> ticks;
    int32_t x;
  };
  // Period 3 with packets of 2: the first completes nothing, the second makes 4 ticks and one step
  // with 1 left over, the third makes 3 and the second step, so x is 100 + 2 * 3 = 106.
  const Case cases[] = {
      {2, {1}, 100},       {2, {1, 1}, 103}, {2, {1, 1, 1, 1, 1}, 106},
      {2, {3}, 103},                       // one step, one tick into the next period
      {2, {3, 1}, 106},    {2, {4}, 106},  // late by two: two steps at once
      {3, {2, 2, 2}, 106},
  };
  for (const Case& c : cases) {
    Mover mover(c.period, false, {3.0, 0.0});
    EXPECT_EQ(mover.Ticks(c.ticks).x, c.x) << c.period << " " << c.ticks.size();
  }
}

TEST(VectorTracker, SlowVelocitiesTruncateToNoMove) {
  // Eight steps would add up to 3.2 and -7.2 if fractions were kept, but each step drops its own.
  Mover mover(1, false, {0.4, -0.9});
  EXPECT_EQ(mover.Ticks({1, 1, 1, 1, 1, 1, 1, 1}), (Point{100, 100}));
}

TEST(VectorTracker, TopSpeedScalesLongVelocitiesDown) {
  struct Case {
    Vector in, out;
  };
  // (40, 30) has length 50 and is scaled by about 36.9 / 50 with its direction kept. The limit
  // lies slightly above 36.9, hence the extra digits, and so the second case passes unchanged.
  const Case cases[] = {
      {{40, 30}, {29.520001220703125, 22.140000915527344}},
      {{0, -36.9}, {0, -36.9}},
      {{-10, 5}, {-10, 5}},
  };
  for (const Case& c : cases) {
    Mover mover(1, false, {});
    mover.tracker.SetVelocity(c.in);
    EXPECT_NEAR(mover.tracker.PeekVelocity().x, c.out.x, 1e-9);
    EXPECT_NEAR(mover.tracker.PeekVelocity().y, c.out.y, 1e-9);
    EXPECT_LE(mover.tracker.PeekVelocity().Length(), VectorTracker::kTopSpeed + 1e-12);
  }
  // The cap holds after a step with gravity too, not just in SetVelocity.
  Mover falling(1, true, {0, -36.9});
  falling.Ticks({1});
  EXPECT_NEAR(falling.tracker.PeekVelocity().y, -VectorTracker::kTopSpeed, 1e-12);
}

TEST(VectorTracker, AnswersItselfAndTakesVelocitiesByCommand) {
  Mover mover(1, false, {1, 1});
  CommandPkt ask(MessageCode::AnswerTracker, 0, 0);
  Deliver(mover.tracker, ask);
  EXPECT_EQ(CommandAddress(ask.event), &mover.tracker);
  const Vector fast(100, 0);
  CommandPkt set(MessageCode::SetVelocity, 0, 0);
  // The command carries an address, so the vector must live until the packet is delivered.
  SetCommandAddress(set.event, &fast);
  Deliver(mover.tracker, set);
  EXPECT_NEAR(mover.tracker.PeekVelocity().x, VectorTracker::kTopSpeed, 1e-12);
}

TEST(VectorTracker, StopsOnItsEndEvent) {
  Mover mover(1, false, {2, 0});
  PlayPkt start(MessageCode::PlayNamed, "Start");
  Deliver(mover.tracker, start);
  EXPECT_EQ(mover.Ticks({1}).x, 102);
  PlayPkt end(MessageCode::PlayNamed, "End");
  Deliver(mover.tracker, end);
  EXPECT_EQ(mover.Ticks({1, 1}).x, 102);
}

TEST(VectorTracker, ShowsItsVelocityToWhatItTouches) {
  std::vector<std::string> log;
  Mover mover(1, false, {3, -2});
  Recorder touched(Outline({0, 0, 5, 5}), "wall", log, kCommandKind);
  CollideToPkt packet(MessageCode::Contact, &touched, nullptr);
  Deliver(mover.tracker, packet);
  EXPECT_THAT(log, ElementsAre("wall: command 10"));
  auto* velocity = static_cast<Vector*>(CommandAddress(touched.last));
  ASSERT_NE(velocity, nullptr);
  // The pointer leads to the tracker's own velocity, so a touched object can turn the mover round
  // by writing to it.
  velocity->x = -3;
  EXPECT_DOUBLE_EQ(mover.tracker.PeekVelocity().x, -3);
}

}  // namespace
