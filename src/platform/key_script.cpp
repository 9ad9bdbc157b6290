/*
 * Reads key scripts into timed scan bytes and writes scan bytes back as script lines.
 * ParseKeyScript checks a line word by word and gets its bytes from the key name functions;
 * KeyLines does the reverse, and KeyRecorder appends its output to a file. Recorded text therefore
 * uses the format the parser accepts.
 */
#include "platform/key_script.h"

#include <sstream>

#include "platform/key_names.h"
#include "platform/scan_codes.h"

namespace platform {

bool ParseKeyScript(std::istream& in, std::vector<ScriptedKeys>& events, std::string& error) {
  std::string line;
  uint64_t lastTick = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string tick, action, key, extra;
    // A blank line yields no word, so it is skipped like a comment but still counted in the line
    // number.
    if (!(words >> tick) || tick[0] == '#') continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    // Eighteen digits always fit in 64 bits, so stoull below cannot throw.
    if (tick.find_first_not_of("0123456789") != std::string::npos || tick.size() > 18)
      return fail("\"" + tick + "\" is not a tick number");
    if (!(words >> action) || (action != "press" && action != "release"))
      return fail("expected press or release after the tick");
    if (!(words >> key)) return fail("no key named");
    if (words >> extra) return fail("unexpected \"" + extra + "\" after the key");
    std::optional<ScanCode> scan = ScanCodeByName(key);
    if (!scan) return fail("unknown key \"" + key + "\"");
    uint64_t at = std::stoull(tick);
    // Equal ticks are allowed and keep file order. After a failure, events from earlier lines
    // remain in the vector.
    if (at < lastTick) return fail("tick " + tick + " comes before an earlier line's");
    lastTick = at;
    ScriptedKeys event{at, {}};
    AppendScanBytes(*scan, action == "press", event.bytes);
    events.push_back(std::move(event));
  }
  return true;
}

std::string KeyLines(uint64_t tick, const std::vector<uint8_t>& bytes) {
  std::string lines;
  // This lasts for one call only, so a prefix and its code must arrive in the same vector.
  bool extended = false;
  for (uint8_t byte : bytes) {
    if (byte == scan::kExtendedPrefix) {
      extended = true;
      continue;
    }
    const ScanCode key{uint8_t(scan::MakeOf(byte)), extended};
    extended = false;
    lines += std::to_string(tick) + (scan::IsBreak(byte) ? " release " : " press ") + KeyName(key) + '\n';
  }
  return lines;
}

bool KeyRecorder::Open(const std::string& path) {
  out_.open(path, std::ios::trunc);
  if (!out_) return false;
  // The leading # makes the parser skip this heading.
  out_ << "# TICK press|release KEY, as the game got them\n" << std::flush;
  return bool(out_);
}

void KeyRecorder::Record(uint64_t tick, const std::vector<uint8_t>& bytes) {
  if (!out_.is_open()) return;
  out_ << KeyLines(tick, bytes) << std::flush;
}

}  // namespace platform
