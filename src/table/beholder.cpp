#include "table/beholder.h"

#include <cstring>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(Beholder);

namespace {

// By facing, then new facing.
constexpr const char* kTurns[3][3] = {
    {nullptr, "LeftToMiddle", "LeftToRight"},
    {"MiddleToLeft", nullptr, "MiddleToRight"},
    {"RightToLeft", "RightToMiddle", nullptr},
};

}  // namespace

Beholder::Beholder(GameComponent* inner, GameComponent* target) : DeathObserver(inner), target(target) {
  AddOwnMask(kPlayKind | kTimerKind);
  WatchTarget();
}

Beholder::Beholder(const Beholder& other)
    : DeathObserver(other), target(other.target), countdown(other.countdown), facing(other.facing) {
  WatchTarget();
}

void Beholder::WatchTarget() {
  if (IsNil(target)) return;
  auto* performer = dynamic_cast<Performer*>(target);
  if (performer == nullptr) performer = dynamic_cast<Performer*>(target->PeekUtmostSkin());
  if (performer != nullptr) performer->AddDeathObserver(*this);
}

void Beholder::Turn(int32_t to) {
  if (to == facing) return;
  const char* script = kTurns[facing][to];
  facing = to;
  PlayScript(*this, script);
}

void Beholder::OnTimer(TimerEvent* event) {
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) return;
  countdown += 20;
  // Nothing to look at: the eye stays as it is.
  if (IsNil(target)) return;
  const Rect own = PeekRect();
  const Rect other = target->PeekRect();
  if (other.x1 < own.x0) {
    Turn(Left);
  } else if (own.x1 < other.x0) {
    Turn(Right);
  } else {
    Turn(Middle);
  }
}

void Beholder::OnPlay(PlayEventType* event) {
  if (event->event != MessageCode::PlayNamed || std::strcmp(event->name.Text(), "End") != 0) return;
  ownMask &= ~uint32_t{kTimerKind};
  Turn(Middle);
}

void Beholder::ReadFrom(ObjectInput& in) {
  DeathObserver::ReadFrom(in);
  auto* component = dynamic_cast<GameComponent*>(in.ReadWhole("target"));
  target = component != nullptr ? component : NilComponent();
  WatchTarget();
}

void Beholder::WriteTo(ObjectOutput& out) const {
  DeathObserver::WriteTo(out);
  out.WriteObject(target, "target");
}
