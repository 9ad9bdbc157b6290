// Key scripts, as the programs read them for --keys, and what --record
// writes for the events read: it must read back as the same events.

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
  if (!platform::ParseKeyScript(in, events, error)) return 0;
  std::string recorded;
  for (const platform::ScriptedKeys& event : events) recorded += platform::KeyLines(event.tick, event.bytes);
  std::istringstream again(recorded);
  std::vector<platform::ScriptedKeys> replayed;
  if (!platform::ParseKeyScript(again, replayed, error) || replayed.size() != events.size()) __builtin_trap();
  for (size_t i = 0; i < events.size(); ++i)
    if (replayed[i].tick != events[i].tick || replayed[i].bytes != events[i].bytes) __builtin_trap();
  return 0;
}
