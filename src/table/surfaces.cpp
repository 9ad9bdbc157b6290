#include "table/surfaces.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/collision_detector.h"
#include "kernel/packets.h"
#include "kernel/vector_tracker.h"
#include "table/ball_commands.h"

REGISTER_STREAMABLE(Friction);
REGISTER_STREAMABLE(Guide);

Friction::Friction(GameComponent* inner, float factor) : GameDecorator(inner), factor(factor) {
  AddOwnMask(kCommandKind);
}

void Friction::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::OfferVelocity) return;
  auto* v = static_cast<Vector*>(CommandAddress(*event));
  if (v == nullptr || v->Length() <= kThreshold) return;
  *v = *v - *v * static_cast<double>(factor);
}

void Friction::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Field(factor, "factor");
}

void Friction::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Field(factor, "factor");
}

Guide::Guide(GameComponent* inner, int32_t unused) : GameDecorator(inner), unused(unused) {
  AddOwnMask(kCollideFromKind);
}

void Guide::OnCollideFrom(CollideEvent* event) {
  if (event->code != MessageCode::Reflect) return;
  GameComponent& toucher = event->collider->PeekCollider();
  VectorTracker* tracker = AskTracker(toucher);
  if (tracker == nullptr) return;
  // An edge without length keeps the velocity as it is.
  Vector v = tracker->PeekVelocity();
  v.Project(event->collider->ContactEdge(toucher));
  tracker->SetVelocity(v);
  event->code = Code(MessageCode::Slide);
}

void Guide::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Field(unused, "unused");
}

void Guide::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Field(unused, "unused");
}
