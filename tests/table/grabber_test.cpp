/*
 * Puts grabbers through touch, hold and release without a play field. Touch hands the element a
 * contact, Tick runs the hold down one tick at a time, and the outcome is read from the ball: its
 * skin follows placements and records commands, and its tracker shows the velocity. GrabStage
 * supplies the score card and the glass that collects posted packets, and PlungerStage adds a
 * plunger with timed scripts and its key. Scripts land in the outline's played list, so their
 * order can be checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "element_fixture.h"
#include "kernel/looking_glass.h"
#include "kernel/score_card.h"
#include "platform/scan_codes.h"
#include "table/accelerate_board.h"
#include "table/grabbers.h"
#include "table/plunger.h"

namespace {

using namespace element_test;

using Commands = std::vector<std::pair<int32_t, int32_t>>;

// A stage root that takes posts and a card with `lives`; a grabber of 15 x 20
// at (50, 60) and a shown 8 x 8 ball at (10, 10) moving down.
struct GrabStage {
  explicit GrabStage(int32_t lives = 3) { card.SetLives(lives); }

  // The posted packets as (command, value), taken off the stage.
  Commands TakePosted() {
    // Empties the queue, so a second call answers only what was posted since. Packets that are not
    // commands are dropped without a trace in the result.
    Commands posted;
    while (glass.QueuedPackets() > 0) {
      const std::unique_ptr<MsgPkt> packet = glass.NextPacket();
      if (auto* command = dynamic_cast<CommandPkt*>(packet.get()))
        posted.push_back({command->event.command, command->event.value});
    }
    return posted;
  }
  // Ticks one at a time until the grabber lets go; answers the ticks taken.
  int32_t TicksToRelease(Grabber& grabber, int32_t limit = 500) {
    // The releasing tick is counted, so a hold of 4 answers 4. A grabber that is still holding
    // after `limit` ticks gives -1, which the plunger tests use as an expected answer.
    for (int32_t ticks = 1; ticks <= limit; ++ticks) {
      Tick(grabber);
      if (IsNil(grabber.PeekHeld())) return ticks;
    }
    return -1;
  }

  LookingGlass glass{Rect{0, 0, 320, 240}};
  ScoreCard card{3};
  // A test that expects no launch looks for this same -3.0 afterwards.
  std::unique_ptr<BallSkin> ball = std::make_unique<BallSkin>(NewBall({10, 10}, {0.0, -3.0}));
};

// The grabber takes the outline as its view, and a test keeps the pointer only to read what was
// played. Scripts without a length are recorded but get no answer.
ScriptedOutline* GrabberView(std::map<std::string, int32_t> lengths = {}) {
  return new ScriptedOutline({50, 60, 65, 80}, std::move(lengths));
}

TEST(Grabber, HoldsTheBallForItsHoldTimeThenLetsItGo) {
  struct Case {
    uint32_t options;
    bool shownWhileHeld;
  };
  for (const Case c : {Case{0, false}, Case{Grabber::KeepShown, true}}) {
    GrabStage stage;
    auto* view = GrabberView();
    // The values are score, hold ticks, options, then the placement on release in x and in y.
    Grabber grabber(view, {250, 4, c.options, 0, 0});
    BallSkin& ball = *stage.ball;
    EXPECT_EQ(Touch(grabber, ball), Code(MessageCode::TakenOver)) << "the grabber takes the ball over";
    EXPECT_EQ(grabber.PeekHeld(), &ball);
    EXPECT_EQ(stage.card.Score(), 250);
    EXPECT_EQ(ball.TestState(GameComponent::Shown), c.shownWhileHeld);
    EXPECT_TRUE(ball.TestState(GameComponent::Suspended));
    EXPECT_EQ(stage.TicksToRelease(grabber), 4);
    EXPECT_TRUE(ball.TestState(GameComponent::Shown));
    EXPECT_FALSE(ball.TestState(GameComponent::Suspended));
    // Hiding and showing the ball must not leak into the options, or the next ball would be
    // treated differently.
    EXPECT_EQ(grabber.PeekOptions(), c.options);
    EXPECT_EQ(view->played, (std::vector<std::string>{"Grab", "Release"}));
    EXPECT_EQ(ball.PeekPosition(), (Point{10, 10})) << "placements 0 leave it where it was";
  }
}

TEST(Grabber, CentresTheBallWhenGrabbingAndPlacesItOnRelease) {
  GrabStage stage;
  Grabber centring(GrabberView(), {0, 1, Grabber::CentreHeld, 0, 0});
  Touch(centring, *stage.ball);
  // (15 - 8) / 2 and (20 - 8) / 2, rounded toward zero.
  EXPECT_EQ(stage.ball->PeekPosition(), (Point{53, 66}));

  struct Case {
    int32_t placeX;
    int32_t placeY;
    Point at;
  };
  // Each axis is placed by itself: 0 leaves it alone, 1 puts the ball just before the grabber (50
  // - 8 = 42, 60 - 8 = 52), 2 centres it and 3 puts it just past the far edge (65, 80). So {3, 0}
  // moves x only and gives (65, 10).
  const Case cases[] = {
      {0, 0, {10, 10}}, {1, 1, {42, 52}}, {2, 2, {53, 66}}, {3, 3, {65, 80}}, {1, 3, {42, 80}}, {3, 0, {65, 10}},
  };
  for (const Case& c : cases) {
    GrabStage placed;
    Grabber grabber(GrabberView(), {0, 1, 0, c.placeX, c.placeY});
    Touch(grabber, *placed.ball);
    placed.TicksToRelease(grabber);
    EXPECT_EQ(placed.ball->PeekPosition(), c.at) << c.placeX << "," << c.placeY;
  }
}

TEST(Grabber, RefusesASecondBallWhileHoldingOne) {
  GrabStage stage;
  Grabber grabber(GrabberView(), {100, 3, 0, 0, 0});
  BallSkin second(NewBall({30, 30}));
  Touch(grabber, *stage.ball);
  // Reflect is the code Touch starts with, so the full grabber has left the contact as it came.
  EXPECT_EQ(Touch(grabber, second), Code(MessageCode::Reflect)) << "the second ball bounces as off a wall";
  EXPECT_EQ(stage.card.Score(), 100);
  EXPECT_FALSE(second.TestState(GameComponent::Suspended));
  // Still the full 3 ticks: the refused ball neither scores nor changes the hold of the first.
  EXPECT_EQ(stage.TicksToRelease(grabber), 3);
  EXPECT_FALSE(stage.ball->TestState(GameComponent::Suspended));
  EXPECT_EQ(Touch(grabber, second), Code(MessageCode::TakenOver)) << "empty again, it takes the next one";
}

TEST(Grabber, LeavesAContactAlreadyTakenAlone) {
  GrabStage stage;
  Grabber grabber(GrabberView(), {100, 3, 0, 0, 0});
  // Built by hand because Touch starts from Reflect, while this contact must arrive with another
  // code already set.
  CollisionDetector detector(stage.ball->PeekRect(), *stage.ball, motion_test::kWall);
  CollideFromPkt from(MessageCode::KeepVelocity, &grabber, &detector);
  Deliver(grabber, from);
  EXPECT_EQ(from.event.code, Code(MessageCode::KeepVelocity));
  EXPECT_TRUE(IsNil(grabber.PeekHeld()));
}

// Every script of the spring lasts 2 ticks; the plunger waits 1 more after each.
struct PlungerStage : GrabStage {
  // The hold time is 1 tick, yet the ball stays until a launch, as the tap test shows. The last
  // value, 3, places it past the plunger's far edge in y.
  PlungerStage() : view(GrabberView(Lengths())), plunger(view, {0, 1, Grabber::KeepShown, 0, 3}) {}
  // Static, because it runs in the constructor's initializer list before the members exist.
  static std::map<std::string, int32_t> Lengths() {
    std::map<std::string, int32_t> lengths;
    for (int i = 0; i <= Plunger::kMaxCharge; ++i) lengths[std::to_string(i)] = 2;
    return lengths;
  }
  void Enter(bool pressed) { Key(plunger, scan::kEnter, pressed); }

  // Must stay declared before the plunger: members are built in this order, and the plunger's
  // constructor is given the view.
  ScriptedOutline* view;
  Plunger plunger;
};

TEST(Plunger, ChargesToFourteenAndLaunchesAfterTheSpringHasRunBack) {
  PlungerStage stage;
  Touch(stage.plunger, *stage.ball);
  stage.Enter(true);
  // Held for 20 steps of 3 ticks.
  for (int i = 0; i < 60; ++i) Tick(stage.plunger);
  // Twenty steps would pass the top, so this also shows that the charge stops at 14 while the key
  // stays down.
  EXPECT_EQ(stage.plunger.PeekCharge(), 14);
  stage.Enter(false);
  // Releasing the key latches the charge. The spring then runs back to 0, and the latched value
  // survives until the launch.
  EXPECT_EQ(stage.plunger.PeekLaunchCharge(), 14);
  const int32_t ticks = stage.TicksToRelease(stage.plunger);
  EXPECT_EQ(ticks, 14 * 3 + 1) << "14 steps back, then the launch";

  // "0" stands before "Grab" because the spring is shown at rest before the ball arrives. "14"
  // appears once although the key is held on at full charge.
  std::vector<std::string> expected{"0", "Grab"};
  for (int i = 1; i <= 14; ++i) expected.push_back(std::to_string(i));
  for (int i = 13; i >= 0; --i) expected.push_back(std::to_string(i));
  expected.insert(expected.end(), {"Start", "Release"});
  EXPECT_EQ(stage.view->played, expected);
  const Vector v = stage.ball->tracker->PeekVelocity();
  EXPECT_EQ(v.x, 0.0);
  EXPECT_NEAR(v.y, 22.82, 1e-12);
  EXPECT_EQ(stage.ball->PeekPosition(), (Point{10, 80})) << "placed just above the plunger";
  EXPECT_EQ(stage.plunger.PeekLaunchCharge(), 0);
}

TEST(Plunger, ATapLaunchesNothing) {
  PlungerStage stage;
  Touch(stage.plunger, *stage.ball);
  stage.Enter(true);
  stage.Enter(false);
  // No tick passes between press and release, so the charge is still 0 and the ball simply stays
  // in the plunger.
  EXPECT_EQ(stage.TicksToRelease(stage.plunger, 100), -1);
  EXPECT_EQ(stage.plunger.PeekLaunchCharge(), 0);
  EXPECT_EQ(stage.ball->tracker->PeekVelocity().y, -3.0);
}

TEST(Plunger, IgnoresEnterWithNoBallInIt) {
  PlungerStage stage;
  stage.Enter(true);
  Touch(stage.plunger, *stage.ball);
  // 30 ticks would be 10 steps if the early press counted.
  for (int i = 0; i < 30; ++i) Tick(stage.plunger);
  EXPECT_EQ(stage.plunger.PeekCharge(), 0) << "the press came before the ball";
  stage.Enter(false);
  EXPECT_EQ(stage.TicksToRelease(stage.plunger, 100), -1);
}

TEST(Plunger, ChargesAgainFromWhereTheSpringRanBackTo) {
  PlungerStage stage;
  Touch(stage.plunger, *stage.ball);
  stage.Enter(true);
  // 15 ticks are 5 steps of 3. After the release 6 ticks take the spring back 2 steps to 3, and a
  // new press with 6 more brings it up to 5 again. It never reaches 0 in between, so nothing is
  // launched.
  for (int i = 0; i < 15; ++i) Tick(stage.plunger);
  stage.Enter(false);
  const int32_t latched = stage.plunger.PeekLaunchCharge();
  EXPECT_EQ(latched, 5);
  for (int i = 0; i < 6; ++i) Tick(stage.plunger);
  EXPECT_EQ(stage.plunger.PeekCharge(), 3);
  stage.Enter(true);
  for (int i = 0; i < 6; ++i) Tick(stage.plunger);
  EXPECT_EQ(stage.plunger.PeekCharge(), 5);
  EXPECT_EQ(stage.plunger.PeekLaunchCharge(), latched) << "kept until the next release";
}

TEST(Grabbers, SendTheBallOffTheirOwnWay) {
  // AccelerateBoard and Charger: held for the hold time, then sent off.
  GrabStage board;
  AccelerateBoard kicker(GrabberView(), {0, 5, 0, 2, 3}, {4.5, 12.0});
  Touch(kicker, *board.ball);
  EXPECT_EQ(board.TicksToRelease(kicker), 5);
  EXPECT_EQ(board.ball->tracker->PeekVelocity().x, 4.5);
  EXPECT_EQ(board.ball->tracker->PeekVelocity().y, 12.0);
  EXPECT_EQ(board.ball->PeekPosition(), (Point{53, 80}));

  GrabStage charged;
  Charger charger(GrabberView(), {0, 2, 0, 0, 0}, {-6.0, 9.0});
  Touch(charger, *charged.ball);
  EXPECT_EQ(charged.TicksToRelease(charger), 2);
  // Stops the test before the indexing below if a command is lacking. For the second command only
  // its number is checked, not its value.
  ASSERT_EQ(charged.ball->commands.size(), 2u);
  EXPECT_EQ(charged.ball->commands[0], (std::pair<int32_t, int32_t>{1000, 300}));
  EXPECT_EQ(charged.ball->commands[1].first, 8);
  EXPECT_EQ(charged.ball->tracker->PeekVelocity().x, -6.0);
  EXPECT_EQ(charged.ball->tracker->PeekVelocity().y, 9.0);
}

TEST(Portal, KeepsTheBallAndLeavesTheStage) {
  GrabStage stage;
  Portal portal(GrabberView(), {0, 3, 0, 0, 0}, 7);
  Touch(portal, *stage.ball);
  for (int i = 0; i < 3; ++i) Tick(portal);
  // TicksToRelease would not fit here: when the hold ends the portal posts its command, with the 7
  // from its constructor as the value, and keeps the ball suspended.
  EXPECT_EQ(portal.PeekHeld(), stage.ball.get());
  EXPECT_TRUE(stage.ball->TestState(GameComponent::Suspended));
  EXPECT_EQ(stage.TakePosted(), (Commands{{1, 7}}));
}

TEST(Teleporter, CarriesTheBallThreePixelsPerHold) {
  GrabStage stage;
  Teleporter teleporter(GrabberView(), {0, 2, Grabber::KeepShown, 0, 0}, {17, 10});
  Touch(teleporter, *stage.ball);
  std::vector<int32_t> steps;
  int32_t x = stage.ball->PeekPosition().x;
  for (int i = 0; i < 20 && !IsNil(teleporter.PeekHeld()); ++i) {
    Tick(teleporter);
    // The ball moves only when a hold of 2 ticks runs out, so ticks without movement are left out.
    // From 10 to 17 is 7 pixels: 3, 3, and a last step cut to 1 so as not to overshoot.
    if (stage.ball->PeekPosition().x != x) steps.push_back(stage.ball->PeekPosition().x - x);
    x = stage.ball->PeekPosition().x;
  }
  EXPECT_EQ(steps, (std::vector<int32_t>{3, 3, 1}));
  EXPECT_TRUE(IsNil(teleporter.PeekHeld()));
  EXPECT_EQ(stage.ball->PeekPosition(), (Point{17, 10}));
  EXPECT_EQ(stage.ball->tracker->PeekVelocity().x, 0.0);
  // It leaves with a velocity of its own, not the -3.0 it came in with.
  EXPECT_EQ(stage.ball->tracker->PeekVelocity().y, -1.0);
}

TEST(ExitDoor, CostsALifeAndPutsTheBallBackOrEndsTheGame) {
  struct Case {
    int32_t lives;
    Commands posted;
    Point at;
  };
  // The last life adds a second post, after the drain notice, with the stage index given to the
  // constructor. The ball then stays at (10, 10), as there is no further turn to put it back for.
  const Case cases[] = {
      {3, {{Code(MessageCode::BallDrained), 1}}, {295, 100}},
      {2, {{Code(MessageCode::BallDrained), 1}}, {295, 100}},
      {1, {{Code(MessageCode::BallDrained), 1}, {Code(MessageCode::EndStage), Code(StageIndex::HighScores)}}, {10, 10}},
  };
  for (const Case& c : cases) {
    GrabStage stage(c.lives);
    ExitDoor drain(GrabberView(), {0, 30, 0, 0, 0}, Code(StageIndex::HighScores));
    Touch(drain, *stage.ball);
    // The door lets go after 30 ticks even when the game is over.
    EXPECT_EQ(stage.TicksToRelease(drain), 30);
    EXPECT_EQ(stage.card.Lives(), c.lives - 1);
    EXPECT_EQ(stage.TakePosted(), c.posted) << c.lives << " lives";
    EXPECT_EQ(stage.ball->PeekPosition(), c.at);
    if (c.lives > 1) {
      EXPECT_EQ(stage.ball->tracker->PeekVelocity().y, -1.0);
    }
  }
}

}  // namespace
