/*
 * Captures an object on a Reflect collision, suspends it and counts down holdTime_. When the count
 * runs out, ReadyToRelease decides between another hold and Release, which places the object and
 * empties held_. Derived classes steer this through CanGrab and ReadyToRelease.
 */
#include "table/grabber.h"

#include "foundation/object_io.h"
#include "kernel/collision_detector.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "table/ball_commands.h"

namespace {

// Where an object of length `size` goes along one axis of the span [low, high).
int32_t Place(int32_t placement, int32_t low, int32_t high, int32_t size, int32_t unchanged) {
  // For a span of 100 to 140 and a size of 20, Before gives 80, Centred 110 and After 140.
  switch (placement) {
    case Grabber::Before:
      return low - size;
    case Grabber::Centred:
      return low + (high - low - size) / 2;
    case Grabber::After:
      return high;
    default:
      return unchanged;
  }
}

}  // namespace

Grabber::Grabber(StreamableInit init) : GameDecorator(init) {}

Grabber::Grabber(GameComponent* inner, const GrabberSettings& s)
    : GameDecorator(inner),
      score_(s.score),
      holdTime_(s.holdTime),
      options_(s.options),
      placeX_(s.placeX),
      placeY_(s.placeY) {
  AddOwnMask(kCollideFromKind | kTimerKind);
}

bool Grabber::CanGrab(GameComponent&) { return true; }

bool Grabber::ReadyToRelease() { return true; }

void Grabber::OnCollideFrom(CollideEvent* event) {
  if (event->code != MessageCode::Reflect) return;
  // One at a time: a second object taken now would stay suspended for good.
  if (!IsNil(held_)) return;
  GameComponent& toucher = event->collider->PeekCollider();
  // Asked only while nothing is held, because an override may act on its yes, as ExtraBall does.
  if (!CanGrab(toucher)) return;
  if (ScoreCard* card = ScoreCard::Current()) card->AddScore(score_);
  DeliverScript(*this, "Grab");
  // Rewrites the event's code, so whoever reads it afterwards sees TakenOver instead of Reflect.
  event->code = Code(MessageCode::TakenOver);
  countdown_ = holdTime_;
  held_ = &toucher;
  if ((options_ & KeepShown) == 0 && toucher.TestState(Shown)) {
    // Remembers that the grabber did the hiding; an object that was hidden before stays hidden on
    // release.
    options_ |= HidHeld;
    toucher.SetState(Shown, false);
  }
  if ((options_ & CentreHeld) != 0) {
    const Point at = PeekPosition();
    const Point size = PeekSize();
    const Point own = toucher.PeekSize();
    toucher.MoveTo({at.x + (size.x - own.x) / 2, at.y + (size.y - own.y) / 2});
  }
  toucher.SetState(Suspended, true);
}

void Grabber::OnTimer(TimerEvent* event) {
  if (IsNil(held_)) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  // The object is free of suspension while ReadyToRelease runs, and a refusal has to suspend it
  // again.
  held_->SetState(Suspended, false);
  if (!ReadyToRelease()) {
    // Adding keeps the overshoot: with holdTime_ 30 and a count of -2, the next hold is 28.
    countdown_ += holdTime_;
    held_->SetState(Suspended, true);
    return;
  }
  Release();
}

void Grabber::Release() {
  DeliverScript(*this, "Release");
  const Point at = PeekPosition();
  const Point size = PeekSize();
  const Point was = held_->PeekPosition();
  const Point own = held_->PeekSize();
  // Each axis is placed on its own; Unchanged keeps the held object's present coordinate.
  held_->MoveTo({Place(placeX_, at.x, at.x + size.x, own.x, was.x), Place(placeY_, at.y, at.y + size.y, own.y, was.y)});
  if ((options_ & HidHeld) != 0) {
    options_ &= ~HidHeld;
    if (!held_->TestState(Shown)) held_->SetState(Shown, true);
  }
  // Cleared last, as the steps above still use the object; from here the next collision can be
  // taken.
  held_ = NilComponent();
}

template <class Self, class IO>
void Grabber::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.score_, "score");
  io.Field(self.holdTime_, "holdTime");
  // Carries the HidHeld bit along with the settings, while held_ and countdown_ are not streamed.
  io.Field(self.options_, "options");
  io.Field(self.placeX_, "placeX");
  io.Field(self.placeY_, "placeY");
}

void Grabber::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Grabber::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
