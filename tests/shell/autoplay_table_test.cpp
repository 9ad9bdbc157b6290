// The built-in player on a flipper table built in code, played tick by tick
// here: the keys it presses go straight to the play field.
#include "shell/autoplay_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "kernel/packets.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"
#include "kernel/vector_tracker.h"
#include "platform/scan_codes.h"
#include "shell/autoplay_keys.h"
#include "shell/autoplay_survey.h"
#include "support/table_stages.h"
#include "table/grabbers.h"
#include "table/plunger.h"

namespace {

using shell::BallEvent;
using table_stages::FlipperTable;

// Passes each key straight to the field and keeps a log. The base class filters repeated requests,
// so sent holds the changes of a key and not the calls.
class FieldKeys final : public shell::PlayerKeys {
 public:
  explicit FieldKeys(GameComponent& field) : field_(field) {}

  std::vector<std::pair<int32_t, bool>> sent;

 protected:
  void Send(int32_t code, bool pressed) override {
    sent.emplace_back(code, pressed);
    KeyPkt key(pressed ? 1 : 0, code);
    field_.Handle(key);
  }

 private:
  GameComponent& field_;
};

// A table and, when it plays, the player: each tick the player looks and
// presses its keys before time moves on, as in the game's loop.
struct Game {
  Game(const FlipperTable& table, bool withPlayer, uint32_t firstTick = 0)
      : field(table_stages::BuildFlipperTable(table)), keys(*field), playing(withPlayer), tick(firstTick) {}

  // The player sees the field as it stands at this tick, and its keys take effect before the timer
  // moves the ball. What happens during that move is noticed at the player's next look, one tick
  // later.
  void Tick() {
    if (playing) player.Play(shell::Survey(*field), tick, keys);
    for (const BallEvent& event : player.TakeEvents()) events.push_back(event);
    TimerPkt timer(1);
    field->Handle(timer);
    ++tick;
  }
  const VectorTracker& Ball() const { return *shell::Survey(*field).balls.at(0); }
  bool Drained() const { return !IsNil(shell::Survey(*field).drains.at(0)->PeekHeld()); }

