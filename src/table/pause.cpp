/*
 * Toggles a pause on each press of P and keeps the shared pause count in GameState in step with
 * it: the count goes up once when a pause begins and down once when P or Dismiss ends it. The
 * panel hangs on the virtual ShowPanel, which for the floating panel only picks a direction; the
 * timer then moves the panel and adds each move to the offset, so that Dismiss can put it back in
 * one jump.
 */
#include "table/pause.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "platform/scan_codes.h"

REGISTER_STREAMABLE(FloatingPause);

Pause::Pause(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kKeyPressKind); }

void Pause::OnKey(KeyEvent* event) {
  if (event->pressed == 0 || event->code != scan::kP) return;
  if (paused_ == 0) {
    paused_ = 1;
    ShowPanel(true);
    ++GameState::Current().pauseCount;
  } else {
    paused_ = 0;
    ShowPanel(false);
    --GameState::Current().pauseCount;
  }
}

void Pause::Dismiss() {
  if (paused_ == 0) return;
  paused_ = 0;
  ShowPanel(false);
  --GameState::Current().pauseCount;
}

void Pause::ShowPanel(bool) {}

FloatingPause::FloatingPause(GameComponent* inner) : Pause(inner) {
  AddOwnMask(kTimerKind);
  SetState(Shown, false);
}

void FloatingPause::ShowPanel(bool on) {
  if (!on) {
    direction_ = 1;
    return;
  }
  direction_ = -1;
  if (!TestState(Shown)) SetState(Shown, true);
}

void FloatingPause::OnTimer(TimerEvent* event) {
  if (direction_ == 0) return;
  int32_t dy = direction_ * static_cast<int32_t>(event->ticks);
  if (direction_ < 0) {
    // With a height of 40 the slide ends at -37: from -36, four ticks would reach -40, so the move
    // is cut to -1.
    const int32_t rest = kHiddenRest - PeekSize().y;
    if (offset_ + dy < rest) {
      dy = rest - offset_;
      direction_ = 0;
    }
  } else if (offset_ + dy > 0) {
    dy = -offset_;
    direction_ = 0;
    SetState(Shown, false);
  }
  offset_ += dy;
  MoveBy({0, dy});
}

void FloatingPause::Dismiss() {
  Pause::Dismiss();
  if (!TestState(Shown)) return;
  SetState(Shown, false);
  MoveBy({0, -offset_});
  offset_ = 0;
  direction_ = 0;
}

template <class Self, class IO>
void FloatingPause::Fields(Self& self, IO& io) {
  StreamBase<Pause>(self, io);
  io.Field(self.offset_, "offset");
  io.Field(self.direction_, "direction");
}

void FloatingPause::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void FloatingPause::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
