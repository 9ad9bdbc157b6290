#pragma once
// Key scripts: one event per line, "TICK press|release KEY"; blank lines and
// lines starting with '#' are skipped. TICK counts channel-0 timer
// interrupts since start.

#include <cstdint>
#include <fstream>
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

// The lines of a key script for one or more whole presses and releases
// (set-1 bytes, E0h prefixes included) at `tick`.
std::string KeyLines(uint64_t tick, const std::vector<uint8_t>& bytes);

// Writes what the keyboard is given as a key script, a line as each key
// arrives, so that a session that ends hard keeps what it played.
class KeyRecorder {
 public:
  // False when the file cannot be written.
  bool Open(const std::string& path);
  bool IsOpen() const { return out_.is_open(); }
  // A line per press or release in `bytes`, whole events as for KeyLines.
  void Record(uint64_t tick, const std::vector<uint8_t>& bytes);

 private:
  std::ofstream out_;
};

}  // namespace platform
