/*
 * Lets elements answer a ball's contact by scoring instead of bouncing it. Sensor::OnCollideFrom
 * asks the subclass's Sense, and only a true answer adds the score and rewrites the event code to
 * KeepVelocity. Gate senses again only after its timer has run out, whereas OneShot accepts each
 * contact and tells its outermost skin to end.
 */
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

Sensor::Sensor(GameComponent* inner, int32_t score) : GameDecorator(inner), score_(score) {
  AddOwnMask(kCollideFromKind);
}

void Sensor::OnCollideFrom(CollideEvent* event) {
  // The code is tested first because Sense has side effects; a refusal leaves Reflect in the
  // event.
  if (event->code != MessageCode::Reflect || !Sense(event->collider->PeekCollider())) return;
  if (ScoreCard* card = ScoreCard::Current()) card->AddScore(score_);
  event->code = Code(MessageCode::KeepVelocity);
}

template <class Self, class IO>
void Sensor::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.score_, "score");
}

void Sensor::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Sensor::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Gate::Gate(GameComponent* inner, int32_t score) : Sensor(inner, score) { AddOwnMask(kTimerKind); }

bool Gate::Sense(GameComponent& toucher) {
  if (open_ != 0) return false;
  VectorTracker* tracker = AskTracker(toucher);
  if (tracker == nullptr) return false;
  const Vector v = tracker->PeekVelocity();
  // A ball at rest has no direction to pass in.
  if (v.x == 0.0 && v.y == 0.0) return false;
  if (v.Angle() < std::numbers::pi / 2) return false;
  // The script's result is the open time in ticks: 30 with timer events of 20 leaves 10, then -10,
  // which closes the gate.
  openCountdown_ = DeliverScript(*this, "Open");
  open_ = 1;
  return true;
}

void Gate::OnTimer(TimerEvent* event) {
  if (open_ == 0) return;
  openCountdown_ -= static_cast<int32_t>(event->ticks);
  if (openCountdown_ < 1) open_ = 0;
}

OneShot::OneShot(GameComponent* inner, int32_t score, const SoundEffectTrack& hitSound)
    : Sensor(inner, score), hitSound_(hitSound) {}

bool OneShot::Sense(GameComponent&) {
  StageHost::Current().PlaySound(hitSound_);
  GameComponent* skin = PeekUtmostSkin();
  NotifyPkt end(MessageCode::EndYourLife, skin);
  // OnCollideFrom still reads score_ after Sense returns, so this notify must not destroy the
  // object at once.
  Deliver(*skin, end);
  return true;
}

template <class Self, class IO>
void OneShot::Fields(Self& self, IO& io) {
  StreamBase<Sensor>(self, io);
  io.Member(self.hitSound_, "hitSound");
}

void OneShot::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void OneShot::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
