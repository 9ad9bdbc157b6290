/*
 * Checks the table parts that sense a ball: what each answers to a touch, what it does to the
 * velocity, and what it scores or plays. Touch returns the answer code, where KeepVelocity means
 * the ball is not bounced and Reflect means it is. Reflector and Gate react to a ball that has a
 * velocity tracker and treat anything else as a plain wall. Parts with a lit or open period are
 * moved on by Tick, so the order of touches and ticks matters.
 */
#include "table/sensor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "element_fixture.h"
#include "kernel/contour.h"
#include "kernel/game_view.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/polygon.h"
#include "kernel/score_card.h"
#include "sound_fixture.h"
#include "table/reflector.h"
#include "table/surfaces.h"

namespace {

using namespace element_test;

// A view that tells whether anything is set to change how it is drawn.
class LitView : public GameView {
 public:
  explicit LitView(const Rect& r) : GameView(r) {}
  Object* Clone() const override { return new LitView(*this); }
  // The view counts as lit while it has any drawing contexts, so the test needs no rendering.
  bool Lit() const { return contexts_ != nullptr; }
};

struct SensorStage {
  ScoreCard card{3};
  CountingHost player;
  HitSample sample;
};

TEST(Reflector, KicksOffAtItsAngleDampedButNeverSlowerThanTheMinimum) {
  struct Case {
    Vector in;
    double speed;
  };
  const Case cases[] = {{{5, 0}, 7.9}, {{0, -20}, 17.52}, {{-4.8, 6.4}, 7.008}, {{0, 0}, 7.9}, {{7.9, 0}, 6.9204}};
  for (const Case& c : cases) {
    // A fresh stage for each case keeps the score at 40 instead of adding up.
    SensorStage stage;
    Reflector reflector(new LitView({0, 0, 20, 20}), 40, 2.5, stage.sample.Track());
    std::unique_ptr<VectorTracker> ball(NewBall({5, 25}, c.in));
    EXPECT_EQ(Touch(reflector, *ball), Code(MessageCode::KeepVelocity)) << "sensed: no bounce";
    const Vector out = ball->PeekVelocity();
    EXPECT_NEAR(out.Length(), c.speed, 1e-9) << c.in.x << "," << c.in.y;
    // The direction is the angle given to the constructor, in radians, whatever way the ball came.
    EXPECT_NEAR(std::atan2(out.y, out.x), 2.5, 1e-12);
    EXPECT_EQ(stage.card.Score(), 40);
  }
}

TEST(Reflector, LightsUpOnceForHitsWhileLit) {
  SensorStage stage;
  auto* view = new LitView({0, 0, 20, 20});
  Reflector reflector(view, 0, 0.0, stage.sample.Track());
  std::unique_ptr<VectorTracker> ball(NewBall({5, 25}, {0, -9}));
  Touch(reflector, *ball);
  EXPECT_TRUE(view->Lit());
  Tick(reflector, 10);
  Touch(reflector, *ball);
  EXPECT_EQ(stage.player.plays, 1) << "the second hit only extends the light";
  int32_t lit = 10;
  // The bound of 100 ends the loop if the light never goes out.
  while (view->Lit() && lit < 100) {
    Tick(reflector);
    ++lit;
  }
  // The light lasts 18 ticks from the latest hit: the second came at tick 10, so it goes out at 28
  // and not at 18.
  EXPECT_EQ(lit, 28);
  Touch(reflector, *ball);
  EXPECT_EQ(stage.player.plays, 2);
  EXPECT_TRUE(view->Lit());
}

TEST(Sensors, LetABallWithoutTrackerBounce) {
  SensorStage stage;
  Reflector reflector(new LitView({0, 0, 20, 20}), 40, 1.0, stage.sample.Track());
  Gate gate(new ScriptedOutline({0, 0, 20, 20}, {{"Open", 6}}), 40);
  // An outline without a tracker has no velocity to sense or change, so neither part scores or
  // plays.
  std::unique_ptr<GameComponent> wall(motion_test::Outline({5, 25, 13, 33}));
  EXPECT_EQ(Touch(reflector, *wall), Code(MessageCode::Reflect));
  EXPECT_EQ(Touch(gate, *wall), Code(MessageCode::Reflect));
  EXPECT_EQ(stage.card.Score(), 0);
  EXPECT_EQ(stage.player.plays, 0);
}

// A ball passes when x is at most 0 and y at least 0, but not both 0; a ball at rest is reflected.
TEST(Gate, PassesOnlyBallsHeadingBetweenUpAndLeft) {
  struct Case {
    Vector v;
    bool passes;
  };
  const Case cases[] = {
      {{-1, 1}, true},  {{1, 1}, false},   {{-1, 0}, true},  {{0, 1}, true},
      {{1, -1}, false}, {{-1, -1}, false}, {{0, -1}, false}, {{0, 0}, false},
  };
  for (const Case& c : cases) {
    ScoreCard card{3};
    auto* view = new ScriptedOutline({0, 0, 20, 20}, {{"Open", 6}});
    // Each case needs its own gate, because one that has just opened reflects the next ball.
    Gate gate(view, 15);
    std::unique_ptr<VectorTracker> ball(NewBall({5, 25}, c.v));
    EXPECT_EQ(Touch(gate, *ball), Code(c.passes ? MessageCode::KeepVelocity : MessageCode::Reflect))
        << c.v.x << "," << c.v.y;
    EXPECT_EQ(gate.IsOpen(), c.passes);
    EXPECT_EQ(view->played.size(), c.passes ? 1u : 0u);
    EXPECT_EQ(card.Score(), c.passes ? 15 : 0);
    EXPECT_EQ(ball->PeekVelocity().x, c.v.x) << "a gate does not change the velocity";
  }
}

TEST(Gate, IsSolidWhileItsOpenScriptRuns) {
  auto* view = new ScriptedOutline({0, 0, 20, 20}, {{"Open", 6}});
  Gate gate(view, 0);
  std::unique_ptr<VectorTracker> first(NewBall({5, 25}, {-1, 1}));
  // Its direction would let it through, so the Reflect below comes from the open script still
  // running.
  std::unique_ptr<VectorTracker> second(NewBall({5, 25}, {-2, 3}));
  EXPECT_EQ(Touch(gate, *first), Code(MessageCode::KeepVelocity));
  Tick(gate, 5);
  EXPECT_EQ(Touch(gate, *second), Code(MessageCode::Reflect));
  // The sixth tick ends the script of length 6, and the gate is ready to open again.
  Tick(gate, 1);
  EXPECT_FALSE(gate.IsOpen());
  EXPECT_EQ(Touch(gate, *second), Code(MessageCode::KeepVelocity));
}

TEST(OneShot, ScoresOnceAndEndsItself) {
  SensorStage stage;
  Playground field{{0, 0, 200, 200}};
  auto* target = new OneShot(motion_test::Outline({0, 0, 20, 20}), 500, stage.sample.Track());
  // The target ends through the actor around it, so the touch needs that actor in place.
  auto* actor = new Actor(target);
  field.Add(actor);
  std::unique_ptr<VectorTracker> ball(NewBall({5, 25}, {0, -4}));
  EXPECT_EQ(Touch(*target, *ball), Code(MessageCode::KeepVelocity));
  EXPECT_EQ(stage.card.Score(), 500);
  EXPECT_EQ(stage.player.plays, 1);
  EXPECT_TRUE(actor->HasEnded());
}

// The velocity is scaled by 1 minus the factor, so 10 at 0.1 becomes 9. Speed is the vector's
// length: {3, 4} is 5 and gets slowed, while 4.8 and {2.4, 3.2}, which is 4, stay as they are.
// SetVelocity is ignored.
TEST(Friction, SlowsOnlyAFastBall) {
  struct Case {
    float factor;
    MessageCode command;
    Vector in;
    Vector out;
  };
  const Case cases[] = {
      {0.1f, MessageCode::OfferVelocity, {10, 0}, {9, 0}},  {0.1f, MessageCode::OfferVelocity, {4.8, 0}, {4.8, 0}},
      {0.5f, MessageCode::OfferVelocity, {3, 4}, {1.5, 2}}, {0.5f, MessageCode::OfferVelocity, {2.4, 3.2}, {2.4, 3.2}},
      {0.1f, MessageCode::SetVelocity, {10, 0}, {10, 0}},
  };
  for (const Case& c : cases) {
    Friction friction(motion_test::Outline({0, 0, 20, 20}), c.factor);
    Vector v = c.in;
    CommandPkt offer(c.command, 0);
    // The command carries the address of v, and the friction changes v in place.
    SetCommandAddress(offer.event, &v);
    Deliver(friction, offer);
    // The factor is a float, and 0.1f is not exactly 0.1, so an exact comparison could fail.
    EXPECT_NEAR(v.x, c.out.x, 1e-6);
    EXPECT_NEAR(v.y, c.out.y, 1e-6);
  }
}

// A guide under a ball whose bottom dips into the guide's outline; the
// contact is reported as the ball's walk would.
int32_t SlideOn(Shape outline, GameComponent& ball) {
  auto* guide = new Guide(new Contour({0, 0, 40, 10}, outline), 0);
  Performer performer(guide, motion_test::kWall);
  CollisionDetector detector(ball.PeekRect(), ball, motion_test::kWall);
  // -99 is neither of the expected codes, so a contact that was not accepted fails the test.
  if (!detector.Accepts(performer)) return -99;
  // The code starts as Reflect, and the value it has after delivery is the guide's answer.
  CollideFromPkt from(MessageCode::Reflect, guide, &detector);
  Deliver(performer, from);
  return from.event.code;
}

TEST(Guide, KeepsOnlyTheVelocityAlongTheEdgeTouched) {
  std::unique_ptr<VectorTracker> ball(NewBall({10, 6}, {3, 4}));
  EXPECT_EQ(SlideOn(motion_test::Box(40, 10), *ball), 1) << "the ball slides on";
  EXPECT_EQ(ball->PeekVelocity().x, 3.0);
  // The ball rests on a level edge, so the part across it, y = 4, is removed and x = 3 stays.
  EXPECT_EQ(ball->PeekVelocity().y, 0.0);

  std::unique_ptr<GameComponent> wall(motion_test::Outline({10, 6, 18, 14}));
  EXPECT_EQ(SlideOn(motion_test::Box(40, 10), *wall), 11) << "nothing moves it: left alone";
}

}  // namespace
