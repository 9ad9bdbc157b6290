#pragma once

#include <cstdint>

#include "kernel/game_decorator.h"

// A flipper worked by one key: it swings with its "Up" and "Down" scripts and
// hits what touches it off at an angle set by the swing, never slower than
// its hit-speed table says for the point of contact.
class Flipper : public GameDecorator {
 public:
  static constexpr int32_t kMaxBusy = 7;
  static constexpr int32_t kMaxDistance = 68;

  explicit Flipper(StreamableInit init);
  Flipper(GameComponent* inner, int32_t keyCode, bool left);
  Flipper(const Flipper& other) = default;

  void OnKey(KeyEvent* event) override;
  void OnTimer(TimerEvent* event) override;
  void OnCollideTo(CollideEvent* event) override;

  Object* Clone() const override { return new Flipper(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekKeyCode() const { return keyCode_; }
  bool IsLeft() const { return left_ != 0; }
  int32_t PeekCurrent() const { return current_; }
  int32_t PeekWanted() const { return wanted_; }
  int32_t PeekBusy() const { return busy_; }
  // The exit angle a contact would get now.
  double PeekExitAngle() const;
  static int32_t HitSpeed(int32_t distance);

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Swing();
  void TakeAngles();

  int32_t keyCode_ = 0;
  int32_t left_ = 0;
  int32_t current_ = 0;
  int32_t wanted_ = 0;
  int32_t busy_ = 0;
  double exitAngles_[16] = {};
};
