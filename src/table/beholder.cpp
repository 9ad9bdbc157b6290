/*
 * Compares its own rectangle with the target's at intervals and plays a turning script when the
 * side has changed. The target is not owned, so each way of getting one, by construction, copying
 * or reading, ends in WatchTarget, which arranges to hear of its deletion. Playing "End" stops the
 * looking and brings the eye back to the middle.
 */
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

Beholder::Beholder(GameComponent* inner, GameComponent* target) : DeathObserver(inner), target_(target) {
  AddOwnMask(kPlayKind | kTimerKind);
  WatchTarget();
}

Beholder::Beholder(const Beholder& other)
    : DeathObserver(other), target_(other.target_), countdown_(other.countdown_), facing_(other.facing_) {
  WatchTarget();
}

void Beholder::WatchTarget() {
  if (IsNil(target_)) return;
  auto* performer = dynamic_cast<Performer*>(target_);
  // The target may itself be wrapped by a performer, in which case that outer one is watched.
  if (performer == nullptr) performer = dynamic_cast<Performer*>(target_->PeekUtmostSkin());
  if (performer != nullptr) performer->AddDeathObserver(*this);
}

void Beholder::Turn(int32_t to) {
  if (to == facing_) return;
  // Turning from Left (0) to Right (2) picks "LeftToRight". The empty diagonal entries are not
  // reached, since an unchanged facing has returned above.
  const char* script = kTurns[facing_][to];
  facing_ = to;
  PlayScript(*this, script);
}

void Beholder::OnTimer(TimerEvent* event) {
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  // Keeps the overshoot, so late ticks do not stretch the rhythm: at -2 the next wait is 18. The
  // very first look comes after 30 ticks.
  countdown_ += 20;
  // Nothing to look at: the eye stays as it is.
  if (IsNil(target_)) return;
  const Rect own = PeekRect();
  const Rect other = target_->PeekRect();
  // Strict comparisons make touching edges count as Middle: with its own x from 100 to 120, a
  // target ending at 99 is left, one starting at 120 is middle and one starting at 121 is right.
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
  // Without its timer events the eye cannot turn away again while the end plays.
  ownMask_ &= ~uint32_t{kTimerKind};
  Turn(Middle);
}

template <class Self, class IO>
void Beholder::Fields(Self& self, IO& io) {
  StreamBase<DeathObserver>(self, io);
  io.Whole(self.target_, "target");
}

void Beholder::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // The rest of the class tests for the nil component, so a target missing from the file is
  // replaced by it before the watch is set.
  if (target_ == nullptr) target_ = NilComponent();
  WatchTarget();
}

void Beholder::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
