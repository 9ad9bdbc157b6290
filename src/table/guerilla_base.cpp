/*
 * Spawns a wave of performers from an owned list of factories, one for each step of cursor_, and
 * starts again when the wave is gone. OnTimer raises alive_, PerformerEnded and Forget lower it,
 * and both then check whether the wave is cleared.
 */
#include "table/guerilla_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"

REPORT_SOURCE("GUERILLA");

REGISTER_STREAMABLE(GuerillaBase);

GuerillaBase::GuerillaBase(GameComponent* inner, int32_t period, int32_t interval, List* taken)
    : Barracks(inner, period), interval_(interval) {
  while (taken->GetItemsInContainer() > 0) factories_.Add(taken->RemoveFirst());
}

GuerillaBase::~GuerillaBase() { factories_.FlushDestroy(); }

void GuerillaBase::OnTimer(TimerEvent* event) {
  if (!HasFactoriesLeft()) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  // A long tick catches up: with countdown_ 5, interval_ 10 and 20 ticks, it goes to -15, -5 and
  // 5, spawning twice. An interval of 0 still ends, because cursor_ runs out of factories.
  while (countdown_ < 1 && HasFactoriesLeft()) {
    const auto* factory = dynamic_cast<const GameObjectFactory*>(factories_.ItemRef(cursor_++));
    Performer* obj = factory != nullptr ? Spawn(*factory) : nullptr;
    // A wave that can never clear is not counted on.
    if (CHECK_TEXT(obj != nullptr, "dynamic_cast<Performer*>(obj) != NULL")) ++alive_;
    countdown_ += interval_;
  }
}

void GuerillaBase::PerformerEnded(Performer& performer) {
  --alive_;
  TellObservers(IsShotDown(performer));
  RestartIfCleared();
}

void GuerillaBase::Forget(Performer&) {
  --alive_;
  RestartIfCleared();
}

void GuerillaBase::RestartIfCleared() {
  if (alive_ == 0 && !HasFactoriesLeft()) {
    cursor_ = 0;
    countdown_ = period_;
  }
}

Object* GuerillaBase::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

template <class Self, class IO>
void GuerillaBase::Fields(Self& self, IO& io) {
  StreamBase<Barracks>(self, io);
  io.Field(self.interval_, "interval");
  io.OwnedMember(self.factories_, "factories");
}

void GuerillaBase::ReadFrom(ObjectInput& in) {
  // Drops the factories already held before the stream's list is read in.
  factories_.FlushDestroy();
  Fields(*this, in);
  cursor_ = 0;
}

void GuerillaBase::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
