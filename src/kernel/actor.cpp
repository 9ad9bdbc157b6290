/*
 * Gives a decorated component a limited life on the playground. Gaining an owner triggers Start,
 * and an end request plays "End", whose answer in ticks becomes the countdown in life_. Timer
 * events run that down to 0, and the next EndUpdate at update level 0 has the owner destroy the
 * actor.
 */
#include "kernel/actor.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/game_group.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

REPORT_SOURCE("ACTOR");

REGISTER_STREAMABLE(Actor);
REGISTER_STREAMABLE(Igniter);

Actor::Actor(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kNotifyKind); }

// The packet is handled before Handle returns, so the answer can be read from it at once.
int32_t Actor::Play(const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Handle(packet);
  return packet.event.answer;
}

void Actor::Start() { Play("Start"); }

void Actor::End(bool immediately) {
  ended_ = 1;
  if (immediately) {
    life_ = 0;
    return;
  }
  const int32_t answer = Play("End");
  // Without a positive answer no countdown starts and life_ keeps its value.
  if (answer <= 0) return;
  life_ = answer;
  // Timer events are asked for only once there is something to count. The actor is already in its
  // owner by now, so the owner must be told of the new interest as well.
  if ((ownMask_ & kTimerKind) == 0) {
    AddOwnMask(kTimerKind);
    GameComponent* owner = PeekOwner();
    if (!IsNil(owner)) owner->AddInterest(kTimerKind);
  }
}

void Actor::OnNotify(NotifyEvent* event) {
  const bool now = event->code == MessageCode::EndActor;
  if ((!now && event->code != MessageCode::EndYourLife) || event->sender != this) return;
  if (!ended_) {
    End(now);
  } else if (now) {
    // A second request matters only if it is immediate: it cuts short the countdown that is
    // running.
    life_ = 0;
  }
}

void Actor::OnTimer(TimerEvent* event) {
  if (life_ <= 0) return;
  life_ -= static_cast<int32_t>(event->ticks);
  // Below 0 would read as "no countdown": 5 ticks left less 8 must give 0, not -3.
  if (life_ < 0) life_ = 0;
}

void Actor::EndUpdate() {
  GameDecorator::EndUpdate();
  if (life_ != 0 || PeekUpdateLevel() != 0) return;
  GameComponent* owner = PeekOwner();
  // Deletes this actor: nothing may follow.
  if (!IsNil(owner)) static_cast<GameGroup*>(owner)->Destroy(this);
}

void Actor::SetOwner(GameComponent* owner) {
  GameDecorator::SetOwner(owner);
  if (IsNil(owner)) return;
  CHECK_TEXT(owner == Playground::Current(), "owner == _playground");
  CHECK(this == PeekUtmostSkin());
  // Start comes last because Igniter ends itself here, and End needs the owner in place.
  Start();
}

template <class Self, class IO>
void Actor::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.life_, "life");
  io.Field(self.ended_, "ended");
}

void Actor::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Actor::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void Igniter::Start() { End(false); }
