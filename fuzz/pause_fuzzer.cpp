// "pause.res" read the way the game reads it: two outermost references, each
// a component the game keeps for every playfield stage.

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "foundation/object_stream.h"
#include "game_screen.h"
#include "harness.h"
#include "kernel/game_component.h"
#include "platform/dos_file.h"
#include "shell/stage_sequencer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartGameScreen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ifstream file;
  platform::DosOpenInput(file, fuzz::AsFile(data, size));
  ObjectStreamInput reader(file);
  Object* first = reader.ReadOwned("pause");
  Object* second = reader.ReadOwned("pause");
  shell::SetPauseComponents(first, second);
  // The game keeps them to the end; here they go with the input. Anything
  // else was reported, and the game would have ended there.
  for (Object* read : {first, second}) {
    if (auto* component = dynamic_cast<GameComponent*>(read)) delete component;
  }
  return 0;
}
