/*
 * Changes the ball's velocity where it meets a surface. Friction scales a velocity offered by
 * command, in place, while Guide handles the collision itself: it projects the tracked velocity
 * onto the touched edge and answers Slide through the event code.
 */
#include "table/surfaces.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"
#include "kernel/packets.h"
#include "kernel/vector_tracker.h"
#include "table/ball_commands.h"

REGISTER_STREAMABLE(Friction);
REGISTER_STREAMABLE(Guide);

Friction::Friction(GameComponent* inner, float factor) : GameDecorator(inner), factor_(factor) {
  AddOwnMask(kCommandKind);
}

void Friction::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::OfferVelocity) return;
  auto* v = static_cast<Vector*>(CommandAddress(*event));
  // Slow balls keep their speed, and the cut does not stop at the threshold: with factor 0.25 a
  // length of 8 becomes 6, 5 becomes 3.75 and 4.8 stays.
  if (v == nullptr || v->Length() <= kThreshold) return;
  *v = *v - *v * static_cast<double>(factor_);
}

template <class Self, class IO>
void Friction::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.factor_, "factor");
}

void Friction::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Friction::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Guide::Guide(GameComponent* inner, int32_t unused) : GameDecorator(inner), unused_(unused) {
  AddOwnMask(kCollideFromKind);
}

void Guide::OnCollideFrom(CollideEvent* event) {
  if (event->code != MessageCode::Reflect) return;
  GameComponent& toucher = event->collider->PeekCollider();
  VectorTracker* tracker = AskTracker(toucher);
  // Without a tracker there is no velocity to set, so the event keeps its Reflect code.
  if (tracker == nullptr) return;
  // An edge without length keeps the velocity as it is.
  Vector v = tracker->PeekVelocity();
  v.Project(event->collider->ContactEdge(toucher));
  tracker->SetVelocity(v);
  event->code = Code(MessageCode::Slide);
}

template <class Self, class IO>
void Guide::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.unused_, "unused");
}

void Guide::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Guide::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
