/*
 * Wraps components so that they drag a second one along, jump clear when touched, or deal damage
 * to what they touch. A shade's life crosses two classes: ShadeTracker adds it to the group it
 * joins, and on losing its owner arms a Silhouette shade, which then has the group destroy it when
 * an update ends. Recoiler and Weapon stand apart from this, each answering one kind of collision
 * event.
 */
#include "kernel/trackers.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/collision_detector.h"
#include "kernel/game_group.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

REPORT_SOURCE("TRACKERS");

REGISTER_STREAMABLE(Silhouette);
REGISTER_STREAMABLE(ShadeTracker);
REGISTER_STREAMABLE(Recoiler);
REGISTER_STREAMABLE(Weapon);

void Silhouette::Arm() {
  // The timer bit doubles as the armed mark that EndUpdate tests. The owner's interest is widened
  // as well, so that a timer packet can bring the update in which the silhouette goes.
  AddOwnMask(kTimerKind);
  GameComponent* owner = PeekOwner();
  if (!IsNil(owner)) owner->AddInterest(kTimerKind);
}

// Empty because the tick itself needs no work; the removal happens in EndUpdate.
void Silhouette::OnTimer(TimerEvent*) {}

void Silhouette::EndUpdate() {
  GameDecorator::EndUpdate();
  // Waits for the outermost update to close, since an enclosing one would otherwise go on with a
  // deleted object.
  if ((ownMask_ & kTimerKind) == 0 || PeekUpdateLevel() != 0) return;
  GameComponent* owner = PeekOwner();
  // Deletes this silhouette: nothing may follow.
  if (!IsNil(owner)) static_cast<GameGroup*>(owner)->Destroy(this);
}

ShadeTracker::ShadeTracker(GameComponent* inner, GameComponent* shade) : GameDecorator(inner), shade_(shade) {
  // A shade that is no Performer gets a Silhouette around it, which is what SetOwner can arm
  // later. A Performer is kept as it is and is not removed that way.
  if (dynamic_cast<Performer*>(shade) == nullptr) this->shade_ = new Silhouette(shade);
}

ShadeTracker::ShadeTracker(const ShadeTracker& other)
    : GameDecorator(other), shade_(static_cast<GameComponent*>(CloneObject(other.shade_))) {}

// Deletes the shade only while neither it nor the tracker has an owner, as with a copy that never
// joined a group. Otherwise the group would delete it a second time.
ShadeTracker::~ShadeTracker() {
  // An owned shade goes with its group.
  if (!IsNil(shade_) && IsNil(PeekOwner()) && IsNil(shade_->PeekOwner())) delete shade_;
}

void ShadeTracker::MoveBy(Point delta) {
  shade_->MoveBy(delta);
  inner_->MoveBy(delta);
}

void ShadeTracker::MoveTo(Point p) {
  // Both positions are read before anything moves, to keep the distance between the two. With the
  // tracker at (10, 10) and the shade at (14, 6), a move to (50, 20) puts the shade at (54, 16).
  const Point s = shade_->PeekPosition();
  const Point own = PeekPosition();
  shade_->MoveTo({p.x + s.x - own.x, p.y + s.y - own.y});
  inner_->MoveTo(p);
}

void ShadeTracker::BeginUpdate() {
  shade_->BeginUpdate();
  inner_->BeginUpdate();
}

void ShadeTracker::EndUpdate() {
  shade_->EndUpdate();
  inner_->EndUpdate();
}

void ShadeTracker::SetState(uint32_t bits, bool on) {
  // Compares the whole argument, so Displayed alone stays with the inner component, while
  // Displayed combined with other bits reaches both.
  if (bits != Displayed) shade_->SetState(bits, on);
  inner_->SetState(bits, on);
}

void ShadeTracker::SetOwner(GameComponent* owner) {
  GameDecorator::SetOwner(owner);
  if (IsNil(owner)) {
    if (auto* silhouette = dynamic_cast<Silhouette*>(shade_)) silhouette->Arm();
  } else if (auto* group = dynamic_cast<GameGroup*>(owner)) {
    group->Add(shade_);
  }
}

void ShadeTracker::Handle(MsgPkt& packet) {
  GameDecorator::Handle(packet);
  // The shade gets the same packet second, including whatever the first handling wrote into it.
  if (packet.kind == kPlayKind || packet.kind == kCommandKind) Deliver(*shade_, packet);
}

