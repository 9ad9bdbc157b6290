#pragma once

#include <cstdint>

#include "platform/scan_codes.h"
#include "table/grabber.h"

// The launch spring: it catches every ball, charges one step per script while
// Enter is held and, once the spring has run back, launches the ball at a
// speed set by the charge reached.
class Plunger : public Grabber {
 public:
  static constexpr int32_t kMaxCharge = 14;
  static constexpr double kSpeedPerCharge = 1.63;

  explicit Plunger(StreamableInit init);
  Plunger(GameComponent* inner, const GrabberSettings& settings);
  Plunger(const Plunger& other) = default;

  bool CanGrab(GameComponent& toucher) override;
  bool ReadyToRelease() override;
  void OnKey(KeyEvent* event) override;

  Object* Clone() const override { return new Plunger(*this); }

  int32_t PeekCharge() const { return charge_; }
  int32_t PeekLaunchCharge() const { return launchCharge_; }

 private:
  // Plays the script of the charge now reached; answers its length.
  int32_t PlayCharge();

  int32_t pressed_ = 0;
  int32_t charge_ = 0;
  int32_t launchCharge_ = 0;
  int32_t keyCode_ = scan::kEnter;
};
