/*
 * Drives life meters, charged balls and the extra-ball parts with hand-sent commands and timer
 * ticks, so every flash, phase and charge is timed to the tick. A meter works through a list of
 * phases, each of which sets its hit points and decides when it is over. ScriptedView stands in
 * for the picture and records the scripts played on it, while the card keeps score, hits, BT and
 * lives. Meters must be sent "Start" before they are hit.
 */
#include "table/life_meter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/playground.h"
#include "table/extra_ball.h"
#include "table/life_states.h"
#include "table/scripted_view.h"
#include "table/silent_track.h"
#include "table/weapon_charge.h"

namespace {

using table_test::CardStage;
using table_test::ScriptedView;
using table_test::SendCommand;
using table_test::SendPlay;
using table_test::SendTimer;
using table_test::SilentTrack;

// The order of the arguments is the order of the phases. The list and its states are allocated
// here and pass to the meter, whose last copy deletes them.
List* Phases(std::initializer_list<LifeState*> states) {
  auto* list = new List;
  for (LifeState* state : states) list->AddAtTail(state);
  return list;
}

class Lives : public ::testing::Test, protected CardStage {
 protected:
  CountingHost sound_;
  stage::RecordingRoot root_;
};

// Hits land at tick 0 and `later` ticks on: a hit while the flash has more
// than 12 of its 19 ticks left (the first 7) is ignored.
TEST_F(Lives, AHitInTheFirstSevenFlashTicksIsIgnored) {
  // The edge lies between 6 and 7: after 6 ticks 13 of the 19 are left and the hit is ignored,
  // after 7 ticks 12 are left and it counts, taking the meter from 3 points to 1.
  for (int32_t later = 1; later <= 10; ++later) {
    LifeMeter meter(new ScriptedView(), Phases({new NormalHP(3, 25, SilentTrack())}), 0);
    SendPlay(meter, "Start");
    // The card lives on through all ten rounds while the meter is new in each, so score and hits
    // are measured as differences.
    const double score = card.Score();
    const int32_t hits = card.Hits();
    SendCommand(meter, MessageCode::Damage, 1);
    SendTimer(meter, static_cast<uint32_t>(later));
    SendCommand(meter, MessageCode::Damage, 1);
    const int32_t counted = later >= 7 ? 2 : 1;
    EXPECT_EQ(meter.hitPoints, 3 - counted) << later;
    EXPECT_EQ(card.Hits() - hits, counted) << later;
    EXPECT_EQ(card.Score() - score, 25.0 * counted) << later;
  }
  // Six second hits fell in the first seven ticks, four came later.
  EXPECT_EQ(sound_.plays, 6 * 1 + 4 * 2);
}

TEST_F(Lives, ThreeHitsFiveTicksApartLeaveOnePointThenAThirdEndsThePhase) {
  auto* core = new ScriptedView();
  LifeMeter meter(core, Phases({new NormalHP(3, 0, SilentTrack()), new NormalHP(9, 0, SilentTrack())}), 0);
  SendPlay(meter, "Start");
  // The hits fall at ticks 0, 5 and 10. The one at 5 finds 14 flash ticks left and is ignored
  // without restarting the flash, so the one at 10 finds 9 left and counts: 3 - 2 = 1.
  for (int hit = 0; hit < 3; ++hit) {
    SendCommand(meter, MessageCode::Damage, 1);
    SendTimer(meter, 5);
  }
  EXPECT_EQ(meter.hitPoints, 1);
  EXPECT_EQ(meter.PeekPhaseIndex(), 0);
  // This brings the clock to tick 17, seven after the last counted hit, which is the earliest
  // moment another can count.
  SendTimer(meter, 2);
  SendCommand(meter, MessageCode::Damage, 1);
  EXPECT_EQ(meter.hitPoints, 0);
  SendTimer(meter);
  EXPECT_EQ(meter.PeekPhaseIndex(), 1);
  EXPECT_EQ(meter.hitPoints, 9);
}

// The last hit of a plain phase ends it at the next tick; the last hit of a
// scripted phase still flashes all its 19 ticks.
TEST_F(Lives, TheLastHitEndsAPhaseAfterItsFlash) {
  struct Case {
    LifeState* first;
    int32_t ticksToEnd;
  };
  for (const Case& c :
       {Case{new NormalHP(1, 0, SilentTrack()), 1}, Case{new PlayHP(1, 0, SilentTrack(), "Angry"), 19}}) {
    auto* core = new ScriptedView();
    LifeMeter meter(core, Phases({c.first, new NormalHP(5, 0, SilentTrack())}), 0);
    SendPlay(meter, "Start");
    SendCommand(meter, MessageCode::Damage, 1);
    // Stops one tick short of the end, to show that the phase is still running. The plain phase
    // ends at its first tick, so there is nothing to wait for.
    if (c.ticksToEnd > 1) SendTimer(meter, static_cast<uint32_t>(c.ticksToEnd - 1));
    EXPECT_EQ(meter.PeekPhaseIndex(), 0) << c.ticksToEnd;
    SendTimer(meter);
    EXPECT_EQ(meter.PeekPhaseIndex(), 1) << c.ticksToEnd;
    EXPECT_EQ(meter.hitPoints, 5);
  }
}

TEST_F(Lives, AfterTheLastPhaseTheOwnerEndsOrThePhasesStartAgain) {
  for (int32_t repeat : {0, 1}) {
    auto* core = new ScriptedView();
    // The shield takes its length from this script, so it must be set before the phase begins; the
    // 29 + 1 ticks below check it exactly.
    core->lengths["Ready"] = 30;
    auto* meter = new LifeMeter(
        core, Phases({new PlayHP(1, 0, SilentTrack(), "Angry"), new RockShield(), new NormalHP(1, 0, SilentTrack())}),
        repeat);
    root_.Add(meter);
    const int32_t bt = card.BT();
    SendPlay(*meter, "Start");
    SendCommand(*meter, MessageCode::Damage, 1);
    SendTimer(*meter, 19);
    EXPECT_EQ(meter->PeekPhaseIndex(), 1);
    // The shield lasts as long as "Ready" plays and takes no hits.
    SendCommand(*meter, MessageCode::Damage, 1);
    SendTimer(*meter, 29);
    EXPECT_EQ(meter->PeekPhaseIndex(), 1);
    SendTimer(*meter, 1);
    EXPECT_EQ(meter->PeekPhaseIndex(), 2);
    SendCommand(*meter, MessageCode::Damage, 1);
    SendTimer(*meter);
    // Without repeat the owner is notified, BT rises by one and the meter stops taking timer
    // packets. With repeat the first phase begins again with its point restored and plays "Angry"
    // once more, but "Start" is not replayed.
    if (repeat == 0) {
      EXPECT_EQ(card.BT(), bt + 1);
      EXPECT_EQ(core->played, (std::vector<std::string>{"Start", "Angry", "Ready", "notify18"}));
      EXPECT_EQ(meter->PeekMask() & kTimerKind, 0u);
    } else {
      EXPECT_EQ(card.BT(), bt);
      EXPECT_EQ(meter->PeekPhaseIndex(), 0);
      EXPECT_EQ(core->played, (std::vector<std::string>{"Start", "Angry", "Ready", "Angry"}));
      EXPECT_EQ(meter->hitPoints, 1);
    }
    root_.DestroyAll();
  }
}

TEST_F(Lives, OnlyAChargedBallHurtsASpecialMeter) {
  LifeSpecial boss(new ScriptedView(), Phases({new NormalHP(50, 0, SilentTrack())}), 0);
  SendPlay(boss, "Start");
  SendCommand(boss, MessageCode::Damage, 5);
  EXPECT_EQ(boss.hitPoints, 50);
  auto* ballCore = new ScriptedView();
  WeaponSpecial ball(ballCore, 7);
  // The same touch is delivered before and after charging, so the charge alone makes the
  // difference. The damage is the ball's own 7, not the 100 it was charged with: 50 - 7 = 43.
  CollideToPkt touch(MessageCode::Reflect, &boss, nullptr);
  Deliver(ball, touch);
  EXPECT_EQ(boss.hitPoints, 50);
  SendCommand(ball, MessageCode::ChargeWeapon, 100);
  Deliver(ball, touch);
  EXPECT_EQ(boss.hitPoints, 43);
}

TEST_F(Lives, ARechargeOnlyRenewsTheChargeTime) {
  auto* core = new ScriptedView();
  WeaponSpecial ball(core, 7);
  SendCommand(ball, MessageCode::ChargeWeapon, 150);
  SendTimer(ball, 50);
  // The new time replaces the 100 ticks still left and is not added to them, so "Drain" comes
  // after 300 ticks rather than 400. "Charge" is not played again.
  SendCommand(ball, MessageCode::ChargeWeapon, 300);
  EXPECT_EQ(core->played, (std::vector<std::string>{"Charge"}));
  SendTimer(ball, 299);
  EXPECT_EQ(core->played, (std::vector<std::string>{"Charge"}));
  SendTimer(ball, 1);
  EXPECT_EQ(core->played, (std::vector<std::string>{"Charge", "Drain"}));
  EXPECT_EQ(ball.PeekCharge(), 0);
  SendTimer(ball, 10);
  EXPECT_EQ(core->played.size(), 2u);
}

// BT passing 99 and a ball caught by the extra-ball kicker each post one
// notification; the ExtraLife on the field turns each into exactly one life
// and a token at the same place on the screen.
TEST_F(Lives, BTWrapAndExtraBallCatchEachGiveOneLifeAndAToken) {
  Playground field(Rect{0, 0, 320, 800});
  field.ScrollBy({0, 300});
  // Read after scrolling, since the view's corner turns a screen position into a field position.
  // The 20-pixel view at 100 has its centre at 110, and a 4-pixel token centred there starts at
  // 108.
  const Rect view = field.PeekViewRect();
  auto* tokenPrototype = new ScriptedView({0, 0, 4, 4});
  auto* extraLife = new ExtraLife(new ScriptedView({100, 100, 120, 120}), GameObjectFactory({0, 0}, tokenPrototype));
  field.Add(extraLife);
  auto* kicker = new ExtraBall(new ScriptedView(), GrabberSettings{}, Vector{0.0, 5.0});
  field.Add(kicker);
  ScriptedView ball;

  const int32_t lives = card.Lives();
  card.AddBT(99);
  card.AddBT(1);
  // Asking the kicker also posts its notification, so this call is the catch itself.
  EXPECT_TRUE(kicker->CanGrab(ball));
  int32_t notifications = 0;
  while (const std::unique_ptr<MsgPkt> p = glass.NextPacket()) {
    ++notifications;
    Deliver(*extraLife, *p);
  }
  EXPECT_EQ(notifications, 2);
  EXPECT_EQ(card.Lives(), lives + 2);
  // The two parts added above and one token for each notification.
  EXPECT_EQ(field.CountChildren(), 4);
  GameComponent* token = nullptr;
  // Tokens are told apart by their 4 by 4 size; the search keeps the last one it meets.
  for (GameComponent* c = field.Front(); !IsNil(c); c = field.After(*c)) {
    if (c->PeekSize() == Point{4, 4}) token = c;
  }
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->PeekPosition(), (Point{108 + view.x0, 108 + view.y0}));
}

