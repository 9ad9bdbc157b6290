// A stage file read the way the game reads one: screen up, a stage root over
// the file, then the check that the whole stage was there.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game_screen.h"
#include "harness.h"
#include "kernel/looking_glass.h"
#include "shell/stage_sequencer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartGameScreen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = fuzz::AsFile(data, size);
  shell::ReadStageFile(path.c_str());
  return 0;
}
