/*
 * Sends a named play event straight to a component and returns the answer the event holds
 * afterwards.
 */
#include "table/play_script.h"

#include "kernel/game_component.h"
#include "kernel/packets.h"

int32_t PlayScript(GameComponent& component, const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  component.Handle(packet);
  return packet.event.answer;
}
