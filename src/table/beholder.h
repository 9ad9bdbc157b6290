#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// An eye that turns left, middle or right toward its target every 20 ticks.
class Beholder : public GameDecorator {
 public:
  enum Facing : int32_t { Left = 0, Middle = 1, Right = 2 };

  explicit Beholder(StreamableInit init) : GameDecorator(init) {}
  // The target is watched, not owned.
  Beholder(GameComponent* inner, GameComponent* target);
  Beholder(const Beholder& other) = default;

  void OnTimer(TimerEvent* event) override;
  void OnPlay(PlayEventType* event) override;

  Object* Clone() const override { return new Beholder(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekFacing() const { return facing; }

 private:
  void Turn(int32_t to);

  GameComponent* target = NilComponent();
  int32_t countdown = 30;
  int32_t facing = Middle;
};
