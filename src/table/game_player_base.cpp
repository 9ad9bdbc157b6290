#include "table/game_player_base.h"

#include <cstring>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"

REGISTER_STREAMABLE(GamePlayerBase);
REGISTER_STREAMABLE(MotionPublisher);

GamePlayerBase::GamePlayerBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory)
    : Barracks(inner, period), factory(factory) {}

GamePlayerBase::GamePlayerBase(const GamePlayerBase& other) : Barracks(other), factory(other.factory) {}

void GamePlayerBase::OnTimer(TimerEvent* event) {
  if (!IsNil(current)) return;
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) return;
  countdown = 0;
  if (Performer* made = Spawn(factory)) current = made;
}

void GamePlayerBase::PerformerEnded(Performer& performer) {
  Forget(performer);
  TellObservers(IsShotDown(performer));
}

void GamePlayerBase::Forget(Performer&) {
  current = NilComponent();
  countdown = period;
}

template <class Self, class IO>
void GamePlayerBase::Fields(Self& self, IO& io) {
  StreamBase<Barracks>(self, io);
  io.Member(self.factory, "factory");
}

void GamePlayerBase::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void GamePlayerBase::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

MotionPublisher::MotionPublisher(GameComponent* inner, int32_t period, const GameObjectFactory& factory)
    : GamePlayerBase(inner, period, factory) {
  AddOwnMask(kPlayKind);
}

void MotionPublisher::MoveBy(Point delta) {
  GamePlayerBase::MoveBy(delta);
  if (!IsNil(current)) current->MoveBy(delta);
}

void MotionPublisher::MoveTo(Point p) {
  const Point old = PeekPosition();
  GamePlayerBase::MoveTo(p);
  if (!IsNil(current)) current->MoveBy({p.x - old.x, p.y - old.y});
}

void MotionPublisher::OnPlay(PlayEventType* event) {
  if (event->event != MessageCode::PlayNamed || std::strcmp(event->name.Text(), "End") != 0) return;
  if (!IsNil(current)) {
    GameComponent& skin = *current->PeekUtmostSkin();
    NotifyPkt end(MessageCode::EndYourLife, &skin);
    Deliver(skin, end);
  }
  ownMask = 0;
}