TEST_F(Lives, TheExtraBallKickerStaysLitFiveHundredTicks) {
  auto* core = new ScriptedView();
  ExtraBall kicker(core, GrabberSettings{}, Vector{0.0, 5.0});
  SendPlay(kicker, "Star");
  SendTimer(kicker, 499);
  EXPECT_EQ(kicker.PeekLit(), 1);
  SendTimer(kicker, 1);
  EXPECT_EQ(kicker.PeekLit(), -1);
  EXPECT_EQ(core->played, (std::vector<std::string>{"Star", "Start"}));
}

TEST_F(Lives, CopiesShareThePhasesAndTheLastOneDeletesThem) {
  auto* first = new LifeMeter(new ScriptedView(), Phases({new NormalHP(2, 0, SilentTrack())}), 0);
  auto* copy = static_cast<LifeMeter*>(first->Clone());
  // The count is the number of meters sharing the list: two after cloning, one after the first is
  // deleted. The copy must still be able to start its phase then.
  EXPECT_EQ(copy->PeekPhases().Count(), 2u);
  delete first;
  EXPECT_EQ(copy->PeekPhases().Count(), 1u);
  SendPlay(*copy, "Start");
  EXPECT_EQ(copy->hitPoints, 2);
  delete copy;
}

}  // namespace
