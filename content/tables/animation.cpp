/*
 * Turns plain vectors of sequences and scripts into the dictionaries the engine plays from. A
 * sequence becomes a list of cel-and-ticks pairs, itself paired with the sequence's length; a
 * script becomes a collection holding its commands in their given order. Scripted goes one step
 * further and hands the script dictionary to a new OnTracker around the component.
 */
#include "tables/animation.h"

#include "foundation/list.h"
#include "foundation/ordered_collection.h"
#include "foundation/pairs.h"
#include "kernel/on_tracker.h"

namespace tables {

namespace {

// Sized for its entries, as a stream reads it back, so the order of its
// entries survives a round trip.
RefCount<MapStringToObj> NewDictionary(size_t entries) {
  return RefCount<MapStringToObj>(new MapStringToObj(static_cast<uint32_t>(entries)));
}

}  // namespace

RefCount<MapStringToObj> Sequences(const std::vector<Sequence>& sequences) {
  RefCount<MapStringToObj> dictionary = NewDictionary(sequences.size());
  for (const Sequence& sequence : sequences) {
    auto* frames = new List;
    for (const Frame& frame : sequence.frames) frames->AddAtTail(new PairObjectToInt(frame.cel, frame.ticks, 1));
    // The same kind of pair serves both levels: a cel with its ticks inside, the whole list with
    // its length outside.
    dictionary->Assign(sequence.name.c_str(), new PairObjectToInt(frames, sequence.length, 1));
  }
  return dictionary;
}

RefCount<MapStringToObj> Scripts(const std::vector<Script>& scripts) {
  RefCount<MapStringToObj> dictionary = NewDictionary(scripts.size());
  for (const Script& script : scripts) {
    auto* commands = new OrderedCollection;
    for (CommandType* command : script.commands) commands->Add(command);
    dictionary->Assign(script.name.c_str(), commands);
  }
  return dictionary;
}

Sequence Once(const std::string& name, const std::vector<Frame>& frames) {
  int32_t length = 0;
  // Frames of 8, 8 and 40 ticks give a length of 56; no frames give 0.
  for (const Frame& frame : frames) length += frame.ticks;
  return {name, length, frames};
}

Sequence Loop(const std::string& name, const std::vector<Frame>& frames) { return {name, -1, frames}; }

GameComponent* Scripted(GameComponent* inner, const std::vector<Script>& scripts) {
  return new OnTracker(inner, Scripts(scripts));
}

}  // namespace tables
