/*
 * Wraps three requests to a component in packets, delivers them and reads any answer back out of
 * the same packet.
 */
#include "table/ball_commands.h"

#include "kernel/packets.h"
#include "kernel/vector_tracker.h"

VectorTracker* AskTracker(GameComponent& component) {
  CommandPkt ask(MessageCode::AnswerTracker, 0);
  Deliver(component, ask);
  return static_cast<VectorTracker*>(CommandAddress(ask.event));
}

void SendVelocity(GameComponent& component, Vector velocity) {
  CommandPkt set(MessageCode::SetVelocity, 0);
  // Points at this function's own parameter, so the address is good only until Deliver returns.
  SetCommandAddress(set.event, &velocity);
  Deliver(component, set);
}

int32_t DeliverScript(GameComponent& component, const char* name) {
  PlayPkt play(MessageCode::PlayNamed, name);
  Deliver(component, play);
  return play.event.answer;
}
