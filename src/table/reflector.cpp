#include "table/reflector.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "graphics/painter.h"
#include "kernel/game_view.h"
#include "kernel/packets.h"
#include "kernel/stage_host.h"
#include "kernel/vector_tracker.h"
#include "table/ball_commands.h"

REGISTER_STREAMABLE(Reflector);

Reflector::Reflector(StreamableInit init) : Sensor(init), highlight(Painter::ShadeTable(), kShadeRow), hitSound(init) {}

Reflector::Reflector(GameComponent* inner, int32_t score, double kickAngle, const SoundEffectTrack& hitSound)
    : Sensor(inner, score), kickAngle(kickAngle), highlight(Painter::ShadeTable(), kShadeRow), hitSound(hitSound) {
  AddOwnMask(kTimerKind);
}

Reflector::Reflector(const Reflector& other)
    : Sensor(other),
      kickAngle(other.kickAngle),
      highlight(Painter::ShadeTable(), kShadeRow),
      hitSound(other.hitSound) {}

Reflector::~Reflector() {
  if (litCountdown != 0) PeekCore()->RemoveContext(&highlight);
}

bool Reflector::Sense(GameComponent& toucher) {
  VectorTracker* tracker = AskTracker(toucher);
  if (tracker == nullptr) return false;
  Vector v = tracker->PeekVelocity();
  v = v.Length() >= kMinSpeed ? v * kDamping : Vector(kMinSpeed, 0.0);
  v.SetAngle(kickAngle);
  tracker->SetVelocity(v);
  if (litCountdown == 0) {
    PeekCore()->AddContext(&highlight);
    StageHost::Current().PlaySound(hitSound);
  }
  litCountdown = kLitTicks;
  return true;
}

void Reflector::OnTimer(TimerEvent* event) {
  if (litCountdown == 0) return;
  litCountdown -= static_cast<int32_t>(event->ticks);
  if (litCountdown >= 1) return;
  litCountdown = 0;
  PeekCore()->RemoveContext(&highlight);
}

template <class Self, class IO>
void Reflector::Fields(Self& self, IO& io) {
  StreamBase<Sensor>(self, io);
  io.Field(self.kickAngle, "kickAngle");
  io.Member(self.hitSound, "hitSound");
}

void Reflector::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Reflector::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
