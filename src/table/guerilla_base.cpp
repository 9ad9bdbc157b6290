#include "table/guerilla_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"

REPORT_SOURCE("GUERILLA");

REGISTER_STREAMABLE(GuerillaBase);

GuerillaBase::GuerillaBase(GameComponent* inner, int32_t period, int32_t interval, List* taken)
    : Barracks(inner, period), interval(interval) {
  while (taken->GetItemsInContainer() > 0) factories.Add(taken->RemoveFirst());
}

GuerillaBase::~GuerillaBase() { factories.FlushDestroy(); }

void GuerillaBase::OnTimer(TimerEvent* event) {
  if (!HasFactoriesLeft()) return;
  countdown -= static_cast<int32_t>(event->ticks);
  while (countdown < 1 && HasFactoriesLeft()) {
    const auto* factory = dynamic_cast<const GameObjectFactory*>(factories.ItemRef(cursor++));
    Performer* obj = factory != nullptr ? Spawn(*factory) : nullptr;
    // A wave that can never clear is not counted on.
    if (CHECK_TEXT(obj != nullptr, "dynamic_cast<Performer*>(obj) != NULL")) ++alive;
    countdown += interval;
  }
}

void GuerillaBase::PerformerEnded(Performer& performer) {
  --alive;
  TellObservers(IsShotDown(performer));
  RestartIfCleared();
}

void GuerillaBase::Forget(Performer&) {
  --alive;
  RestartIfCleared();
}

void GuerillaBase::RestartIfCleared() {
  if (alive == 0 && !HasFactoriesLeft()) {
    cursor = 0;
    countdown = period;
  }
}

Object* GuerillaBase::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

void GuerillaBase::ReadFrom(ObjectInput& in) {
  Barracks::ReadFrom(in);
  in.Field(interval, "interval");
  factories.FlushDestroy();
  in.OwnedMember(factories, "factories");
  cursor = 0;
}

void GuerillaBase::WriteTo(ObjectOutput& out) const {
  Barracks::WriteTo(out);
  out.Field(interval, "interval");
  out.Member(factories, "factories");
}
