#include "table/sensor.h"

#include <numbers>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "kernel/stage_host.h"
#include "kernel/vector_tracker.h"
#include "table/ball_commands.h"

REGISTER_STREAMABLE(Gate);
REGISTER_STREAMABLE(OneShot);

Sensor::Sensor(GameComponent* inner, int32_t score) : GameDecorator(inner), score(score) {
  AddOwnMask(kCollideFromKind);
}

void Sensor::OnCollideFrom(CollideEvent* event) {
  if (event->code != MessageCode::Reflect || !Sense(event->collider->PeekCollider())) return;
  if (ScoreCard* card = ScoreCard::Current()) card->AddScore(score);
  event->code = Code(MessageCode::KeepVelocity);
}

void Sensor::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Field(score, "score");
}

void Sensor::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Field(score, "score");
}

Gate::Gate(GameComponent* inner, int32_t score) : Sensor(inner, score) { AddOwnMask(kTimerKind); }

bool Gate::Sense(GameComponent& toucher) {
  if (open != 0) return false;
  VectorTracker* tracker = AskTracker(toucher);
  if (tracker == nullptr) return false;
  const Vector v = tracker->PeekVelocity();
  // A ball at rest has no direction to pass in.
  if (v.x == 0.0 && v.y == 0.0) return false;
  if (v.Angle() < std::numbers::pi / 2) return false;
  openCountdown = DeliverScript(*this, "Open");
  open = 1;
  return true;
}

void Gate::OnTimer(TimerEvent* event) {
  if (open == 0) return;
  openCountdown -= static_cast<int32_t>(event->ticks);
  if (openCountdown < 1) open = 0;
}

OneShot::OneShot(GameComponent* inner, int32_t score, const SoundEffectTrack& hitSound)
    : Sensor(inner, score), hitSound(hitSound) {}

bool OneShot::Sense(GameComponent&) {
  StageHost::Current().PlaySound(hitSound);
  GameComponent* skin = PeekUtmostSkin();
  NotifyPkt end(MessageCode::EndYourLife, skin);
  Deliver(*skin, end);
  return true;
}

void OneShot::ReadFrom(ObjectInput& in) {
  Sensor::ReadFrom(in);
  in.Member(hitSound, "hitSound");
}

void OneShot::WriteTo(ObjectOutput& out) const {
  Sensor::WriteTo(out);
  out.Member(hitSound, "hitSound");
}
