#pragma once

#include "graphics/palette_control.h"
#include "kernel/game_decorator.h"

// Keeps a palette cycle running for as long as the component lives.
class Cycle256Color : public GameDecorator {
 public:
  explicit Cycle256Color(StreamableInit init) : GameDecorator(init), cycle_(init) {}
  Cycle256Color(GameComponent* inner, int32_t interval, int32_t first, int32_t count);
  // The copy's cycle has the same settings and is not running.
  Cycle256Color(const Cycle256Color& other) : GameDecorator(other), cycle_(other.cycle_) {}
  ~Cycle256Color() override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new Cycle256Color(*this); }

  const PaletteCycle& PeekCycle() const { return cycle_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  PaletteCycle cycle_;
};
