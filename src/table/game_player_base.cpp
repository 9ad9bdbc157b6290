/*
 * Keeps at most one performer in play. While current_ is nil, OnTimer counts down and spawns the
 * next; when the performer ends, Forget clears current_ and starts a new period. MotionPublisher
 * adds moving the performer with itself and ending it on the "End" script.
 */
#include "table/game_player_base.h"

#include <cstring>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"

REGISTER_STREAMABLE(GamePlayerBase);
REGISTER_STREAMABLE(MotionPublisher);

GamePlayerBase::GamePlayerBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory)
    : Barracks(inner, period), factory_(factory) {}

GamePlayerBase::GamePlayerBase(const GamePlayerBase& other) : Barracks(other), factory_(other.factory_) {}

void GamePlayerBase::OnTimer(TimerEvent* event) {
  if (!IsNil(current_)) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  countdown_ = 0;
  // A failed spawn leaves current_ nil and countdown_ at 0, so the next tick tries again.
  if (Performer* made = Spawn(factory_)) current_ = made;
}

void GamePlayerBase::PerformerEnded(Performer& performer) {
  // Forgetting comes first, so observers that ask IsCleared() already get true.
  Forget(performer);
  TellObservers(IsShotDown(performer));
}

void GamePlayerBase::Forget(Performer&) {
  current_ = NilComponent();
  countdown_ = period_;
}

template <class Self, class IO>
void GamePlayerBase::Fields(Self& self, IO& io) {
  StreamBase<Barracks>(self, io);
  io.Member(self.factory_, "factory");
}

void GamePlayerBase::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void GamePlayerBase::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

MotionPublisher::MotionPublisher(GameComponent* inner, int32_t period, const GameObjectFactory& factory)
    : GamePlayerBase(inner, period, factory) {
  AddOwnMask(kPlayKind);
}

void MotionPublisher::MoveBy(Point delta) {
  GamePlayerBase::MoveBy(delta);
  if (!IsNil(current_)) current_->MoveBy(delta);
}

void MotionPublisher::MoveTo(Point p) {
  // The old position must be read before the base class moves, as the performer is shifted by the
  // difference and keeps its offset.
  const Point old = PeekPosition();
  GamePlayerBase::MoveTo(p);
  if (!IsNil(current_)) current_->MoveBy({p.x - old.x, p.y - old.y});
}

void MotionPublisher::OnPlay(PlayEventType* event) {
  if (event->event != MessageCode::PlayNamed || std::strcmp(event->name.Text(), "End") != 0) return;
  if (!IsNil(current_)) {
    GameComponent& skin = *current_->PeekUtmostSkin();
    NotifyPkt end(MessageCode::EndYourLife, &skin);
    Deliver(skin, end);
  }
  // Gives up the kinds of event it had asked for itself, so no timer tick brings a successor.
  ownMask_ = 0;
}
