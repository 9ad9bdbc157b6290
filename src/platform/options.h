#pragma once
// The command line of both programs: one table of options, each with the
// programs it serves and a line of help.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class Program { kGame, kSetup };

struct Options {
  Program program = Program::kGame;
  bool headless = false;
  std::optional<uint64_t> ticks;
  std::string keysFile;
  std::string recordFile;
  std::string snapshot;
  std::vector<std::pair<uint64_t, std::string>> snapshotsAt;  // sorted by tick
  std::string wav;
  std::string stageLog;
  int scale = 0;  // times the program's base size; 0: its default
  bool fullscreen = false;
  bool autoplay = false;
  std::string autoplayLog;  // what the built-in player saw; implies autoplay
  std::string language;     // "zh" or "en"; empty: from the locale
  bool defaults = false;    // setup: write the first-offered settings, no window
  bool help = false;
  bool version = false;
};

struct OptionEntry {
  const char* name;   // "--ticks"
  const char* value;  // what follows it ("N"), nullptr for a flag
  const char* help;   // one line
  bool forGame;
  bool forSetup;
  // Takes the option's value (empty for a flag); false with the reason in `error`.
  bool (*apply)(std::string_view value, Options& options, std::string& error);

  bool For(Program program) const { return program == Program::kGame ? forGame : forSetup; }
};

extern const OptionEntry kOptionTable[];
extern const size_t kOptionCount;

// False with a one-line reason in `error` for an option the program does not
// know or a missing or malformed value.
bool ParseOptions(Program program, int argc, const char* const* argv, Options& options, std::string& error);

// "usage: NAME [options]" and a line for each option of the program.
std::string Help(Program program, const char* name);

}  // namespace platform
