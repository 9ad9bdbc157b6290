#pragma once

#include "kernel/game_decorator.h"

class ScoreCard;

// Hooks the display inside to one value of the score card: it is listed with
// that value's publisher and hears every change, the current value at once.
class ScoreSubscriber : public GameDecorator {
 public:
  void ReadFrom(ObjectInput& in) override;
  // Subscribers are listed by identity; a copy would never be.
  Object* Clone() const override;

 protected:
  using Watch = void (ScoreCard::*)(GameComponent&);
  ScoreSubscriber(StreamableInit init, Watch watch) : GameDecorator(init), watch_(watch) {}
  ScoreSubscriber(GameComponent* inner, Watch watch);
  ScoreSubscriber(const ScoreSubscriber&) = delete;
  ~ScoreSubscriber() override = default;

  void Subscribe();

 private:
  Watch watch_;
};

// Leaves the score list when destroyed, so the card never reaches a dead display.
class SubscribeScore : public ScoreSubscriber {
 public:
  explicit SubscribeScore(StreamableInit init);
  explicit SubscribeScore(GameComponent* inner);
  ~SubscribeScore() override;
};

// Leaves the lives list when destroyed.
class SubscribeLife : public ScoreSubscriber {
 public:
  explicit SubscribeLife(StreamableInit init);
  explicit SubscribeLife(GameComponent* inner);
  ~SubscribeLife() override;
};

// Destroying one empties both the BM and the BT lists: their displays go together.
class SubscribeBM : public ScoreSubscriber {
 public:
  explicit SubscribeBM(StreamableInit init);
  explicit SubscribeBM(GameComponent* inner);
  ~SubscribeBM() override;
};

class SubscribeBT : public ScoreSubscriber {
 public:
  explicit SubscribeBT(StreamableInit init);
  explicit SubscribeBT(GameComponent* inner);
  ~SubscribeBT() override;
};
