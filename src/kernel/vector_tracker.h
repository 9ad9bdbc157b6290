#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"
#include "kernel/packets.h"
#include "kernel/vector_math.h"

// AnswerTracker, SetVelocity and OfferVelocity carry an address in value and
// value2 (as SetTimeRatio carries a float64 there).
void* CommandAddress(const CommandEvent& event);
void SetCommandAddress(CommandEvent& event, const void* address);

// Moves its component by a velocity once per motion step, with gravity.
class VectorTracker : public GameDecorator {
 public:
  // Added to the y velocity per motion step (downwards).
  static constexpr double kGravity = -0.2363337;
  static constexpr double kTopSpeed = static_cast<double>(36.9f);

  explicit VectorTracker(StreamableInit init) : GameDecorator(init) {}
  VectorTracker(GameComponent* inner, int32_t period, bool gravity, Vector velocity);
  VectorTracker(const VectorTracker& other) = default;

  // Carries out one step's displacement.
  virtual void Displace(Point delta);
  // Longer velocities are scaled down to the top speed.
  void SetVelocity(Vector v);
  Vector PeekVelocity() const { return velocity_; }
  int32_t PeekPeriod() const { return period_; }
  bool HasGravity() const { return gravity_ != 0; }

  void OnTimer(TimerEvent* event) override;
  void OnCommand(CommandEvent* event) override;
  void OnPlay(PlayEventType* event) override;
  void OnCollideTo(CollideEvent* event) override;

  Object* Clone() const override { return new VectorTracker(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 protected:
  int32_t period_ = 1;
  int32_t countdown_ = 1;
  int32_t gravity_ = 0;
  Vector velocity_;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};

// A tracker that walks each step pixel by pixel and bounces off what it touches.
class VectorBumper : public VectorTracker {
 public:
  explicit VectorBumper(StreamableInit init) : VectorTracker(init) {}
  VectorBumper(GameComponent* inner, int32_t period, bool gravity, Vector velocity, uint32_t mask)
      : VectorTracker(inner, period, gravity, velocity), mask_(mask) {}
  VectorBumper(const VectorBumper& other) = default;

  void Displace(Point delta) override;

  Object* Clone() const override { return new VectorBumper(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  uint32_t mask_ = 0;
};
