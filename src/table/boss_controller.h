#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// Runs the boss sequence once both halves have reported their end (HalfEnded):
// six speed steps, the end of the loop, "Split", then "Start" and HalvesReturn to
// bring the halves back.
class BossController : public GameDecorator {
 public:
  static constexpr int32_t kStepTicks = 75;
  static constexpr double kSpeeds[] = {0.33, 0.66, 1.0, 1.8, 2.9, 1.8};

  explicit BossController(StreamableInit init) : GameDecorator(init) {}
  explicit BossController(GameComponent* inner);
  BossController(const BossController& other) = default;

  void OnNotify(NotifyEvent* event) override;
  void OnTimer(TimerEvent* event) override;

  Object* Clone() const override { return new BossController(*this); }

  int32_t PeekSpeedStep() const { return speedStep_; }
  bool IsRunning() const { return step_ != nullptr; }

 private:
  using Step = void (BossController::*)();
  void Speeding();
  void Splitting();
  void Restarting();
  void SetSpeed(double ratio);

  Step step_ = nullptr;
  int32_t pending_ = 2;
  int32_t speedStep_ = 0;
  int32_t countdown_ = 0;
};
