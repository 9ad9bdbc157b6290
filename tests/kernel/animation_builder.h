#pragma once

#include <cstdint>
#include <initializer_list>

#include "foundation/dictionary.h"
#include "foundation/list.h"
#include "foundation/ordered_collection.h"
#include "foundation/pairs.h"
#include "foundation/reference_count.h"
#include "graphics/bitmap.h"
#include "kernel/celluloid.h"
#include "kernel/game_component.h"
#include "kernel/packets.h"
#include "kernel/tracker_commands.h"

// Sequences and scripts built in code, shaped as a stage file holds them.
namespace animation_builder {

inline Celluloid* Cel(Point offset, uint32_t width, uint32_t height) {
  return new Celluloid(offset, Bitmap(width, height));
}

struct Frame {
  Object* cel;
  int32_t ticks;
};

// A sequence: a pair of the frame List and the declared length (< 0 loops).
inline void AddSequence(MapStringToObj& sequences, const char* name, int32_t length,
                        std::initializer_list<Frame> frames) {
  auto* list = new List;
  for (const Frame& frame : frames) list->AddAtTail(new PairObjectToInt(frame.cel, frame.ticks, 1));
  sequences.Assign(name, new PairObjectToInt(list, length, 1));
}

inline void AddScript(MapStringToObj& scripts, const char* name, std::initializer_list<CommandType*> commands) {
  auto* script = new OrderedCollection;
  for (CommandType* command : commands) script->Add(command);
  scripts.Assign(name, script);
}

// A stream reads a dictionary back sized for its entries; one made for as
// many entries keeps its order through a round trip.
inline RefCount<MapStringToObj> NewDictionary(uint32_t entries = Set::kDefaultRequest) {
  return RefCount<MapStringToObj>(new MapStringToObj(entries));
}

// Gives up the test's share, so that `last`, as the final holder, deletes the entries.
inline void HandOver(RefCount<MapStringToObj>& share, Object* last) {
  share = RefCount<MapStringToObj>();
  delete last;
}

// Hands a play event to the component; answers the packet's answer.
inline int32_t Play(GameComponent& component, PacketCode event, const char* name, int32_t answer = 0) {
  PlayPkt play(event, name);
  play.event.answer = answer;
  component.Handle(play);
  return play.event.answer;
}

inline void Tick(GameComponent& component, uint32_t ticks) {
  TimerPkt timer(ticks);
  component.Handle(timer);
}

}  // namespace animation_builder
