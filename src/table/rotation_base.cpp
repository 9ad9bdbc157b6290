/*
 * Sends out two lists of factories in turn. OnTimer counts down and spawns the next performer of
 * the current list until the cursor reaches its end, then stands still. As performers end or are
 * forgotten the alive count falls, and when it reaches zero with the list used up, RotateIfCleared
 * switches lists and sets the period as the wait.
 */
#include "table/rotation_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"

REPORT_SOURCE("ROTATION");

REGISTER_STREAMABLE(RotationBase);

namespace {

// Moves the items rather than copying them, so the destructor here is the one that destroys them.
void TakeAll(List& from, List& to) {
  while (from.GetItemsInContainer() > 0) to.Add(from.RemoveFirst());
}

}  // namespace

RotationBase::RotationBase(GameComponent* inner, int32_t period, int32_t interval, List* a, List* b)
    : Barracks(inner, period), interval_(interval) {
  TakeAll(*a, listA_);
  TakeAll(*b, listB_);
}

RotationBase::~RotationBase() {
  listA_.FlushDestroy();
  listB_.FlushDestroy();
}

void RotationBase::OnTimer(TimerEvent* event) {
  if (!HasFactoriesLeft()) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  List& list = onB_ ? listB_ : listA_;
  const auto* factory = dynamic_cast<const GameObjectFactory*>(list.ItemRef(cursor_++));
  Performer* obj = factory != nullptr ? Spawn(*factory) : nullptr;
  // A wave that can never clear is not counted on.
  if (CHECK_TEXT(obj != nullptr, "dynamic_cast<Performer*>(obj) != NULL")) ++alive_;
  // Added, not assigned, so late ticks count: at -3 an interval of 20 leaves 17.
  countdown_ += interval_;
}

void RotationBase::PerformerEnded(Performer& performer) {
  --alive_;
  TellObservers(IsShotDown(performer));
  RotateIfCleared();
}

// Unlike an ended performer, a forgotten one is not told to the observers.
void RotationBase::Forget(Performer&) {
  --alive_;
  RotateIfCleared();
}

void RotationBase::RotateIfCleared() {
  if (IsCleared()) {
    onB_ = !onB_;
    cursor_ = 0;
    countdown_ = period_;
  }
}

Object* RotationBase::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

template <class Self, class IO>
void RotationBase::Fields(Self& self, IO& io) {
  StreamBase<Barracks>(self, io);
  io.Field(self.interval_, "interval");
  io.OwnedMember(self.listA_, "listA");
  io.OwnedMember(self.listB_, "listB");
}

void RotationBase::ReadFrom(ObjectInput& in) {
  listA_.FlushDestroy();
  listB_.FlushDestroy();
  Fields(*this, in);
  onB_ = false;
  cursor_ = 0;
}

void RotationBase::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
