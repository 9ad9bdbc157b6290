/*
 * Drives the grabber's release in steps: a call of ReadyToRelease either waits or moves the charge
 * by one, plays the script numbered after it and takes that script's length as the next countdown.
 * The key handler only notes the key's state and, on release, the charge to launch with.
 */
#include "table/plunger.h"

#include <string>

#include "foundation/factory.h"
#include "kernel/packets.h"
#include "table/ball_commands.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(Plunger);

Plunger::Plunger(StreamableInit init) : Grabber(init) {}

Plunger::Plunger(GameComponent* inner, const GrabberSettings& settings) : Grabber(inner, settings) {
  AddOwnMask(kKeyPressKind | kKeyReleaseKind);
}

int32_t Plunger::PlayCharge() { return PlayScript(*this, std::to_string(charge_).c_str()); }

bool Plunger::CanGrab(GameComponent&) {
  PlayScript(*this, "0");
  return true;
}

void Plunger::OnKey(KeyEvent* event) {
  if (IsNil(held_) || event->code != keyCode_ || event->pressed == pressed_) return;
  pressed_ = event->pressed;
  // Kept apart because the charge itself runs back to zero before the launch: released at 5, the
  // ball leaves at 5 * 1.63 = 8.15.
  if (pressed_ == 0) launchCharge_ = charge_;
}

bool Plunger::ReadyToRelease() {
  if (pressed_ != 0) {
    if (charge_ < kMaxCharge) {
      ++charge_;
      countdown_ = PlayCharge();
    } else {
      countdown_ = 1;
    }
    return false;
  }
  if (launchCharge_ == 0) {
    countdown_ = 1;
    return false;
  }
  if (charge_ > 0) {
    --charge_;
    countdown_ = PlayCharge();
    return false;
  }
  PlayScript(*this, "Start");
  SendVelocity(*held_, {0.0, launchCharge_ * kSpeedPerCharge});
  launchCharge_ = 0;
  return true;
}