  ScoreCard card{3};
  std::unique_ptr<Playground> field;
  // Refers to *field, so it has to be declared after field.
  FieldKeys keys;
  shell::TablePlayer player;
  bool playing;
  uint32_t tick;
  std::vector<BallEvent> events;
};

constexpr uint32_t kLimit = 1800;  // half a minute

// The table's walls and a resting flipper give back every bit of a fast
// ball's speed, so the balls that are lost are the slow ones that roll off a
// flipper: those are the ones dropped here.
TEST(AutoplayTable, TheFlippersSendSlowBallsBackUpAndKeepThemInPlay) {
  struct Drop {
    const char* what;
    Point at;
  };
  const Drop drops[] = {
      {"onto the left flipper's middle", {118, 90}},
      {"onto the right flipper's middle", {194, 90}},
      {"near the left tip", {130, 80}},
      {"near the right tip", {180, 85}},
      {"high on the left guide", {20, 130}},
      {"high on the right guide", {270, 130}},
      {"low on the left guide", {60, 110}},
      {"low on the right guide", {240, 110}},
  };
  uint32_t alone = 0;
  uint32_t played = 0;
  for (const Drop& drop : drops) {
    SCOPED_TRACE(drop.what);
    FlipperTable table;
    table.ball = drop.at;
    bool upAgain = false;
    // The same drop is run twice, first left alone and then with the player, so the two totals
    // compare like with like.
    for (const bool withPlayer : {false, true}) {
      Game game(table, withPlayer);
      bool fell = false;
      while (game.tick < kLimit && !game.Drained()) {
        game.Tick();
        const int32_t y = game.Ball().PeekPosition().y;
        // y grows upwards. The drops start between 80 and 130, so a ball that has been under 70
        // and later passes 150 has come back higher than it began.
        fell = fell || y < 70;
        upAgain = upAgain || (withPlayer && fell && y > 150);
      }
      if (!withPlayer) {
        EXPECT_LT(game.tick, 200u) << "left alone the ball rolls off into the drain";
      }
      (withPlayer ? played : alone) += game.tick;
    }
    EXPECT_TRUE(upAgain) << "the player never sent the ball back up";
  }
  // The eight played games can last at most 8 x 1800 = 14400 ticks together, so this can hold only
  // if the balls left alone last 1440 or less in all.
  EXPECT_GE(played, 10 * alone) << "balls lasted " << played << " ticks with the player, " << alone << " without";
}

TEST(AutoplayTable, ThePlungerIsPulledToAChargeThatVariesAndTheBallGoesUpTheLane) {
  std::set<int32_t> charges;
  // Nothing but the starting tick differs between these games, so it alone has to make the charge
  // vary.
  for (const uint32_t firstTick : {0u, 1000u, 2000u, 3000u, 4000u, 5000u}) {
    SCOPED_TRACE(firstTick);
    // Two runs from the same tick have to agree in launch time and charge, which a player drawing
    // on real randomness would not manage.
    std::vector<BallEvent> runs[2];
    for (std::vector<BallEvent>& events : runs) {
      Game game(FlipperTable{}, true, firstTick);
      bool inField = false;
      while (game.tick < firstTick + 600 && !inField) {
        game.Tick();
        const Point at = game.Ball().PeekPosition();
        // Past the lane wall to the left and above 160, so a ball that only rises inside the lane
        // does not count.
        inField = at.x < FlipperTable::kLaneWall && at.y > 160;
      }
      EXPECT_TRUE(inField) << "the launch did not reach the field";
      events = game.events;
    }
    ASSERT_EQ(runs[0].size(), 1u);
    const BallEvent& launch = runs[0][0];
    EXPECT_EQ(launch.kind, BallEvent::Kind::Launched);
    EXPECT_GE(launch.charge, 11);
    EXPECT_LE(launch.charge, Plunger::kMaxCharge);
    charges.insert(launch.charge);
    // The same game, the same choices.
    ASSERT_EQ(runs[1].size(), 1u);
    EXPECT_EQ(runs[1][0].tick, launch.tick);
    EXPECT_EQ(runs[1][0].charge, launch.charge);
  }
  EXPECT_GE(charges.size(), 2u) << "every launch had the same strength";
}

TEST(AutoplayTable, ALostBallIsTimedAndToldApartByWhereItWentDown) {
  struct Case {
    const char* what;
    Point at;
    Vector velocity;
    BallEvent::Drain drain;
  };
  const Case cases[] = {
      {"down the middle", {156, 200}, {0, -10}, BallEvent::Drain::BetweenFlippers},
      {"down the left outlane", {30, 200}, {0, 0}, BallEvent::Drain::Outlane},
      {"down the right outlane", {262, 200}, {0, 0}, BallEvent::Drain::Outlane},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlipperTable table;
    // The guides lead balls from the sides to the flippers; without them the outer cases can go
    // down an outlane.
    table.guides = false;
    table.ball = c.at;
    table.ballVelocity = c.velocity;
    // Starting at 500 and not 0 separates the time in play from the tick itself: a ball lost at
    // tick 560 was in play for 60.
    Game game(table, true, 500);
    while (game.tick < 500 + kLimit && game.events.empty()) game.Tick();
    ASSERT_EQ(game.events.size(), 1u);
    const BallEvent& lost = game.events[0];
    EXPECT_EQ(lost.kind, BallEvent::Kind::Lost);
    EXPECT_EQ(lost.drain, c.drain);
    // In play from the first look to the drain's catch.
    EXPECT_EQ(lost.inPlay, lost.tick - 500);
    EXPECT_GT(lost.inPlay, 10u);
  }
}

TEST(AutoplayTable, AKeyGoesDownAndUpOnceWhateverItIsAskedAgain) {
  FlipperTable table;
  Game game(table, false);
  game.keys.Hold(scan::kLeftFlipper, true);
  game.keys.Hold(scan::kLeftFlipper, true);
  game.keys.Tap(scan::kEnter);
  // This key is not down, so letting go of it sends nothing.
  game.keys.Hold(scan::kRightFlipper, false);
  // Enter is up again after the tap, so the left flipper is the only key left to release, and the
  // second call finds none.
  game.keys.ReleaseAll();
  game.keys.ReleaseAll();
  const std::vector<std::pair<int32_t, bool>> expected = {
      {scan::kLeftFlipper, true}, {scan::kEnter, true}, {scan::kEnter, false}, {scan::kLeftFlipper, false}};
  EXPECT_EQ(game.keys.sent, expected);
}

}  // namespace
