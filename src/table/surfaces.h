#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// A surface that takes a fraction of a fast ball's velocity at each contact.
class Friction : public GameDecorator {
 public:
  static constexpr double kThreshold = 4.8;

  explicit Friction(StreamableInit init) : GameDecorator(init) {}
  Friction(GameComponent* inner, float factor);
  Friction(const Friction& other) = default;

  void OnCommand(CommandEvent* event) override;

  Object* Clone() const override { return new Friction(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  float factor_ = 0.0f;
};

// A rail: the ball keeps only the part of its velocity along the edge it
// touched and slides on.
class Guide : public GameDecorator {
 public:
  explicit Guide(StreamableInit init) : GameDecorator(init) {}
  Guide(GameComponent* inner, int32_t unused);
  Guide(const Guide& other) = default;

  void OnCollideFrom(CollideEvent* event) override;

  Object* Clone() const override { return new Guide(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Stage files carry it; nothing uses it.
  int32_t unused_ = 0;
};
