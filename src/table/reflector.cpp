/*
 * Turns a touch into a kick: Sense asks the toucher for its tracker, rewrites the velocity and
 * adds a highlight to the core, and OnTimer removes it. The lit countdown is the record of whether
 * the highlight is added, so Sense, OnTimer and the destructor all test it to keep adds and
 * removals in pairs.
 */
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

Reflector::Reflector(StreamableInit init)
    : Sensor(init), highlight_(Painter::ShadeTable(), kShadeRow), hitSound_(init) {}

Reflector::Reflector(GameComponent* inner, int32_t score, double kickAngle, const SoundEffectTrack& hitSound)
    : Sensor(inner, score), kickAngle_(kickAngle), highlight_(Painter::ShadeTable(), kShadeRow), hitSound_(hitSound) {
  AddOwnMask(kTimerKind);
}

Reflector::Reflector(const Reflector& other)
    : Sensor(other),
      kickAngle_(other.kickAngle_),
      highlight_(Painter::ShadeTable(), kShadeRow),
      hitSound_(other.hitSound_) {}

Reflector::~Reflector() {
  // The core was given a pointer to this member, which must not outlive it.
  if (litCountdown_ != 0) PeekCore()->RemoveContext(&highlight_);
}

bool Reflector::Sense(GameComponent& toucher) {
  VectorTracker* tracker = AskTracker(toucher);
  if (tracker == nullptr) return false;
  Vector v = tracker->PeekVelocity();
  // A speed of 10 leaves at 8.76, one of 5 at 7.9; the replacement's own angle does not matter, as
  // the next line sets it.
  v = v.Length() >= kMinSpeed ? v * kDamping : Vector(kMinSpeed, 0.0);
  v.SetAngle(kickAngle_);
  tracker->SetVelocity(v);
  if (litCountdown_ == 0) {
    PeekCore()->AddContext(&highlight_);
    StageHost::Current().PlaySound(hitSound_);
  }
  litCountdown_ = kLitTicks;
  return true;
}

void Reflector::OnTimer(TimerEvent* event) {
  if (litCountdown_ == 0) return;
  litCountdown_ -= static_cast<int32_t>(event->ticks);
  if (litCountdown_ >= 1) return;
  // Two ticks left and five passed give -3; only zero means dark, so a negative rest would remove
  // the highlight again.
  litCountdown_ = 0;
  PeekCore()->RemoveContext(&highlight_);
}

template <class Self, class IO>
void Reflector::Fields(Self& self, IO& io) {
  StreamBase<Sensor>(self, io);
  io.Field(self.kickAngle_, "kickAngle");
  io.Member(self.hitSound_, "hitSound");
}

void Reflector::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Reflector::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
