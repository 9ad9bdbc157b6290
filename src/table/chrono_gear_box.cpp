/*
 * Replaces timer packets on their way inside with packets scaled by ratio_, and keeps the fraction
 * left over in carry_. OnPlay converts script lengths the opposite way.
 */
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
  carry_ = 0.0;
  ratio_ = event->AsDouble();
}

void ChronoGearBox::Handle(MsgPkt& packet) {
  auto* timer = dynamic_cast<TimerPkt*>(&packet);
  // At ratio 1 the original timer packet passes through unscaled, like all other packets.
  if (timer == nullptr || ratio_ == 1.0) {
    GameDecorator::Handle(packet);
    return;
  }
  // At ratio 0.66 the first single tick sends nothing; the second makes 1.32, sends one tick and
  // keeps 0.32.
  carry_ += timer->event.ticks * ratio_;
  if (carry_ < 1.0) return;
  const double whole = std::floor(carry_);
  TimerPkt scaled(static_cast<uint32_t>(whole));
  GameDecorator::Handle(scaled);
  carry_ -= whole;
}

// Answers a script's length in outside ticks.
// A stopped box (ratio 0 or below) leaves the answer as it is.
void ChronoGearBox::OnPlay(PlayEventType* event) {
  if (ratio_ == 1.0 || ratio_ <= 0.0) return;
  const double scaled = std::floor(event->answer / ratio_ + carry_);
  event->answer = static_cast<int32_t>(std::clamp(scaled, double{INT32_MIN}, double{INT32_MAX}));
}
