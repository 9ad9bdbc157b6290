#pragma once
// Key scripts: one event per line, "TICK press|release KEY"; blank lines and
// lines starting with '#' are skipped. TICK counts channel-0 timer
// interrupts since start.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace platform {

struct ScriptedKeys {
  uint64_t tick;
  std::vector<uint8_t> bytes;  // set-1 bytes of one press or release
};

// Events in file order (ticks must not go backwards). False with "line N:
// reason" in `error` for the first bad line.
bool ParseKeyScript(std::istream& in, std::vector<ScriptedKeys>& events, std::string& error);

}  // namespace platform
