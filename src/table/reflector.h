#pragma once

#include <cstdint>

#include "audio/sound_effect_track.h"
#include "graphics/draw_context.h"
#include "table/sensor.h"

// A bumper: it kicks the ball off at its own angle, damped but never slower
// than a minimum, and lights up for a while with one sound per lighting.
class Reflector : public Sensor {
 public:
  static constexpr double kMinSpeed = 7.9;
  static constexpr double kDamping = 0.876;
  static constexpr int32_t kLitTicks = 18;
  static constexpr int kShadeRow = 4;

  explicit Reflector(StreamableInit init);
  Reflector(GameComponent* inner, int32_t score, double kickAngle, const SoundEffectTrack& hitSound);
  // A copy starts dark: the light belongs to the original's view.
  Reflector(const Reflector& other);
  ~Reflector() override;

  bool Sense(GameComponent& toucher) override;
  void OnTimer(TimerEvent* event) override;

  Object* Clone() const override { return new Reflector(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekLitCountdown() const { return litCountdown_; }
  const DrawContext& PeekHighlight() const { return highlight_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  double kickAngle_ = 0.0;
  int32_t litCountdown_ = 0;
  HighLightContext highlight_;
  SoundEffectTrack hitSound_;
};
