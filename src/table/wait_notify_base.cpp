#include "table/wait_notify_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/performer.h"

REGISTER_STREAMABLE(WaitNotifyBase);

// Nothing comes until someone asks with 1001.
WaitNotifyBase::WaitNotifyBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory)
    : Barracks(inner, period), factory(factory) {
  countdown = 0;
}

WaitNotifyBase::WaitNotifyBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory, Performer& first)
    : WaitNotifyBase(inner, period, factory) {
  current = &first;
  first.AddDeathObserver(*this);
}

WaitNotifyBase::WaitNotifyBase(const WaitNotifyBase& other) : Barracks(other), factory(other.factory) {}

void WaitNotifyBase::OnNotify(NotifyEvent* event) {
  Barracks::OnNotify(event);
  if (event->code == MessageCode::HalvesReturn) countdown = period;
}

void WaitNotifyBase::OnTimer(TimerEvent* event) {
  if (!IsNil(current) || countdown <= 0) return;
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) return;
  countdown = 0;
  if (Performer* made = Spawn(factory)) current = made;
}

void WaitNotifyBase::PerformerEnded(Performer&) {
  current = NilComponent();
  NotifyPkt ended(MessageCode::HalfEnded, this);
  Post(ended);
}

void WaitNotifyBase::ReadFrom(ObjectInput& in) {
  Barracks::ReadFrom(in);
  auto* component = dynamic_cast<GameComponent*>(in.ReadWhole("current"));
  current = component != nullptr ? component : NilComponent();
  in.Member(factory, "factory");
  countdown = 0;
  // A performer placed on the stage with the spawner must report its end too.
  if (auto* performer = dynamic_cast<Performer*>(component)) performer->AddDeathObserver(*this);
}

void WaitNotifyBase::WriteTo(ObjectOutput& out) const {
  Barracks::WriteTo(out);
  out.WriteObject(current, "current");
  out.Member(factory, "factory");
}
