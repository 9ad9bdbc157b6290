/*
 * Plays a pinball table tick by tick from surveys of the stage. A look first settles the launch
 * key, then the flipper keys, and last compares balls and drains with the look before. Launches
 * and losses are inferred from such changes, so the state kept between calls gives the events
 * their meaning. Events pile up until TakeEvents collects them, and Finish closes the count for a
 * ball still in play when the stage ends.
 */
#include "shell/autoplay_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/vector_tracker.h"
#include "platform/scan_codes.h"
#include "shell/autoplay_keys.h"
#include "shell/autoplay_survey.h"
#include "table/flipper.h"
#include "table/grabbers.h"
#include "table/plunger.h"

namespace shell {

namespace {

// Pulled this far the spring sends the ball up a tall table's lane; the
// last steps vary from ball to ball.
constexpr int32_t kWeakestLaunch = 11;
constexpr uint32_t kLaunchSteps = 4;
// A player looks before pulling: a moment, not always the same.
constexpr uint32_t kShortestPause = 20;
constexpr uint32_t kPauses = 40;
// Flippers this much above the lowest still count as the lowest pair.
constexpr int32_t kLowestPair = 30;

}  // namespace

void TablePlayer::Play(const StageSurvey& survey, uint32_t tick, PlayerKeys& keys) {
  std::vector<BallSight> sights;
  for (const VectorTracker* ball : survey.balls) {
    if (!ball->TestState(GameComponent::Suspended)) sights.push_back(BallSight::Of(*ball));
  }
  // Both clocks start at the first look; left at 0 they would make a table begun late in a run
  // seem stuck at once.
  if (!started_) {
    started_ = true;
    lastProgress_ = lastContact_ = tick;
    // A table may begin with its ball already rolling.
    if (!sights.empty()) inPlaySince_ = tick;
  }
  Launch(survey, tick, keys);
  // Flippers may share a key: it is down while any of them wants it.
  std::map<int32_t, bool> wanted;
  for (const Flipper* flipper : survey.flippers) {
    FlipperHand& hand = hands_[flipper];
    // The |= still calls Judge when another flipper already wants the key, so each hand sees this
    // tick.
    wanted[flipper->PeekKeyCode()] |= hand.Judge(*flipper, sights, tick);
    if (hand.SawBallNear()) lastContact_ = tick;
  }
  for (const auto& [code, down] : wanted) keys.Hold(code, down);
  // Follow reads the flippers' rest positions from hands_, which the loop above fills.
  Follow(survey, tick);
}

void TablePlayer::Launch(const StageSurvey& survey, uint32_t tick, PlayerKeys& keys) {
  const auto loaded = std::find_if(survey.plungers.begin(), survey.plungers.end(),
                                   [](const Plunger* plunger) { return !IsNil(plunger->PeekHeld()); });
  if (loaded == survey.plungers.end()) {
    keys.Hold(scan::kEnter, false);
    // An empty plunger after a loaded one means the ball has gone: this tick starts its time in
    // play.
    if (loadedAt_) {
      loadedAt_.reset();
      ++launches_;
      events_.push_back({BallEvent::Kind::Launched, tick, letGoAt_});
      inPlaySince_ = tick;
    }
    return;
  }
  const Plunger& plunger = **loaded;
  // A ball waiting in the plunger counts as progress and contact, so the table is not given up
  // meanwhile.
  lastProgress_ = lastContact_ = tick;
  if (!loadedAt_) {
    loadedAt_ = tick;
    // The remainder is 0 to 39, so the pause lasts 20 to 59 ticks.
    pause_ = kShortestPause + Vary(tick, launches_) % kPauses;
    // The remainder is 0 to 3, giving an aim of 11 to 14.
    aimCharge_ = kWeakestLaunch + static_cast<int32_t>(Vary(launches_, tick) % kLaunchSteps);
  }
  if (keys.IsDown(scan::kEnter)) {
    if (plunger.PeekCharge() >= aimCharge_) {
      letGoAt_ = plunger.PeekCharge();
      keys.Hold(scan::kEnter, false);
    }
  } else if (plunger.PeekCharge() == 0 && plunger.PeekLaunchCharge() == 0 && tick - *loadedAt_ >= pause_) {
    keys.Hold(scan::kEnter, true);
  }
}

void TablePlayer::Follow(const StageSurvey& survey, uint32_t tick) {
  std::optional<double> lowest;
  for (const auto& [flipper, hand] : hands_) {
    if (!lowest || hand.Rest().y0 < *lowest) lowest = hand.Rest().y0;
  }
  // Held balls too: the drain that has just caught one holds it.
  for (const VectorTracker* ball : survey.balls) {
    const BallSight now = BallSight::Of(*ball);
    // The outermost skin is the key, and DrainOf looks the ball up by what the drain holds.
    const GameComponent* skin = ball->PeekUtmostSkin();
    const auto before = lastSeen_.find(skin);
    if (before != lastSeen_.end()) {
      const auto [x, y] = before->second;
      if (std::abs(now.x - x) + std::abs(now.y - y) >= 2.0) lastProgress_ = tick;
      // Only the step across the line counts: with the lowest flipper at 50, a fall from 52 to 47
      // is noted, one from 49 to 45 is not.
      if (lowest && y >= *lowest && now.y < *lowest) wentDownAt_[skin] = now.x;
    }
    lastSeen_[skin] = {now.x, now.y};
  }
  std::vector<const Grabber*> holding;
  for (const ExitDoor* drain : survey.drains) {
    if (IsNil(drain->PeekHeld())) continue;
    holding.push_back(drain);
    lastProgress_ = lastContact_ = tick;
    // A drain may hold its ball for several looks; only the first of them reports the loss.
    if (std::find(drainsHolding_.begin(), drainsHolding_.end(), drain) != drainsHolding_.end()) continue;
    if (inPlaySince_) {
      events_.push_back({BallEvent::Kind::Lost, tick, 0, tick - *inPlaySince_, DrainOf(drain->PeekHeld())});
      inPlaySince_.reset();
    }
    wentDownAt_.erase(drain->PeekHeld());
  }
  drainsHolding_ = std::move(holding);
}

BallEvent::Drain TablePlayer::DrainOf(const GameComponent* ball) const {
  const auto down = wentDownAt_.find(ball);
  if (down == wentDownAt_.end() || hands_.empty()) return BallEvent::Drain::Elsewhere;
  int32_t lowest = hands_.begin()->second.Rest().y0;
  for (const auto& [flipper, hand] : hands_) lowest = std::min(lowest, hand.Rest().y0);
  std::optional<std::pair<int32_t, int32_t>> span;
  for (const auto& [flipper, hand] : hands_) {
    const Rect& rest = hand.Rest();
    // With the lowest at 100, flippers up to 130 widen the span. The lowest itself passes, so span
    // is set after the loop.
    if (rest.y0 > lowest + kLowestPair) continue;
    span =
        span ? std::pair{std::min(span->first, rest.x0), std::max(span->second, rest.x1)} : std::pair{rest.x0, rest.x1};
  }
  const double x = down->second;
  return x >= span->first && x <= span->second ? BallEvent::Drain::BetweenFlippers : BallEvent::Drain::Outlane;
}

void TablePlayer::Finish(uint32_t tick) {
  if (inPlaySince_) events_.push_back({BallEvent::Kind::LeftWithStage, tick, 0, tick - *inPlaySince_});
  inPlaySince_.reset();
}

std::vector<BallEvent> TablePlayer::TakeEvents() { return std::exchange(events_, {}); }

}  // namespace shell
