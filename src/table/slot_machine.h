#pragma once

#include <cstdint>

#include "graphics/rect.h"
#include "kernel/game_decorator.h"

// The chance screen's draw: Enter spins the three reels below it once.
class SlotMachine : public GameDecorator {
 public:
  static constexpr int32_t kSymbols = 8;
  static constexpr int32_t kReels = 3;

  explicit SlotMachine(StreamableInit init) : GameDecorator(init) {}
  explicit SlotMachine(GameComponent* inner);
  SlotMachine(const SlotMachine& other) = default;

  void OnKey(KeyEvent* event) override;
  Object* Clone() const override { return new SlotMachine(*this); }
};

// The draws of 0..32767 a spin takes its symbols from.
class SlotGenerator {
 public:
  explicit SlotGenerator(uint32_t seed) : state_(seed) {}
  int32_t Next();

 private:
  uint32_t state_;
};

// One reel: speeds up, runs and slows down to stand on the symbol it was sent.
class SlotWindow : public GameDecorator {
 public:
  static constexpr int32_t kPixelsPerSymbol = 58;
  static constexpr int32_t kStepPixels = 9;
  static constexpr int32_t kRampSteps = 30;

  explicit SlotWindow(StreamableInit init) : GameDecorator(init) {}
  SlotWindow(GameComponent* inner, int32_t base, Point step);
  SlotWindow(const SlotWindow& other) = default;

  void OnBroadcast(BroadcastEvent* event) override;
  void OnTimer(TimerEvent* event) override;
  Object* Clone() const override { return new SlotWindow(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekRunLength() const { return runLength_; }
  int32_t PeekStepPeriod() const { return stepPeriod_; }
  Point PeekStep() const { return step_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  using Phase = void (SlotWindow::*)();
  void SpeedUp();
  void Run();
  void SlowDown();
  void Start();

  Phase phase_ = &SlotWindow::SpeedUp;
  int32_t counter_ = 0;
  int32_t runLength_ = 0;
  int32_t base_ = 0;
  int32_t reserved_ = 0;
  int32_t stepPeriod_ = 0;
  int32_t countdown_ = 0;
  Point step_;
};
