#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"
#include "kernel/game_object_factory.h"

// The charge a Charger puts on the ball: while it lasts, whatever the ball
// touches takes special damage of the weapon's power.
class WeaponSpecial : public GameDecorator {
 public:
  explicit WeaponSpecial(StreamableInit init) : GameDecorator(init) {}
  WeaponSpecial(GameComponent* inner, int32_t power);
  WeaponSpecial(const WeaponSpecial& other) : GameDecorator(other), power_(other.power_) {}

  void OnCommand(CommandEvent* event) override;
  void OnTimer(TimerEvent* event) override;
  void OnCollideTo(CollideEvent* event) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new WeaponSpecial(*this); }

  int32_t PeekPower() const { return power_; }
  int32_t PeekCharge() const { return charge_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void PlayOnSelf(const char* name);

  int32_t power_ = 0;
  int32_t charge_ = 0;
};

// Turns the extra-life notification into a life and a token on the screen.
class ExtraLife : public GameDecorator {
 public:
  explicit ExtraLife(StreamableInit init);
  ExtraLife(GameComponent* inner, const GameObjectFactory& tokens);
  ExtraLife(const ExtraLife& other) = default;

  void OnNotify(NotifyEvent* event) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new ExtraLife(*this); }

  const GameObjectFactory& PeekTokens() const { return tokens_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  GameObjectFactory tokens_;
};
