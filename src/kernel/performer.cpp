#include "kernel/performer.h"

#include <algorithm>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

REGISTER_STREAMABLE(Performer);

namespace {

// One entry per AddDeathObserver, as in the performer's list.
void DropWatched(std::vector<Performer*>& watched, const Performer& performer) {
  const auto entry = std::find(watched.begin(), watched.end(), &performer);
  if (entry != watched.end()) watched.erase(entry);
}

}  // namespace

DeathObserver::~DeathObserver() {
  // By identity: IsEqual compares cores, and observers in one chain share theirs.
  for (Performer* performer : watched_) performer->deathObservers_.DetachSame(*this);
}

Performer::~Performer() {
  // A performer deleted without ending must not stay in the play field's list.
  Unlink();
  // The observers are not ours; they only learn that it is gone.
  deathObservers_.ForEach(
      [](Object& item, void* gone) {
        auto& observer = static_cast<DeathObserver&>(item);
        auto& performer = *static_cast<Performer*>(gone);
        DropWatched(observer.watched_, performer);
        observer.PerformerGone(performer);
      },
      this);
  deathObservers_.Flush();
}

void Performer::AddDeathObserver(DeathObserver& observer) {
  deathObservers_.Add(&observer);
  observer.watched_.push_back(this);
}

void Performer::Start() {
  Actor::Start();
  if (Playground* playground = Playground::Current()) playground->Register(*this);
}

void Performer::End(bool immediately) {
  Actor::End(immediately);
  category_ = 0;
  if (Playground* playground = Playground::Current()) playground->Unregister(*this);
  deathObservers_.ForEach(
      [](Object& observer, void* ended) {
        static_cast<DeathObserver&>(observer).PerformerEnded(*static_cast<Performer*>(ended));
      },
      this);
}

void Performer::OnNotify(NotifyEvent* event) {
  Actor::OnNotify(event);
  if (event->code != MessageCode::StageEnds || IsNil(event->sender) || event->sender == PeekUtmostSkin() || ended_)
    return;
  GameComponent& self = *PeekUtmostSkin();
  NotifyPkt end(MessageCode::EndYourLife, &self);
  Deliver(self, end);
}

template <class Self, class IO>
void Performer::Fields(Self& self, IO& io) {
  StreamBase<Actor>(self, io);
  io.Field(self.category_, "category");
}

void Performer::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Performer::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
