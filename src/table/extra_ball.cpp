/*
 * Posts an extra life when asked whether it can grab, and runs a timed lit phase that "Star"
 * starts. Either the grab or the timer running out ends that phase by playing "Start".
 */
#include "table/extra_ball.h"

#include <string_view>

#include "foundation/factory.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"

ExtraBall::ExtraBall(GameComponent* inner, const GrabberSettings& settings, Vector velocity)
    : AccelerateBoard(inner, settings, velocity) {
  AddOwnMask(kPlayKind);
}

void ExtraBall::PlayOnSelf(const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Deliver(*this, packet);
}

// Asking has effects: each call posts one ExtraLife, so call it once per catch.
bool ExtraBall::CanGrab(GameComponent&) {
  lit_ = -1;
  PlayOnSelf("Start");
  NotifyPkt extraLife(MessageCode::ExtraLife, 1);
  Post(extraLife);
  return true;
}

void ExtraBall::OnPlay(PlayEventType* event) {
  if (event->event == MessageCode::PlayNamed && event->name.Text() == std::string_view("Star")) {
    lit_ = kLitTicks;
  }
}

void ExtraBall::OnTimer(TimerEvent* event) {
  // Has to come before the early return, or the base class would miss ticks while unlit.
  AccelerateBoard::OnTimer(event);
  if (lit_ <= 0) {
    return;
  }
  lit_ -= static_cast<int32_t>(event->ticks);
  if (lit_ < 1) {
    lit_ = -1;
    PlayOnSelf("Start");
  }
}

REGISTER_STREAMABLE(ExtraBall);
