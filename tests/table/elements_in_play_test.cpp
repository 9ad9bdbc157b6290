#include <gtest/gtest.h>

#include <numbers>

#include "kernel/motion_fixture.h"
#include "kernel/score_card.h"
#include "sound_fixture.h"
#include "table/grabber.h"
#include "table/reflector.h"

namespace {

using namespace motion_test;

// A ball dropped onto an element through the play field: the contact search
// of its walk is what reaches the element.
struct Drop {
  explicit Drop(GameComponent* element) : ball(new VectorBumper(Ball({56, 120}), 1, true, {0, 0}, kWall)) {
    field.Add(new Performer(element, kWall));
    field.Add(new Performer(ball, kBall));
  }
  void Tick() {
    TimerPkt timer(1);
    field.Handle(timer);
  }

  ScoreCard card{3};
  Playground field{{0, 0, 200, 200}};
  VectorBumper* ball;
};

TEST(ElementsInPlay, AGrabberCatchesAFallingBallAndLetsItGoAbove) {
  auto* grabber =
      new Grabber(Outline({50, 20, 70, 40}), {75, 10, Grabber::KeepShown, Grabber::Centred, Grabber::After});
  Drop drop(grabber);
  int32_t ticks = 0;
  while (IsNil(grabber->PeekHeld()) && ticks < 200) {
    drop.Tick();
    ++ticks;
  }
  ASSERT_LT(ticks, 200) << "never caught";
  EXPECT_EQ(drop.card.Score(), 75);
  EXPECT_GE(drop.ball->PeekPosition().y, 40) << "stopped at the grabber's top";
  // The timer packet that carried the catch counts as the first tick held.
  int32_t held = 1;
  for (; !IsNil(grabber->PeekHeld()) && held < 50; ++held) {
    EXPECT_TRUE(drop.ball->TestState(GameComponent::Suspended));
    drop.Tick();
  }
  EXPECT_EQ(held, 10);
  EXPECT_FALSE(drop.ball->TestState(GameComponent::Suspended));
  EXPECT_EQ(drop.ball->PeekPosition(), (Point{56, 40}));
}

TEST(ElementsInPlay, AReflectorKicksAFallingBallUp) {
  element_test::HitSample sample;
  auto* reflector = new Reflector(Outline({40, 20, 80, 40}), 10, std::numbers::pi / 2, sample.Track());
  Drop drop(reflector);
  int32_t ticks = 0;
  while (drop.ball->PeekVelocity().y <= 0 && ticks < 200) {
    drop.Tick();
    ++ticks;
  }
  ASSERT_LT(ticks, 200) << "never kicked";
  EXPECT_EQ(drop.card.Score(), 10);
  EXPECT_NEAR(drop.ball->PeekVelocity().x, 0.0, 1e-9);
  // It came in slower than the minimum; at most one step of gravity since.
  EXPECT_NEAR(drop.ball->PeekVelocity().Length(), 7.9, -VectorTracker::kGravity);
  EXPECT_GT(reflector->PeekLitCountdown(), 0);
}

}  // namespace
