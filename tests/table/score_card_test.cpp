/*
 * Checks the arithmetic of the score card and what it tells others. Watchers are sent the current
 * value when they are added and each new value after that, so the expected lists start with the
 * value at the time of watching. Events meant for the stage, such as an extra life, are read from
 * the glass with TakePosted, which also empties it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "kernel/views.h"
#include "table/scripted_view.h"

namespace {

using stage::Probe;
using table_test::TakePosted;

// Shows the score: takes float64 values from ValueChanged broadcasts.
class ScoreDisplay : public GameView {
 public:
  // The mask lets broadcasts through to OnBroadcast, as the probes in this document's tests do
  // with the same kind.
  ScoreDisplay() : GameView(Rect{0, 0, 10, 10}) { mask_ = kBroadcastKind; }
  void OnBroadcast(BroadcastEvent* e) override { seen.push_back(e->TakeFloat64()); }
  Object* Clone() const override { return new ScoreDisplay(*this); }
  std::vector<double> seen;
};

class Card : public ::testing::Test, protected table_test::CardStage {};

// Hits count in whole fifties: 149 hits give 2, so with BM 2 and BT 3 the bonus is 2 * 100 * 3 * 2
// = 1200, while 40 hits give nothing.
TEST_F(Card, TakeBonusPaysHundredsPerFiftyHitsTimesBTTimesBM) {
  struct Case {
    int32_t hits, bm, bt;
    double bonus;
  };
  const Case cases[] = {
      {149, 2, 3, 1200.0}, {149, 1, 3, 600.0}, {40, 5, 5, 0.0}, {50, 1, 1, 100.0}, {250, 3, 4, 6000.0}};
  for (const Case& c : cases) {
    card.AddHits(c.hits);
    card.AddBM(c.bm);
    card.AddBT(c.bt);
    EXPECT_EQ(card.TakeBonus(), c.bonus) << c.hits;
    // TakeBonus clears all three counters, and the next case relies on that because it adds to the
    // same card.
    EXPECT_EQ(card.Hits(), 0);
    EXPECT_EQ(card.BM(), 0);
    EXPECT_EQ(card.BT(), 0);
  }
}

TEST_F(Card, BTWrapsAtAHundredAndGrantsALife) {
  Probe watcher("bt", {0, 0, 1, 1}, kBroadcastKind);
  card.AddBT(99);
  card.WatchBT(watcher);
  card.AddBT(1);
  EXPECT_EQ(card.BT(), 0);
  EXPECT_EQ(watcher.received, (std::vector<int32_t>{99, 0}));
  EXPECT_EQ(TakePosted(glass), (std::vector<std::string>{"notify 1005 1"}));
}

TEST_F(Card, ScoreStopsAtItsCeilingAndEndsTheStageTowardStageEleven) {
  ScoreDisplay display;
  card.AddScore(999999000.0);
  // Still below the ceiling, so nothing is posted yet.
  EXPECT_TRUE(TakePosted(glass).empty());
  card.WatchScore(display);
  card.AddScore(5000.0);
  // 999999000 + 5000 would be 1000004000; the score is held at 999999999 instead.
  EXPECT_EQ(card.Score(), 999999999.0);
  EXPECT_EQ(display.seen, (std::vector<double>{999999000.0, 999999999.0}));
  EXPECT_EQ(TakePosted(glass), (std::vector<std::string>{"command 1 11"}));
}

TEST_F(Card, EverySubscriberSeesTheWholeValue) {
  stage::RecordingRoot root;
  auto* first = new ToggleView({0, 0, 1, 1}, Bitmap(), Bitmap(), 1);
  auto* second = new ToggleView({2, 0, 3, 1}, Bitmap(), Bitmap(), 1);
  root.Add(first);
  root.Add(second);
  card.WatchBM(*first);
  card.WatchBM(*second);
  EXPECT_FALSE(first->IsLit());
  card.AddBM(1);
  EXPECT_TRUE(first->IsLit());
  EXPECT_TRUE(second->IsLit());
  EXPECT_EQ(card.BM(), 1);
  card.DropBMBTWatchers();
  card.AddBM(-1);
  // BM is back at 0, but the view was dropped from the list and keeps its last state.
  EXPECT_TRUE(first->IsLit());
}

TEST_F(Card, StashAndRestoreCarryTheCardAcrossABonusStage) {
  Probe lives("lives", {0, 0, 1, 1}, kBroadcastKind);
  card.NewGame();
  card.WatchLives(lives);
  card.AddScore(1234.0);
  card.AddBM(2);
  card.AddBT(3);
  card.AddHits(60);
  card.AddLives(-1);
  card.Stash();
  // Stash clears score, BM, BT and hits but leaves the lives at 2.
  EXPECT_EQ(card.Score(), 0.0);
  EXPECT_EQ(card.BM(), 0);
  EXPECT_EQ(card.BT(), 0);
  EXPECT_EQ(card.Hits(), 0);
  EXPECT_EQ(card.Lives(), 2);
  card.AddScore(500.0);
  card.AddLives(1);
  card.Restore();
  std::ostringstream printed;
  card.PrintOn(printed);
  // What was earned in between is replaced, not added: the score is 1234 rather than 1734, and the
  // lives are 2 rather than 3.
  EXPECT_EQ(printed.str(), "1234, 2, 2, 100, 3");
  // The 3 on watching, then 2, 3 and the 2 from Restore. The watcher stays listed throughout, and
  // Stash sends it nothing.
  EXPECT_EQ(lives.received, (std::vector<int32_t>{3, 2, 3, 2}));
}

TEST_F(Card, NewGameAndSetLivesStartFromTheInitialLives) {
  card.AddLives(4);
  card.AddHits(7);
  card.NewGame();
  EXPECT_EQ(card.Lives(), 3);
  // NewGame resets the lives to the initial 3 but leaves the hits alone.
  EXPECT_EQ(card.Hits(), 7);
  card.SetLives(5);
  EXPECT_EQ(card.Lives(), 5);
  // SetLives also moved the initial count, so a new game now begins with 5.
  card.NewGame();
  EXPECT_EQ(card.Lives(), 5);
  EXPECT_EQ(card.InitialLives(), 5);
}

TEST_F(Card, AnUnwatchedComponentHearsNoMore) {
  Probe watcher("score", {0, 0, 1, 1}, kBroadcastKind);
  card.WatchLives(watcher);
  card.Unwatch(watcher);
  card.AddLives(1);
  EXPECT_EQ(watcher.received, (std::vector<int32_t>{3}));
}

}  // namespace
