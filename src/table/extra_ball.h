#pragma once

#include <cstdint>

#include "table/accelerate_board.h"

// A kicker that awards an extra life to the ball it catches; "Star" lights
// it for a while.
class ExtraBall : public AccelerateBoard {
 public:
  static constexpr int32_t kLitTicks = 500;

  explicit ExtraBall(StreamableInit init) : AccelerateBoard(init) {}
  ExtraBall(GameComponent* inner, const GrabberSettings& settings, Vector velocity);
  ExtraBall(const ExtraBall& other) : AccelerateBoard(other) {}

  bool CanGrab(GameComponent& toucher) override;
  void OnPlay(PlayEventType* event) override;
  void OnTimer(TimerEvent* event) override;
  Object* Clone() const override { return new ExtraBall(*this); }

  int32_t PeekLit() const { return lit_; }

 private:
  void PlayOnSelf(const char* name);

  int32_t lit_ = -1;
};
