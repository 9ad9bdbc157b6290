#pragma once

#include <cstdint>

#include "audio/sound_effect_track.h"
#include "kernel/game_decorator.h"

// An element that reacts to the ball itself instead of letting it bounce:
// a sensed contact scores and the ball keeps the velocity it was given.
class Sensor : public GameDecorator {
 public:
  explicit Sensor(StreamableInit init) : GameDecorator(init) {}
  Sensor(GameComponent* inner, int32_t score);
  Sensor(const Sensor& other) = default;

  virtual bool Sense(GameComponent& toucher) = 0;

  void OnCollideFrom(CollideEvent* event) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 protected:
  int32_t score_ = 0;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};

// A one-way gate: it lets through a ball heading up-left or left, plays
// "Open" and stays solid to others while that runs.
class Gate : public Sensor {
 public:
  explicit Gate(StreamableInit init) : Sensor(init) {}
  Gate(GameComponent* inner, int32_t score);
  Gate(const Gate& other) = default;

  bool Sense(GameComponent& toucher) override;
  void OnTimer(TimerEvent* event) override;

  Object* Clone() const override { return new Gate(*this); }

  bool IsOpen() const { return open_ != 0; }

 private:
  int32_t openCountdown_ = 0;
  int32_t open_ = 0;
};

// A target that scores once and then ends itself.
class OneShot : public Sensor {
 public:
  explicit OneShot(StreamableInit init) : Sensor(init), hitSound_(init) {}
  OneShot(GameComponent* inner, int32_t score, const SoundEffectTrack& hitSound);
  OneShot(const OneShot& other) = default;

  bool Sense(GameComponent& toucher) override;

  Object* Clone() const override { return new OneShot(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  SoundEffectTrack hitSound_;
};
