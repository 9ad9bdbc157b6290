#pragma once
// The front-end options of the command line.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct Options {
  bool headless = false;
  std::optional<uint64_t> ticks;
  std::string keysFile;
  std::string snapshot;
  std::vector<std::pair<uint64_t, std::string>> snapshotsAt;  // sorted by tick
  std::string wav;
  int scale = 2;
  bool fullscreen = false;
  bool autoplay = false;
  std::string autoplayLog;  // what the built-in player saw; implies autoplay
};

// False with a one-line reason in `error` for an option it does not know or
// a missing or malformed value.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

extern const char* const kUsage;

}  // namespace platform
