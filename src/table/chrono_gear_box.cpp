#include "table/chrono_gear_box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/factory.h"
#include "kernel/packets.h"

REGISTER_STREAMABLE(ChronoGearBox);

ChronoGearBox::ChronoGearBox(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kCommandKind | kPlayKind); }

void ChronoGearBox::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::SetTimeRatio) return;
  carry = 0.0;
  ratio = event->AsDouble();
}

void ChronoGearBox::Handle(MsgPkt& packet) {
  auto* timer = dynamic_cast<TimerPkt*>(&packet);
  if (timer == nullptr || ratio == 1.0) {
    GameDecorator::Handle(packet);
    return;
  }
  carry += timer->event.ticks * ratio;
  if (carry < 1.0) return;
  const double whole = std::floor(carry);
  TimerPkt scaled(static_cast<uint32_t>(whole));
  GameDecorator::Handle(scaled);
  carry -= whole;
}

// Answers a script's length in outside ticks.
// A stopped box (ratio 0 or below) leaves the answer as it is.
void ChronoGearBox::OnPlay(PlayEventType* event) {
  if (ratio == 1.0 || ratio <= 0.0) return;
  const double scaled = std::floor(event->answer / ratio + carry);
  event->answer = static_cast<int32_t>(std::clamp(scaled, double{INT32_MIN}, double{INT32_MAX}));
}
