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
  if (paused == 0) {
    paused = 1;
    ShowPanel(true);
    ++GameState::Current().pauseCount;
  } else {
    paused = 0;
    ShowPanel(false);
    --GameState::Current().pauseCount;
  }
}

void Pause::Dismiss() {
  if (paused == 0) return;
  paused = 0;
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
    direction = 1;
    return;
  }
  direction = -1;
  if (!TestState(Shown)) SetState(Shown, true);
}

void FloatingPause::OnTimer(TimerEvent* event) {
  if (direction == 0) return;
  int32_t dy = direction * static_cast<int32_t>(event->ticks);
  if (direction < 0) {
    const int32_t rest = kHiddenRest - PeekSize().y;
    if (offset + dy < rest) {
      dy = rest - offset;
      direction = 0;
    }
  } else if (offset + dy > 0) {
    dy = -offset;
    direction = 0;
    SetState(Shown, false);
  }
  offset += dy;
  MoveBy({0, dy});
}

void FloatingPause::Dismiss() {
  Pause::Dismiss();
  if (!TestState(Shown)) return;
  SetState(Shown, false);
  MoveBy({0, -offset});
  offset = 0;
  direction = 0;
}

template <class Self, class IO>
void FloatingPause::Fields(Self& self, IO& io) {
  StreamBase<Pause>(self, io);
  io.Field(self.offset, "offset");
  io.Field(self.direction, "direction");
}

void FloatingPause::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void FloatingPause::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
