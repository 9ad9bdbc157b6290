#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "shell/autoplay_flippers.h"

class Flipper;
class GameComponent;
class Grabber;

namespace shell {

class PlayerKeys;
struct StageSurvey;

// What became of a ball, as the player saw it.
struct BallEvent {
  enum class Kind { Launched, Lost, LeftWithStage };
  // Where a lost ball went down past the lowest flippers.
  enum class Drain { BetweenFlippers, Outlane, Elsewhere };

  Kind kind;
  uint32_t tick;
  // Launched: the plunger's charge when Enter was let go.
  int32_t charge = 0;
  // Lost and LeftWithStage: ticks since the launch.
  uint32_t inPlay = 0;
  Drain drain = Drain::Elsewhere;
};

// Plays one table: launches the ball with the plunger, works the flippers,
// and notes each ball's launch and its loss.
class TablePlayer {
 public:
  void Play(const StageSurvey& survey, uint32_t tick, PlayerKeys& keys);
  // The stage ends: a ball still in play goes with it.
  void Finish(uint32_t tick);
  std::vector<BallEvent> TakeEvents();

  // The last tick a free ball moved or a grabber held one.
  uint32_t LastProgress() const { return lastProgress_; }
  // The last tick a ball came near a flipper or a grabber held one.
  uint32_t LastContact() const { return lastContact_; }
  const std::map<const Flipper*, FlipperHand>& Hands() const { return hands_; }

 private:
  void Launch(const StageSurvey& survey, uint32_t tick, PlayerKeys& keys);
  void Follow(const StageSurvey& survey, uint32_t tick);
  BallEvent::Drain DrainOf(const GameComponent* ball) const;

  std::map<const Flipper*, FlipperHand> hands_;
  bool started_ = false;
  uint32_t lastProgress_ = 0;
  uint32_t lastContact_ = 0;
  // A ball in the plunger: since when, how long to wait before pulling, the
  // charge to let go at and the charge let go at.
  std::optional<uint32_t> loadedAt_;
  uint32_t pause_ = 0;
  int32_t aimCharge_ = 0;
  int32_t letGoAt_ = 0;
  uint32_t launches_ = 0;
  std::optional<uint32_t> inPlaySince_;
  std::vector<const Grabber*> drainsHolding_;
  // Each ball's centre at the last look, and where it last went down past
  // the lowest flippers.
  std::map<const GameComponent*, std::pair<double, double>> lastSeen_;
  std::map<const GameComponent*, double> wentDownAt_;
  std::vector<BallEvent> events_;
};

}  // namespace shell
