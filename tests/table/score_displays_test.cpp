/*
 * Checks how numbers become text on the displays and how subscribers keep displays in step with
 * the card. The first tests hand ValueChanged packets straight to the displays; the later ones
 * wrap displays in subscribers, which fetch the value on construction and follow it until
 * destroyed. Destroying a subscriber acts differently by kind: score and lives subscribers take
 * just themselves off their lists, while a BM or BT subscriber clears both of those lists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kernel/game_group.h"
#include "table/edit_signature.h"
#include "table/number_views.h"
#include "table/score_subscribers.h"
#include "table/scripted_view.h"

namespace {

using table_test::CardStage;
using table_test::SmallFont;

class ScoreDisplays : public ::testing::Test, protected CardStage {};

TEST_F(ScoreDisplays, NumbersAreZeroFilledToTheirWidthWithEveryDigitOfAScore) {
  struct IntCase {
    int32_t width, value;
    const char* text;
  };
  // The width is a minimum, filled with zeros from the left: 42 at width 5 is "00042", while 12345
  // at width 2 is not cut.
  for (const IntCase& c : {IntCase{5, 42, "00042"}, IntCase{0, 42, "42"}, IntCase{2, 12345, "12345"}}) {
    GameInt view({0, 0, 40, 6}, c.width, SmallFont());
    // The packet takes a pointer to non-const data, hence the cast.
    BroadcastPkt packet(MessageCode::ValueChanged, const_cast<int32_t*>(&c.value), sizeof c.value);
    Deliver(view, packet);
    EXPECT_EQ(view.Text(), c.text) << c.value;
  }
  struct DoubleCase {
    int32_t width;
    double value;
    const char* text;
  };
  // The decimal point counts toward the width, so 2.5 at width 4 gets one zero. Large values are
  // written out in full: 1e12 has 13 digits and no exponent.
  for (const DoubleCase& c :
       {DoubleCase{8, 1234567.0, "01234567"}, DoubleCase{8, 123456.0, "00123456"}, DoubleCase{4, 2.5, "02.5"},
        DoubleCase{0, 0.0, "0"}, DoubleCase{9, 123456789.0, "123456789"}, DoubleCase{3, 1e12, "1000000000000"}}) {
    GameDouble view({0, 0, 40, 6}, c.width, SmallFont());
    BroadcastPkt packet(MessageCode::ValueChanged, const_cast<double*>(&c.value), sizeof c.value);
    Deliver(view, packet);
    EXPECT_EQ(view.Text(), c.text) << c.value;
  }
}

// A stage decides which displays take values from one run, and how many,
// one after another: those past the run's end take nothing and show 0, and
// a name display where a number lies finds no name, not other memory.
TEST_F(ScoreDisplays, DisplaysTakeOnlyWhatARunHolds) {
  GameGroup row({0, 0, 120, 6});
  auto* count = new GameInt({0, 0, 40, 6}, 0, SmallFont());
  auto* score = new GameDouble({40, 0, 40, 6}, 0, SmallFont());
  auto* name = new EditSignature({80, 0, 40, 6}, 8, SmallFont());
  row.Add(count);
  row.Add(score);
  row.Add(name);
  int32_t value = 42;
  BroadcastPkt shortRun(MessageCode::ValueChanged, &value, sizeof value);
  // The run is 4 bytes long. The first display takes them all, leaving nothing for the 8-byte
  // score or the name.
  Deliver(row, shortRun);
  EXPECT_EQ(count->Text(), "42");
  EXPECT_EQ(score->Text(), "0");
  EXPECT_STREQ(name->PeekText().Text(), "");
  // A high-score line whose name's place holds a score.
  table_test::SendEditLine(*name, 1, 12345.0, ObjString("ACE"));
  // As an integer the bits of 12345.0 are 0x40C81C8000000000, far past the single name at index 0.
  // The low 32 bits are all zero, so an index shortened to 32 bits would find "ACE".
  EXPECT_STREQ(name->PeekText().Text(), "");
}

TEST_F(ScoreDisplays, AFieldWiderThanTheTextBufferIsCutThere) {
  GameInt view({0, 0, 40, 6}, 1000000000, SmallFont());
  // No value was delivered, so the view shows 0, filled with zeros up to the limit of 80
  // characters.
  EXPECT_EQ(view.Text(), std::string(80, '0'));
}

TEST_F(ScoreDisplays, SubscribersShowTheCurrentValueAtOnceAndFollowChanges) {
  card.AddScore(1234567.0);
  card.AddLives(2);
  card.AddBM(4);
  card.AddBT(7);
  auto* score = new GameDouble({0, 0, 40, 6}, 8, SmallFont());
  auto* lives = new GameInt({0, 0, 40, 6}, 2, SmallFont());
  auto* bm = new GameInt({0, 0, 40, 6}, 2, SmallFont());
  auto* bt = new GameInt({0, 0, 40, 6}, 2, SmallFont());
  SubscribeScore s(score);
  SubscribeLife l(lives);
  SubscribeBM m(bm);
  SubscribeBT t(bt);
  EXPECT_EQ(score->Text(), "01234567");
  // The card starts with 3 lives and was given 2 more.
  EXPECT_EQ(lives->Text(), "05");
  EXPECT_EQ(bm->Text(), "04");
  EXPECT_EQ(bt->Text(), "07");
  card.AddScore(-1234525.0);
  card.AddLives(-1);
  card.AddBM(1);
  card.AddBT(92);
  // 1234567 - 1234525 = 42, filled to the width of 8.
  EXPECT_EQ(score->Text(), "00000042");
  EXPECT_EQ(lives->Text(), "04");
  EXPECT_EQ(bm->Text(), "05");
  // 7 + 92 = 99 is the highest BT before the wrap.
  EXPECT_EQ(bt->Text(), "99");
  // BT wraps at a hundred: the display shows 0 and one extra life is posted.
  card.AddBT(1);
  EXPECT_EQ(bt->Text(), "00");
  EXPECT_EQ(table_test::TakePosted(glass), (std::vector<std::string>{"notify 1005 1"}));
}

TEST_F(ScoreDisplays, ScoreAndLivesSubscribersLeaveTheirListsWhenDestroyed) {
  // Under the sanitizers a delivery to a destroyed subscriber is caught; the
  // displays that stay keep hearing their values.
  auto* keptScore = new GameDouble({0, 0, 40, 6}, 1, SmallFont());
  auto* keptLives = new GameInt({0, 0, 40, 6}, 1, SmallFont());
  SubscribeScore score(keptScore);
  SubscribeLife lives(keptLives);
  for (int round = 0; round < 2; ++round) {
    // Joins the list behind the kept subscriber and leaves it at once, so a removal that took the
    // wrong entry would silence the kept display.
    delete new SubscribeScore(new GameDouble({0, 0, 40, 6}, 1, SmallFont()));
    delete new SubscribeLife(new GameInt({0, 0, 40, 6}, 1, SmallFont()));
  }
  card.AddScore(10.0);
  card.AddLives(1);
  EXPECT_EQ(keptScore->Text(), "10");
  // 3 lives plus 1; the width of 1 adds no zeros.
  EXPECT_EQ(keptLives->Text(), "4");
}

TEST_F(ScoreDisplays, ABMOrBTSubscriberTakesEveryBMAndBTDisplayWithIt) {
  // Both kinds are tried, since either one must silence the watchers of both values.
  for (bool dropBM : {true, false}) {
    stage::Probe bmWatcher("bm", {0, 0, 1, 1}, kBroadcastKind);
    stage::Probe btWatcher("bt", {0, 0, 1, 1}, kBroadcastKind);
    card.WatchBM(bmWatcher);
    card.WatchBT(btWatcher);
    if (dropBM) {
      delete new SubscribeBM(new GameInt({0, 0, 40, 6}, 1, SmallFont()));
    } else {
      delete new SubscribeBT(new GameInt({0, 0, 40, 6}, 1, SmallFont()));
    }
    card.AddBM(1);
    card.AddBT(1);
    // The one value received is the one sent on watching. Sizes are compared and not values,
    // because BM and BT carry over from the first turn to the second.
    EXPECT_EQ(bmWatcher.received.size(), 1u) << dropBM;
    EXPECT_EQ(btWatcher.received.size(), 1u) << dropBM;
  }
}

}  // namespace
