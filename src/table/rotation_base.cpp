#include "table/rotation_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"

REPORT_SOURCE("ROTATION");

REGISTER_STREAMABLE(RotationBase);

namespace {

void TakeAll(List& from, List& to) {
  while (from.GetItemsInContainer() > 0) to.Add(from.RemoveFirst());
}

}  // namespace

RotationBase::RotationBase(GameComponent* inner, int32_t period, int32_t interval, List* a, List* b)
    : Barracks(inner, period), interval(interval) {
  TakeAll(*a, listA);
  TakeAll(*b, listB);
}

RotationBase::~RotationBase() {
  listA.FlushDestroy();
  listB.FlushDestroy();
}

void RotationBase::OnTimer(TimerEvent* event) {
  if (!HasFactoriesLeft()) return;
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) return;
  List& list = onB ? listB : listA;
  const auto* factory = dynamic_cast<const GameObjectFactory*>(list.ItemRef(cursor++));
  Performer* obj = factory != nullptr ? Spawn(*factory) : nullptr;
  // A wave that can never clear is not counted on.
  if (CHECK_TEXT(obj != nullptr, "dynamic_cast<Performer*>(obj) != NULL")) ++alive;
  countdown += interval;
}

void RotationBase::PerformerEnded(Performer& performer) {
  --alive;
  TellObservers(IsShotDown(performer));
  RotateIfCleared();
}

void RotationBase::Forget(Performer&) {
  --alive;
  RotateIfCleared();
}

void RotationBase::RotateIfCleared() {
  if (IsCleared()) {
    onB = !onB;
    cursor = 0;
    countdown = period;
  }
}

Object* RotationBase::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

void RotationBase::ReadFrom(ObjectInput& in) {
  Barracks::ReadFrom(in);
  in.Field(interval, "interval");
  listA.FlushDestroy();
  listB.FlushDestroy();
  in.OwnedMember(listA, "listA");
  in.OwnedMember(listB, "listB");
  onB = false;
  cursor = 0;
}

void RotationBase::WriteTo(ObjectOutput& out) const {
  Barracks::WriteTo(out);
  out.Field(interval, "interval");
  out.Member(listA, "listA");
  out.Member(listB, "listB");
}
