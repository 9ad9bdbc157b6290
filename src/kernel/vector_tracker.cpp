/*
 * Moves a component by its velocity once per period, with optional gravity, and lets other
 * components set that velocity or learn of it through command packets. OnTimer sums the steps due
 * into one displacement and hands it to Displace, which moves plainly in VectorTracker and goes
 * through a Bumper in VectorBumper. Addresses travel in the two integer values of a command, so
 * they mean something only within the running process.
 */
#include "kernel/vector_tracker.h"

#include <cstring>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/bumper.h"
#include "kernel/playground.h"

REPORT_SOURCE("VTRACKER");

REGISTER_STREAMABLE(VectorTracker);
REGISTER_STREAMABLE(VectorBumper);

static_assert(sizeof(void*) <= 2 * sizeof(int32_t));

void* CommandAddress(const CommandEvent& event) {
  const int32_t words[2] = {event.value, event.value2};
  void* address = nullptr;
  std::memcpy(&address, words, sizeof address);
  return address;
}

void SetCommandAddress(CommandEvent& event, const void* address) {
  // Zeroed first, so a pointer narrower than both words leaves the second one at 0.
  int32_t words[2] = {0, 0};
  std::memcpy(words, &address, sizeof address);
  event.value = words[0];
  event.value2 = words[1];
}

VectorTracker::VectorTracker(GameComponent* inner, int32_t period, bool gravity, Vector velocity)
    : GameDecorator(inner), period_(period), countdown_(period), gravity_(gravity ? 1 : 0) {
  CHECK(period >= 1);
  AddOwnMask(kCommandKind | kTimerKind | kPlayKind | kCollideToKind);
  SetVelocity(velocity);
}

void VectorTracker::Displace(Point delta) { MoveBy(delta); }

void VectorTracker::SetVelocity(Vector v) {
  const double length = v.Length();
  // Scales both parts alike, so the direction survives the cap: with a limit of 10, (12, 16)
  // becomes (6, 8).
  velocity_ = length > kTopSpeed ? v * (kTopSpeed / length) : v;
}

void VectorTracker::OnTimer(TimerEvent* event) {
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ > 0) return;
  // Catches up on missed periods without losing the remainder. With period 4, countdown 1 and 10
  // ticks, late is 9, n is 3 and the next step is due in 3.
  const int32_t late = -countdown_;
  const int32_t n = late / period_ + 1;
  countdown_ = period_ - late % period_;
  const double dx = n * velocity_.x;
  double dy = n * velocity_.y;
  if (gravity_) {
    // Uses the velocity from before this update, so n steps at once cover the same distance as n
    // single ones, apart from rounding and the speed cap.
    dy += 0.5 * kGravity * n * n;
    SetVelocity(velocity_ + Vector(0, n * kGravity));
  }
  Displace({static_cast<int32_t>(dx), static_cast<int32_t>(dy)});
}

void VectorTracker::OnCommand(CommandEvent* event) {
  if (event->command == MessageCode::AnswerTracker) {
    SetCommandAddress(*event, this);
  } else if (event->command == MessageCode::SetVelocity) {
    // A null address is ignored; otherwise the vector is copied, so the sender's need not outlive
    // the call.
    if (const auto* v = static_cast<const Vector*>(CommandAddress(*event))) SetVelocity(*v);
  }
}

void VectorTracker::OnPlay(PlayEventType* event) {
  if (event->event == MessageCode::PlayNamed && std::strcmp(event->name.Text(), "End") == 0) ownMask_ &= ~kTimerKind;
}

void VectorTracker::OnCollideTo(CollideEvent* event) {
  CommandPkt packet(MessageCode::OfferVelocity, 0, 0);
  // Offers the address of the live velocity_, not of a copy.
  SetCommandAddress(packet.event, &velocity_);
  Deliver(*event->touched, packet);
}

template <class Self, class IO>
void VectorTracker::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.period_, "period");
  io.Field(self.gravity_, "gravity");
  io.Field(self.velocity_.x, "velocity.x");
  io.Field(self.velocity_.y, "velocity.y");
}

void VectorTracker::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // Every step divides by the period.
  if (!CHECK_TEXT(period_ >= 1, "period >= 1")) {
    in.SetState(ObjectIO::StreamBad);
    period_ = 1;
  }
  // The countdown is not stored, so a loaded tracker waits a full period before its first step.
  countdown_ = period_;
}

void VectorTracker::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void VectorBumper::Displace(Point delta) {
  const Playground* playground = Playground::Current();
  const Point field = playground == nullptr ? Point{} : playground->PeekSize();
  // Suspended or off the field, it moves without any collision handling. With no play field the
  // size counts as (0, 0).
  if (TestState(Suspended) || !PeekRect().Meets({0, 0, field.x, field.y})) {
    MoveBy(delta);
    return;
  }
  Bumper bumper(*this, delta, mask_);
  while (bumper.RunState() != 0) bumper.Bounce(velocity_);
}

template <class Self, class IO>
void VectorBumper::Fields(Self& self, IO& io) {
  StreamBase<VectorTracker>(self, io);
  io.Field(self.mask_, "mask");
}

void VectorBumper::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void VectorBumper::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
