#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// Pays a bonus into the score a hundred points a tick after a 60-tick wait,
// broadcasting the run (displayed score, remaining bonus, ...) to the
// displays inside at every step.
class BonusPayer : public GameDecorator {
 public:
  static constexpr int32_t kWait = 60;
  static constexpr double kStep = 100.0;

  void OnTimer(TimerEvent* event) override;

  double PeekDisplayed() const { return run_.displayed; }
  double PeekRemaining() const { return run_.remaining; }
  int32_t PeekCountdown() const { return countdown_; }

 protected:
  using GameDecorator::GameDecorator;
  // A copy starts idle: nothing is counted twice.
  BonusPayer(const BonusPayer& other) : GameDecorator(other) {}

  void BroadcastRun();
  void PlayOnSelf(const char* name);

  // What the displays inside read, in this order.
  struct Run {
    double displayed = 0.0;
    double remaining = 0.0;
    int32_t hitTerm = 0;
    int32_t bt = 0;
    int32_t bm = 0;
  } run_;
  int32_t countdown_ = -1;
};

// The end-of-ball bonus: on the drain's command it takes the card's bonus
// counters and pays them out while the play field stands still.
class PopupBonus : public BonusPayer {
 public:
  explicit PopupBonus(StreamableInit init) : BonusPayer(init) {}
  explicit PopupBonus(GameComponent* inner);
  PopupBonus(const PopupBonus& other) : BonusPayer(other) {}
  ~PopupBonus() override;

  void OnCommand(CommandEvent* event) override;
  Object* Clone() const override { return new PopupBonus(*this); }

  bool IsShowing() const { return showing_ != 0; }
  int32_t PeekHitTerm() const { return run_.hitTerm; }
  int32_t PeekBT() const { return run_.bt; }
  int32_t PeekBM() const { return run_.bm; }

 private:
  int32_t showing_ = 0;
};

// After a bonus stage: brings back the stashed card and adds what the stage
// earned, step by step.
class ComputeBonus : public BonusPayer {
 public:
  explicit ComputeBonus(StreamableInit init) : BonusPayer(init) {}
  explicit ComputeBonus(GameComponent* inner);
  ComputeBonus(const ComputeBonus& other) : BonusPayer(other) {}

  Object* Clone() const override { return new ComputeBonus(*this); }

  void OnPlay(PlayEventType* event) override;
};
