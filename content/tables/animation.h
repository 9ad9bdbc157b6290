#pragma once

// Named sequences of cels and named scripts, shaped as the engine's Anime and
// OnTracker share them.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dictionary.h"
#include "foundation/reference_count.h"
#include "kernel/tracker_commands.h"

class GameComponent;

namespace tables {

struct Frame {
  Object* cel;  // a Celluloid, or NILOBJECT for nothing shown
  int32_t ticks;
};

struct Sequence {
  std::string name;
  int32_t length;  // ticks; negative loops
  std::vector<Frame> frames;
};

struct Script {
  std::string name;
  std::vector<CommandType*> commands;
};

RefCount<MapStringToObj> Sequences(const std::vector<Sequence>& sequences);
RefCount<MapStringToObj> Scripts(const std::vector<Script>& scripts);

// A sequence played once whose length is the sum of its frames.
Sequence Once(const std::string& name, const std::vector<Frame>& frames);
// A sequence that loops.
Sequence Loop(const std::string& name, const std::vector<Frame>& frames);

// Runs the named scripts on what it wraps.
GameComponent* Scripted(GameComponent* inner, const std::vector<Script>& scripts);

}  // namespace tables
