/*
 * Checks how an end-of-ball popup and a transfer after a bonus stage pay points into the card in
 * steps of a hundred. Tests send commands, script names and timer packets straight to the payer,
 * then compare the card, the displayed texts, the scripts played and the global pause count. In
 * both payers the first payment comes after a wait of 60 ticks and later ones follow tick by tick.
 * A popup holds the play field paused from the moment it shows until the drain reports again or
 * the popup is destroyed.
 */
#include "table/bonus_payers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/game_group.h"
#include "kernel/game_state.h"
#include "table/number_views.h"
#include "table/scripted_view.h"

namespace {

using table_test::CardStage;
using table_test::ScriptedView;
using table_test::SendCommand;
using table_test::SendPlay;
using table_test::SendTimer;
using table_test::SmallFont;

// A bonus panel: an animation and the five displays of the run, in order.
struct Panel {
  // A payer is given just the group, while the other pointers let a test look at the parts inside
  // it. Shown lists the texts in the order in which the displays were added.
  Panel() : group(new GameGroup(Rect{0, 0, 100, 100})) {
    script = new ScriptedView({0, 60, 10, 70});
    group->Add(script);
    displayed = new GameDouble({0, 50, 40, 56}, 1, SmallFont());
    remaining = new GameDouble({0, 40, 40, 46}, 1, SmallFont());
    hitTerm = new GameInt({0, 30, 40, 36}, 1, SmallFont());
    bt = new GameInt({0, 20, 40, 26}, 1, SmallFont());
    bm = new GameInt({0, 10, 40, 16}, 1, SmallFont());
    for (GameComponent* d : std::vector<GameComponent*>{displayed, remaining, hitTerm, bt, bm}) group->Add(d);
  }
  std::vector<std::string> Shown() const {
    return {displayed->Text(), remaining->Text(), hitTerm->Text(), bt->Text(), bm->Text()};
  }
  GameGroup* group;
  ScriptedView* script;
  GameDouble* displayed;
  GameDouble* remaining;
  GameInt* hitTerm;
  GameInt* bt;
  GameInt* bm;
};

class Bonus : public ::testing::Test, protected CardStage {
 protected:
  int32_t Count(const std::vector<std::string>& played, const std::string& name) {
    return static_cast<int32_t>(std::count(played.begin(), played.end(), name));
  }
};

TEST_F(Bonus, TheEndOfBallBonusIsShownThenPaidAHundredATick) {
  Panel panel;
  PopupBonus popup(panel.group);
  card.AddScore(5000.0);
  // The expected bonus is the hit term times BT times BM: 200 × 3 × 2 = 1200. The hit terms in
  // these tests fit a hundred for each full fifty hits, so 149 hits give 200.
  card.AddHits(149);
  card.AddBM(2);
  card.AddBT(3);
  SendCommand(popup, MessageCode::BallDrained, 1);
  EXPECT_TRUE(popup.IsShowing());
  EXPECT_EQ(GameState::Current().pauseCount, 1);
  EXPECT_EQ(panel.script->played, (std::vector<std::string>{"Begin"}));
  EXPECT_EQ(panel.Shown(), (std::vector<std::string>{"5000", "1200", "200", "3", "2"}));
  // The counters are already cleared when the bonus is shown, before any of it is paid.
  EXPECT_EQ(card.Hits() + card.BM() + card.BT(), 0);
  // Nothing is paid for 59 ticks, and the sixtieth brings the first hundred.
  SendTimer(popup, 59);
  EXPECT_EQ(card.Score(), 5000.0);
  SendTimer(popup, 1);
  EXPECT_EQ(card.Score(), 5100.0);
  EXPECT_EQ(panel.Shown(), (std::vector<std::string>{"5100", "1100", "200", "3", "2"}));
  // Eleven more ticks pay the other 1100, which makes 12 payments and 12 beeps in all.
  for (int tick = 0; tick < 11; ++tick) SendTimer(popup, 1);
  EXPECT_EQ(card.Score(), 6200.0);
  EXPECT_EQ(popup.PeekRemaining(), 0.0);
  EXPECT_EQ(Count(panel.script->played, "Beep"), 12);
  EXPECT_EQ(panel.script->played.back(), "Stop");
  SendTimer(popup, 5);
  EXPECT_EQ(card.Score(), 6200.0);
  // Still showing until the drain's next word; then the play field moves.
  EXPECT_EQ(GameState::Current().pauseCount, 1);
  SendCommand(popup, MessageCode::BallDrained, 0);
  EXPECT_FALSE(popup.IsShowing());
  EXPECT_EQ(GameState::Current().pauseCount, 0);
}

TEST_F(Bonus, NoBonusWhenACounterIsEmpty) {
  struct Case {
    int32_t hits, bm, bt;
  };
  // Forty hits count as empty too, since they are too few for a hit term. In all three cases the
  // counters must keep their values.
  for (const Case& c : {Case{40, 2, 3}, Case{149, 0, 3}, Case{149, 2, 0}}) {
    Panel panel;
    PopupBonus popup(panel.group);
    // The card is shared by the rounds of the loop, so adding the difference sets each counter to
    // exactly the value of the case.
    card.AddHits(c.hits - card.Hits());
    card.AddBM(c.bm - card.BM());
    card.AddBT(c.bt - card.BT());
    SendCommand(popup, MessageCode::BallDrained, 1);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_TRUE(panel.script->played.empty());
    EXPECT_EQ(card.Hits(), c.hits);
    EXPECT_EQ(card.BM(), c.bm);
    EXPECT_EQ(card.BT(), c.bt);
    // No pause was taken, so this second command must not bring the count below zero.
    SendCommand(popup, MessageCode::BallDrained, 0);
    EXPECT_EQ(GameState::Current().pauseCount, 0) << c.hits;
  }
}

TEST_F(Bonus, APopupDestroyedWhileShowingLetsThePlayFieldMove) {
  {
    PopupBonus popup(new ScriptedView());
    card.AddHits(50);
    card.AddBM(1);
    card.AddBT(1);
    SendCommand(popup, MessageCode::BallDrained, 1);
    EXPECT_EQ(GameState::Current().pauseCount, 1);
  }
  EXPECT_EQ(GameState::Current().pauseCount, 0);
}

TEST_F(Bonus, TheTransferAfterABonusStageRestoresTheCardAndPaysWholeHundreds) {
  card.AddScore(7000.0);
  card.AddBM(2);
  card.Stash();
  // Points added after the stash are what the bonus stage earned; the 7000 and the BM of 2 come
  // back when "Start" is played.
  card.AddScore(250.0);
  Panel panel;
  ComputeBonus transfer(panel.group);
  SendPlay(transfer, "Start");
  EXPECT_EQ(card.Score(), 7000.0);
  EXPECT_EQ(card.BM(), 2);
  EXPECT_EQ(panel.displayed->Text(), "7000");
  EXPECT_EQ(panel.remaining->Text(), "250");
  // Time alone pays nothing: the countdown waits for "Calculate".
  SendTimer(transfer, 100);
  EXPECT_EQ(card.Score(), 7000.0);
  SendPlay(transfer, "Calculate");
  // Payments fall at ticks 60, 61 and 62. The 250 points take three whole hundreds, so the card
  // ends at 7300 and the remainder at 250 - 300 = -50.
  SendTimer(transfer, 60);
  SendTimer(transfer, 1);
  EXPECT_EQ(panel.script->played.back(), "Beep");
  SendTimer(transfer, 1);
  EXPECT_EQ(card.Score(), 7300.0);
  EXPECT_EQ(panel.displayed->Text(), "7300");
  EXPECT_EQ(panel.remaining->Text(), "-50");
  EXPECT_EQ(panel.script->played, (std::vector<std::string>{"Start", "Calculate", "Beep", "Beep", "Beep", "Stop"}));
}

TEST_F(Bonus, NothingEarnedStopsAtOnce) {
  card.AddScore(300.0);
  card.Stash();
  ScriptedView* script = new ScriptedView();
  ComputeBonus transfer(script);
  SendPlay(transfer, "Start");
  SendPlay(transfer, "Calculate");
  EXPECT_EQ(script->played, (std::vector<std::string>{"Start", "Calculate", "Stop"}));
  // With nothing to pay there is no beep, and the countdown is left at -1.
  EXPECT_EQ(transfer.PeekCountdown(), -1);
  EXPECT_EQ(card.Score(), 300.0);
}

// Timer packets of several ticks overshoot the one-tick wait between steps;
// the transfer keeps paying a hundred per packet until all is paid.
TEST_F(Bonus, PacketsOfSeveralTicksStillPayEverything) {
  for (uint32_t ticks : {1u, 2u, 6u}) {
    // 250 hits with both factors at 1 make 500 points: one payment after the 60 ticks and one for
    // each of the four packets, whatever their size.
    card.AddHits(250 - card.Hits());
    card.AddBM(1 - card.BM());
    card.AddBT(1 - card.BT());
    // The score carries over from round to round, so the test compares the gain instead of the
    // total.
    const double before = card.Score();
    ScriptedView* script = new ScriptedView();
    PopupBonus popup(script);
    SendCommand(popup, MessageCode::BallDrained, 1);
    SendTimer(popup, 60);
    for (int packet = 0; packet < 4; ++packet) SendTimer(popup, ticks);
    EXPECT_EQ(card.Score() - before, 500.0) << ticks;
    EXPECT_EQ(Count(script->played, "Beep"), 5) << ticks;
    EXPECT_EQ(script->played.back(), "Stop") << ticks;
    SendCommand(popup, MessageCode::BallDrained, 0);
  }
}

}  // namespace
