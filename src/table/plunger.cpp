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

int32_t Plunger::PlayCharge() { return PlayScript(*this, std::to_string(charge).c_str()); }

bool Plunger::CanGrab(GameComponent&) {
  PlayScript(*this, "0");
  return true;
}

void Plunger::OnKey(KeyEvent* event) {
  if (IsNil(held) || event->code != keyCode || event->pressed == pressed) return;
  pressed = event->pressed;
  if (pressed == 0) launchCharge = charge;
}

bool Plunger::ReadyToRelease() {
  if (pressed != 0) {
    if (charge < kMaxCharge) {
      ++charge;
      countdown = PlayCharge();
    } else {
      countdown = 1;
    }
    return false;
  }
  if (launchCharge == 0) {
    countdown = 1;
    return false;
  }
  if (charge > 0) {
    --charge;
    countdown = PlayCharge();
    return false;
  }
  PlayScript(*this, "Start");
  SendVelocity(*held, {0.0, launchCharge * kSpeedPerCharge});
  launchCharge = 0;
  return true;
}
