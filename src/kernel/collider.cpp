/*
 * Looks for performers that touch this one whenever a timer packet arrives. OnTimer lets the base
 * class act first, then walks the playground's list and uses a CollisionDetector made for this one
 * search to test and report contacts.
 */
#include "kernel/collider.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

REGISTER_STREAMABLE(Collider);

Collider::Collider(GameComponent* inner, uint32_t category, uint32_t detectMask)
    : Performer(inner, category), detectMask_(detectMask) {
  // GameDecorator::Handle dispatches only kinds in the own mask, so without this bit OnTimer would
  // not be reached.
  AddOwnMask(kTimerKind);
}

void Collider::OnTimer(TimerEvent* event) {
  Actor::OnTimer(event);
  Playground* playground = Playground::Current();
  if (ended_ || !NeedsCollide() || playground == nullptr) return;
  const Rect area = PeekRect();
  const Point field = playground->PeekSize();
  if (!area.Meets({0, 0, field.x, field.y})) return;
  CollisionDetector detector(area, *this, detectMask_);
  Playground::Cursor cursor(*playground, true);
  while (GameLink* link = cursor.Current()) {
    // The touched performer may end and leave the list while it is told.
    cursor.Back();
    Performer& performer = Performer::Of(*link);
    // Report follows Accepts at once because it passes on the contact that Accepts has just found.
    // A code of 0 ends the search.
    if (detector.Accepts(performer) && detector.Report(performer) == 0) return;
  }
}

template <class Self, class IO>
void Collider::Fields(Self& self, IO& io) {
  StreamBase<Performer>(self, io);
  io.template FieldAs<int32_t>(self.detectMask_, "detectMask");
}

void Collider::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Collider::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
