// "Setup.ini" as the game reads it at start: the sound card it names.

#include <cstddef>
#include <cstdint>

#include "harness.h"
#include "shell/settings_file.h"
#include "shell/sound_card.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = fuzz::AsFile(data, size);
  if (auto card = shell::ReadSoundCardSettings(path.c_str())) shell::IsSoundBlasterSetting(*card);
  return 0;
}
