/*
 * Supplies the list surgery, ordering and packet defaults that components share. Deliver checks a
 * component's state and mask, then calls Handle inside an update bracket; Handle lets the packet
 * pick the matching On... method, and a handler that was not overridden fails its postcondition.
 */
#include "kernel/game_component.h"

#include "foundation/report.h"
#include "kernel/packets.h"

REPORT_SOURCE("GAMCMPNT");

// This link must be lone. Its own pointers are set first because where.next_ is overwritten last.
void GameLink::LinkAfter(GameLink& where) {
  next_ = where.next_;
  previous_ = &where;
  where.next_->previous_ = this;
  where.next_ = this;
}

// On a lone link this changes nothing, as it is its own neighbour.
void GameLink::Unlink() {
  previous_->next_ = next_;
  next_->previous_ = previous_;
  next_ = previous_ = this;
}

// Two components are equal when they share a core, so a decorator equals the view it wraps.
bool GameComponent::IsEqual(const Object& other) const {
  const auto* component = dynamic_cast<const GameComponent*>(&other);
  return component != nullptr && component->PeekCore() == PeekCore();
}

void GameComponent::PrintOn(std::ostream&) const {}

// With equal z, y = 50 against y = 20 gives -1. The other object must be a GameComponent, as the
// cast is unchecked.
int32_t GameComponent::Compare(const Sortable& other) const {
  int32_t x, y, z, ox, oy, oz;
  PeekLocation(x, y, z);
  static_cast<const GameComponent&>(other).PeekLocation(ox, oy, oz);
  if (z != oz) {
    return z < oz ? -1 : 1;
  }
  if (y != oy) {
    return y > oy ? -1 : 1;
  }
  return 0;
}

Rect GameComponent::PeekRect() const {
  const Point p = PeekPosition();
  const Point s = PeekSize();
  return {p.x, p.y, p.x + s.x, p.y + s.y};
}

void GameComponent::AddInterest(uint32_t) {}

void GameComponent::Handle(MsgPkt& packet) { packet.DispatchTo(*this); }

// A kind in a mask without its handler is a fault of the class that took it.
void GameComponent::OnBroadcast(BroadcastEvent*) { POSTCONDITION(false); }
void GameComponent::OnCollideFrom(CollideEvent*) { POSTCONDITION(false); }
void GameComponent::OnCollideTo(CollideEvent*) { POSTCONDITION(false); }
void GameComponent::OnCommand(CommandEvent*) { POSTCONDITION(false); }
void GameComponent::OnIdle(IdleEvent*) { POSTCONDITION(false); }
void GameComponent::OnKey(KeyEvent*) { POSTCONDITION(false); }
void GameComponent::OnMouse(MouseEvent*) { POSTCONDITION(false); }
void GameComponent::OnNotify(NotifyEvent*) { POSTCONDITION(false); }
void GameComponent::OnPlay(PlayEventType*) { POSTCONDITION(false); }
void GameComponent::OnTimer(TimerEvent*) { POSTCONDITION(false); }

void Deliver(GameComponent& component, MsgPkt& packet) {
  if (!component.TestState(GameComponent::Suspended) && (component.PeekMask() & packet.kind) != 0) {
    component.BeginUpdate();
    component.Handle(packet);
    component.EndUpdate();
  }
}
