#include "kernel/performer.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

REGISTER_STREAMABLE(Performer);

Performer::~Performer() {
  // A performer deleted without ending must not stay in the play field's list.
  Unlink();
  // The observers belong to their spawners.
  deathObservers.Flush();
}

void Performer::Start() {
  Actor::Start();
  if (Playground* playground = Playground::Current()) playground->Register(*this);
}

void Performer::End(bool immediately) {
  Actor::End(immediately);
  category = 0;
  if (Playground* playground = Playground::Current()) playground->Unregister(*this);
  deathObservers.ForEach(
      [](Object& observer, void* ended) {
        static_cast<DeathObserver&>(observer).PerformerEnded(*static_cast<Performer*>(ended));
      },
      this);
}

void Performer::OnNotify(NotifyEvent* event) {
  Actor::OnNotify(event);
  if (event->code != 19 || IsNil(event->sender) || event->sender == PeekUtmostSkin() || ended) return;
  GameComponent& self = *PeekUtmostSkin();
  NotifyPkt end(18, &self);
  Deliver(self, end);
}

void Performer::ReadFrom(ObjectInput& in) {
  Actor::ReadFrom(in);
  in.Field(category, "category");
}

void Performer::WriteTo(ObjectOutput& out) const {
  Actor::WriteTo(out);
  out.Field(category, "category");
}
