/*
 * Spawns a wave one performer at a time on timer ticks and keeps the living ones on a list. Once
 * the whole wave has been spawned and the list is empty, Forget resets the count and the next wave
 * begins after the period.
 */
#include "table/army_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"

REGISTER_STREAMABLE(ArmyBase);

ArmyBase::ArmyBase(GameComponent* inner, int32_t period, int32_t interval, int32_t waveSize,
                   const GameObjectFactory& factory)
    : Barracks(inner, period), waveSize_(waveSize), interval_(interval), factory_(factory) {}

ArmyBase::ArmyBase(const ArmyBase& other)
    : Barracks(other), waveSize_(other.waveSize_), interval_(other.interval_), factory_(other.factory_) {}

// The performers belong to the play field.
ArmyBase::~ArmyBase() { alivePerformers_.Flush(); }

void ArmyBase::OnTimer(TimerEvent* event) {
  if (spawned_ >= waveSize_) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  if (Performer* made = Spawn(factory_)) {
    alivePerformers_.Add(made);
    ++spawned_;
  }
  // Adding instead of assigning keeps the overshoot: with 3 left, 5 ticks and an interval of 20,
  // the next wait is 18. A failed spawn waits as well, but does not count toward the wave.
  countdown_ += interval_;
}

void ArmyBase::Forget(Performer& performer) {
  // A performer not on the list changes nothing, so being forgotten twice cannot restart the wave.
  if (alivePerformers_.Detach(performer) == NILOBJECT) return;
  if (alivePerformers_.GetItemsInContainer() == 0 && spawned_ == waveSize_) {
    spawned_ = 0;
    countdown_ = period_;
  }
}

void ArmyBase::PerformerEnded(Performer& performer) {
  // Comes first, so that an observer asking IsCleared already sees the list without this
  // performer.
  Forget(performer);
  TellObservers(IsShotDown(performer));
}

template <class Self, class IO>
void ArmyBase::Fields(Self& self, IO& io) {
  StreamBase<Barracks>(self, io);
  io.Field(self.interval_, "interval");
  io.Field(self.waveSize_, "waveSize");
  io.Member(self.factory_, "factory");
}

void ArmyBase::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ArmyBase::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
