#include "table/barracks.h"

#include "foundation/object_io.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

Barracks::Barracks(GameComponent* inner, int32_t period)
    : DeathObserver(inner), period(period), countdown(period) {
  AddOwnMask(kTimerKind | kNotifyKind);
}

Barracks::Barracks(const Barracks& other)
    : DeathObserver(other), period(other.period), countdown(other.countdown) {
  List& source = const_cast<List&>(other.observers);
  source.ForEach([](Object& observer, void* list) { static_cast<List*>(list)->Add(&observer); }, &observers);
}

// The observers belong to the stage.
Barracks::~Barracks() { observers.Flush(); }

bool Barracks::IsShotDown(const Performer& performer) {
  return performer.HasEnded() && performer.PeekLife() != 0;
}

void Barracks::PerformerGone(Performer& performer) {
  if (!performer.HasEnded()) Forget(performer);
}

void Barracks::OnNotify(NotifyEvent* event) {
  if (event->code == 19) ownMask = 0;
}

void Barracks::Handle(MsgPkt& packet) {
  // A paused game holds the waves back, but what is inside still runs.
  if (packet.kind == kTimerKind && PauseCount() > 0) {
    if ((innerMask & kTimerKind) != 0) inner->Handle(packet);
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
    delete made;
    return nullptr;
  }
  playground->Add(performer);
  performer->AddDeathObserver(*this);
  return performer;
}

void Barracks::TellObservers(bool shotDown) {
  struct Telling {
    Barracks* spawner;
    bool shotDown;
  } telling{this, shotDown};
  observers.ForEach(
      [](Object& item, void* arg) {
        auto& t = *static_cast<Telling*>(arg);
        if (auto* observer = dynamic_cast<BaseObserver*>(&item)) observer->Observe(*t.spawner, t.shotDown);
      },
      &telling);
}

void Barracks::ReadFrom(ObjectInput& in) {
  DeathObserver::ReadFrom(in);
  in.Field(period, "period");
  in.Member(observers, "observers");
  countdown = period;
}

void Barracks::WriteTo(ObjectOutput& out) const {
  DeathObserver::WriteTo(out);
  out.Field(period, "period");
  out.Member(observers, "observers");
}
