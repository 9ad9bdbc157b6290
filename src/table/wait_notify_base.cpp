/*
 * Tracks one performer and replaces it on request. HalvesReturn starts the countdown, OnTimer
 * spawns when it runs out, and PerformerEnded empties the place and posts HalfEnded. A
 * NilComponent in current_ marks the place as empty, and a countdown_ of 0 means that no request
 * is waiting.
 */
#include "table/wait_notify_base.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/performer.h"

REGISTER_STREAMABLE(WaitNotifyBase);

// Nothing comes until someone asks with HalvesReturn.
WaitNotifyBase::WaitNotifyBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory)
    : Barracks(inner, period), factory_(factory) {
  countdown_ = 0;
}

WaitNotifyBase::WaitNotifyBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory, Performer& first)
    : WaitNotifyBase(inner, period, factory) {
  current_ = &first;
  first.AddDeathObserver(*this);
}

// The copy doesn't take current_: that performer reports its end to the original, and the copy's
// timer would stay blocked.
WaitNotifyBase::WaitNotifyBase(const WaitNotifyBase& other) : Barracks(other), factory_(other.factory_) {}

void WaitNotifyBase::OnNotify(NotifyEvent* event) {
  Barracks::OnNotify(event);
  if (event->code == MessageCode::HalvesReturn) countdown_ = period_;
}

void WaitNotifyBase::OnTimer(TimerEvent* event) {
  // A request made while a performer is there is kept, and its full period runs once the place is
  // empty.
  if (!IsNil(current_) || countdown_ <= 0) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  countdown_ = 0;
  // If nothing is spawned, another HalvesReturn is needed.
  if (Performer* made = Spawn(factory_)) current_ = made;
}

void WaitNotifyBase::PerformerEnded(Performer&) {
  current_ = NilComponent();
  NotifyPkt ended(MessageCode::HalfEnded, this);
  Post(ended);
}

template <class Self, class IO>
void WaitNotifyBase::Fields(Self& self, IO& io) {
  StreamBase<Barracks>(self, io);
  io.Whole(self.current_, "current");
  io.Member(self.factory_, "factory");
}

void WaitNotifyBase::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  if (current_ == nullptr) current_ = NilComponent();
  countdown_ = 0;
  if (IsNil(current_)) return;
  // A performer placed on the stage with the spawner must report its end too.
  if (auto* performer = dynamic_cast<Performer*>(current_)) performer->AddDeathObserver(*this);
}

void WaitNotifyBase::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
