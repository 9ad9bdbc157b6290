/*
 * Round-trips the score and lives classes through the object stream. The table pairs a class name
 * with a maker and an optional check, and one loop writes the made object, reads it back and
 * writes it again, expecting equal bytes. The card is given its values before the loop, because
 * the subscribers take what they show from it. Objects are made anew for each case and destroyed
 * at the end of its turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/object_stream.h"
#include "foundation/stream_bytes.h"
#include "kernel/views.h"
#include "table/bonus_payers.h"
#include "table/extra_ball.h"
#include "table/life_meter.h"
#include "table/life_states.h"
#include "table/number_views.h"
#include "table/score_subscribers.h"
#include "table/scripted_view.h"
#include "table/silent_track.h"
#include "table/weapon_charge.h"

namespace {

using table_test::SilentTrack;
using table_test::SmallFont;

// The rectangle and font are fixed so that cases differ in the digits alone, which is the least
// width shown: 2 turns 3 lives into "03".
GameInt* Digits(int32_t digits) { return new GameInt({2, 3, 40, 9}, digits, SmallFont()); }

// Gives one phase of each of three classes, two of them with a track that has no sample. The list
// is new on each call and goes to the meter built with it, so two meters never share one.
List* AllPhases() {
  auto* phases = new List;
  phases->AddAtTail(new NormalHP(3, 25, SilentTrack()));
  phases->AddAtTail(new RockShield());
  phases->AddAtTail(new PlayHP(2, 50, SilentTrack(), "Angry"));
  return phases;
}

using Case = StreamCase;

class ScoreAndLivesStreams : public ::testing::Test, protected table_test::CardStage {};

TEST_F(ScoreAndLivesStreams, EveryClassWritesReadsAndWritesTheSameBytes) {
  card.AddScore(1234567.0);
  card.AddBM(4);
  // A subscriber read back is listed again and shows the card's value at once.
  const auto shows = [](const char* text) {
    return [text](const Object& o) {
      // The subscriber wraps its display, so the text has to be read from the inner component,
      // which is a GameInt for lives, BM and BT and a GameDouble for the score.
      const GameComponent* display = As<GameDecorator>(o).PeekInner();
      if (const auto* digits = dynamic_cast<const GameInt*>(display)) {
        EXPECT_EQ(digits->Text(), text);
      } else {
        EXPECT_EQ(As<GameDouble>(*display).Text(), text);
      }
    };
  };
  const auto meterCheck = [](const Object& o) {
    const auto& meter = As<LifeMeter>(o);
    // An ASSERT in a lambda leaves the lambda alone, which here keeps the next lines from
    // following an unset handle.
    ASSERT_TRUE(meter.PeekPhases().IsSet());
    EXPECT_EQ(meter.PeekPhases()->GetItemsInContainer(), 3);
    EXPECT_EQ(meter.PeekRepeat(), 1);
    EXPECT_EQ(meter.hitPoints, 3);
    // Count() belongs to the handle, not to the list: it is 1 while the list holds 3 items.
    EXPECT_EQ(meter.PeekPhases().Count(), 1u);
  };
  const Case cases[] = {
      {"GameInt", [] { return Digits(5); }, {}},
      {"GameDouble",
       [] {
         return new GameDouble({0, 0, 40, 6}, 8, SmallFont());
       },
       {}},
      {"SubscribeScore",
       [] {
         // A width of 3 is less than the seven digits of the score, which must still appear whole.
         return new SubscribeScore(new GameDouble({0, 0, 40, 6}, 3, SmallFont()));
       },
       shows("1234567")},
      {"SubscribeLife", [] { return new SubscribeLife(Digits(2)); }, shows("03")},
      {"SubscribeBM", [] { return new SubscribeBM(Digits(2)); }, shows("04")},
      {"SubscribeBT", [] { return new SubscribeBT(Digits(2)); }, shows("00")},
      {"PopupBonus", [] { return new PopupBonus(Digits(1)); }, {}},
      {"ComputeBonus", [] { return new ComputeBonus(Digits(1)); }, {}},
      {"LifeMeter",
       [] {
         auto* meter = new LifeMeter(new FillRectView({0, 0, 8, 8}, 3), AllPhases(), 1);
         // Set after construction, so meterCheck can tell that the hit points themselves went
         // through the stream.
         meter->hitPoints = 3;
         return meter;
       },
       meterCheck},
      {"LifeSpecial",
       [] {
         auto* meter = new LifeSpecial(new FillRectView({0, 0, 8, 8}, 3), AllPhases(), 1);
         meter->hitPoints = 3;
         return meter;
       },
       meterCheck},
      {"NormalHP", [] { return new NormalHP(3, 25, SilentTrack()); },
       [](const Object& o) { EXPECT_EQ(As<NormalHP>(o).PeekScorePerHit(), 25); }},
      {"PlayHP", [] { return new PlayHP(2, 50, SilentTrack(), "Angry"); },
       [](const Object& o) { EXPECT_STREQ(As<PlayHP>(o).PeekScript().Text(), "Angry"); }},
      {"RockShield", [] { return new RockShield(); }, {}},
      {"WeaponSpecial", [] { return new WeaponSpecial(Digits(1), 7); },
       [](const Object& o) { EXPECT_EQ(As<WeaponSpecial>(o).PeekPower(), 7); }},
      {"ExtraLife",
       [] {
         return new ExtraLife(Digits(1), GameObjectFactory({3, 4}, new FillRectView({0, 0, 4, 4}, 9)));
       },
       [](const Object& o) {
         EXPECT_EQ(As<ExtraLife>(o).PeekTokens().PeekOffset(), (Point{3, 4}));
         EXPECT_TRUE(As<ExtraLife>(o).PeekTokens().PeekPrototype().IsSet());
       }},
      {"ExtraBall",
       [] {
         return new ExtraBall(Digits(1), GrabberSettings{100, 30, 1, 2, 0}, Vector{1.5, 9.0});
       },
       {}},
  };
  for (const Case& c : cases) {
    // Names the class in failures raised inside the check functions too, since these don't print
    // it themselves.
    SCOPED_TRACE(c.className);
    std::unique_ptr<Object> made(c.make());
    ASSERT_STREQ(made->NameOf(), c.className);
    const std::string bytes = Written(*made);
    std::unique_ptr<Object> read = ReadBack(bytes);
    ASSERT_STREQ(read->NameOf(), c.className);
    // Equal bytes show that reading restores what writing stores. A field left out of both would
    // go unseen here, which is why some cases also check values.
    EXPECT_EQ(Written(*read), bytes) << c.className;
    // An empty check, written {} in the table, is skipped.
    if (c.check) c.check(*read);
  }
}

}  // namespace
