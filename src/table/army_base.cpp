#include "table/army_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"

REGISTER_STREAMABLE(ArmyBase);

ArmyBase::ArmyBase(GameComponent* inner, int32_t period, int32_t interval, int32_t waveSize,
                   const GameObjectFactory& factory)
    : Barracks(inner, period), waveSize(waveSize), interval(interval), factory(factory) {}

ArmyBase::ArmyBase(const ArmyBase& other)
    : Barracks(other), waveSize(other.waveSize), interval(other.interval), factory(other.factory) {}

// The performers belong to the play field.
ArmyBase::~ArmyBase() { alivePerformers.Flush(); }

void ArmyBase::OnTimer(TimerEvent* event) {
  if (spawned >= waveSize) return;
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) return;
  if (Performer* made = Spawn(factory)) {
    alivePerformers.Add(made);
    ++spawned;
  }
  countdown += interval;
}

void ArmyBase::Forget(Performer& performer) {
  if (alivePerformers.Detach(performer) == NILOBJECT) return;
  if (alivePerformers.GetItemsInContainer() == 0 && spawned == waveSize) {
    spawned = 0;
    countdown = period;
  }
}

void ArmyBase::PerformerEnded(Performer& performer) {
  Forget(performer);
  TellObservers(IsShotDown(performer));
}

template <class Self, class IO>
void ArmyBase::Fields(Self& self, IO& io) {
  StreamBase<Barracks>(self, io);
  io.Field(self.interval, "interval");
  io.Field(self.waveSize, "waveSize");
  io.Member(self.factory, "factory");
}

void ArmyBase::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ArmyBase::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
