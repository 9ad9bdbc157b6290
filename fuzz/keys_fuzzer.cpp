// Key scripts, as the programs read them for --keys.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "harness.h"
#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<platform::ScriptedKeys> events;
  std::string error;
  platform::ParseKeyScript(in, events, error);
  return 0;
}
