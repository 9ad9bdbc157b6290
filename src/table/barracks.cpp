/*
 * Gives spawners their common machinery: placing a performer on the play field, watching it and
 * telling observers of its end. Spawners and observers point at each other, and AddObserver and
 * both destructors keep the two lists in step, so neither is left pointing at a deleted object.
 * The timing of waves is left to derived classes.
 */
#include "table/barracks.h"

#include <algorithm>

#include "foundation/object_io.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

Barracks::Barracks(GameComponent* inner, int32_t period) : DeathObserver(inner), period_(period), countdown_(period) {
  AddOwnMask(kTimerKind | kNotifyKind);
}

BaseObserver::~BaseObserver() {
  for (Barracks* teller : tellers_) teller->observers_.DetachSame(*this);
}

Barracks::Barracks(const Barracks& other) : DeathObserver(other), period_(other.period_), countdown_(other.countdown_) {
  // The cast is only there to walk the list; the source's list is not changed.
  List& source = const_cast<List&>(other.observers_);
  // Each observer goes through AddObserver instead of a plain list copy, so that it also records
  // the new spawner and can detach from it later.
  source.ForEach(
      [](Object& item, void* self) { static_cast<Barracks*>(self)->AddObserver(static_cast<BaseObserver&>(item)); },
      this);
}

// The observers belong to the stage; they only forget this spawner.
Barracks::~Barracks() {
  observers_.ForEach(
      [](Object& item, void* self) {
        auto& tellers = static_cast<BaseObserver&>(item).tellers_;
        const auto entry = std::find(tellers.begin(), tellers.end(), static_cast<Barracks*>(self));
        if (entry != tellers.end()) tellers.erase(entry);
      },
      this);
  observers_.Flush();
}

void Barracks::AddObserver(BaseObserver& observer) {
  // Both entries are needed: the spawner tells through its list, and the observer's destructor
  // finds its spawners through tellers_.
  observers_.Add(&observer);
  observer.tellers_.push_back(this);
}

bool Barracks::IsShotDown(const Performer& performer) { return performer.HasEnded() && performer.PeekLife() != 0; }

void Barracks::PerformerGone(Performer& performer) {
  if (!performer.HasEnded()) Forget(performer);
}

void Barracks::OnNotify(NotifyEvent* event) {
  if (event->code == MessageCode::StageEnds) ownMask_ = 0;
}

void Barracks::Handle(MsgPkt& packet) {
  // A paused game holds the waves back, but what is inside still runs.
  if (packet.kind == kTimerKind && GameState::Current().pauseCount > 0) {
    // Passes the tick straight to the inner component, bypassing the base class's handling and so
    // this spawner's own countdown.
    if ((innerMask_ & kTimerKind) != 0) inner_->Handle(packet);
    return;
  }
  GameDecorator::Handle(packet);
}

Performer* Barracks::Spawn(const GameObjectFactory& factory) {
  GameComponent* made = factory.Create(*this, false);
  if (IsNil(made)) return nullptr;
  auto* performer = dynamic_cast<Performer*>(made);
  Playground* playground = Playground::Current();
  if (performer == nullptr || playground == nullptr) {
    // The copy is still owned here, as no play field has taken it, so it is deleted before giving
    // up.
    delete made;
    return nullptr;
  }
  playground->Add(performer);
  performer->AddDeathObserver(*this);
  return performer;
}

void Barracks::TellObservers(bool shotDown) {
  // The list's callback takes a plain function and one pointer, so both values travel in a local
  // struct that lives until the walk is over.
  struct Telling {
    Barracks* spawner;
    bool shotDown;
  } telling{this, shotDown};
  observers_.ForEach(
      [](Object& item, void* arg) {
        auto& t = *static_cast<Telling*>(arg);
        static_cast<BaseObserver&>(item).Observe(*t.spawner, t.shotDown);
      },
      &telling);
}

template <class Self, class IO>
void Barracks::Fields(Self& self, IO& io) {
  StreamBase<DeathObserver>(self, io);
  io.Field(self.period_, "period");
  io.Member(self.observers_, "observers");
}

void Barracks::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // Only observers can be told, and each learns who tells it.
  for (int32_t n = observers_.GetItemsInContainer(); n > 0; --n) {
    // The count was taken before the loop because AddObserver puts observers back on this same
    // list. An entry that is not an observer is taken off and not put back.
    if (auto* observer = dynamic_cast<BaseObserver*>(observers_.RemoveFirst())) AddObserver(*observer);
  }
  // The countdown is not streamed, so a spawner that is read in starts with a full pause.
  countdown_ = period_;
}

void Barracks::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