void ShadeTracker::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  // The shade joins the tracker's group, which then owns it: a stage written
  // with the ball in its group lists the shade as the group's child after it.
  auto* component = dynamic_cast<GameComponent*>(in.ReadCompanion("shade"));
  // On failure shade_ keeps its earlier component, the nil one after streaming construction, so
  // the forwarding methods still have an object to call.
  if (!CHECK(component != nullptr)) {
    in.SetState(ObjectIO::StreamBad);
    return;
  }
  shade_ = component;
}

void ShadeTracker::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.WriteObject(shade_, "shade");
}

Recoiler::Recoiler(GameComponent* inner, uint32_t category, uint32_t mask) : Performer(inner, category), mask_(mask) {
  AddOwnMask(kCollideFromKind);
}

bool Recoiler::Blocked(const Rect& area) {
  Playground* playground = Playground::Current();
  // With no play field nothing blocks, so the first trial step is taken.
  if (playground == nullptr) return false;
  CollisionDetector detector(area, *PeekUtmostSkin(), mask_);
  for (Playground::Cursor cursor(*playground, true); cursor.Current() != nullptr; cursor.Back()) {
    if (detector.Accepts(Performer::Of(*cursor.Current()))) return true;
  }
  return false;
}

void Recoiler::OnCollideFrom(CollideEvent* event) {
  if (event->code != MessageCode::Reflect) return;
  constexpr int32_t kNone = std::numeric_limits<int32_t>::max();
  Point best{kNone, kNone};
  const Rect own = PeekRect();
  const Rect toucher = event->collider->PeekCollider().PeekRect();
  const Point o{(own.x0 + own.x1) / 2, (own.y0 + own.y1) / 2};
  const Point t{(toucher.x0 + toucher.x1) / 2, (toucher.y0 + toucher.y1) / 2};
  int32_t direction;
  if (o.y != t.y) {
    const bool below = o.y < t.y;
    // Picks the angle pointing away from the toucher, counterclockwise from +x with y up. Own
    // centre (10, 10) against (20, 20) gives 225, down and to the left. Coinciding centres give 0.
    direction = o.x < t.x ? (below ? 225 : 135) : o.x > t.x ? (below ? 315 : 45) : (below ? 270 : 90);
  } else {
    direction = o.x < t.x ? 180 : 0;
  }
  // The search starts with the outline's diagonal as its limit, 50 for 30 by 40. Each free spot
  // found shrinks the limit to its own distance, so later turns only look about as near or nearer.
  double reach =
      std::sqrt(static_cast<double>(own.Width()) * own.Width() + static_cast<double>(own.Height()) * own.Height());
  for (const int32_t turn : {0, 45, -45, 90, -90, 135, -135, 180}) {
    const double angle = (direction + turn) * std::numbers::pi / 180.0;
    const Point offset{static_cast<int32_t>(std::round(std::cos(angle) * reach)),
                       static_cast<int32_t>(std::round(std::sin(angle) * reach))};
    const Point unit{(offset.x > 0) - (offset.x < 0), (offset.y > 0) - (offset.y < 0)};
    Point walked;
    while (!(walked == offset)) {
      // Walks one unit at a time, stopping each axis at its own offset, so the first free place is
      // the nearest in that direction.
      walked = {walked.x + (walked.x == offset.x ? 0 : unit.x), walked.y + (walked.y == offset.y ? 0 : unit.y)};
      if (!Blocked(own.Moved(walked.x, walked.y))) {
        best = walked;
        reach = std::sqrt(static_cast<double>(best.x) * best.x + static_cast<double>(best.y) * best.y);
        break;
      }
    }
  }
  // If every direction is blocked within reach, the component stays where it is.
  if (!(best == Point{kNone, kNone})) MoveBy(best);
}

template <class Self, class IO>
void Recoiler::Fields(Self& self, IO& io) {
  StreamBase<Performer>(self, io);
  io.Field(self.mask_, "mask");
}

void Recoiler::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Recoiler::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Weapon::Weapon(GameComponent* inner, int32_t power) : GameDecorator(inner), power_(power) {
  AddOwnMask(kCollideToKind);
}

void Weapon::OnCollideTo(CollideEvent* event) {
  CommandPkt packet(MessageCode::Damage, power_);
  Deliver(*event->touched, packet);
}

template <class Self, class IO>
void Weapon::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.power_, "power");
}

void Weapon::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Weapon::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
