/*
 * Starts a program's platform and shuts it down at exit. StartPlatform parses the options, enters
 * the user directory if there is installed data, reads the key script, opens the stage log and
 * only then builds the machine and a front end on it. Any failure on the way prints a message and
 * exits with status 1. Finish, run at exit, completes the front end's output, and LogStage adds
 * lines in between.
 */
#include "platform/entry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/front_end.h"
#include "platform/headless_front_end.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/user_directory.h"
#include "platform/window_front_end.h"

namespace platform {

namespace {

// Both live to the very end: the programs' own exit-time teardown, which
// runs before Finish, still talks to the machine.
std::unique_ptr<Machine> theMachine;
// Declared after the machine, so it is also destroyed before the machine it refers to.
std::unique_ptr<FrontEnd> theFrontEnd;
std::ofstream stageLog;

void Finish() {
  if (!theFrontEnd) return;
  bool written = theFrontEnd->Finish();
  theFrontEnd.reset();
  if (!written) {
    // A run whose requested output is missing must not look like a success.
    std::fflush(nullptr);
    // Calling exit again from an exit handler is undefined, and _Exit does not flush C streams,
    // hence the flush just before.
    std::_Exit(1);
  }
}

Options theOptions;

[[noreturn]] void BadOption(Program program, const char* name, const std::string& error) {
  std::fprintf(stderr, "%s: %s\n%s", name, error.c_str(), Help(program, name).c_str());
  std::exit(1);
}

}  // namespace

const Options& ProgramOptions() { return theOptions; }

void StartPlatform(int argc, char** argv, Program kind) {
  const char* program = argc > 0 ? argv[0] : "program";
  Options options;
  std::string error;
  if (!ParseOptions(kind, argc, argv, options, error)) BadOption(kind, program, error);
  if (options.help) {
    std::fputs(Help(kind, std::filesystem::path(program).filename().c_str()).c_str(), stdout);
    std::exit(0);
  }
  if (options.version) {
    std::printf("%s (Jadeflip) %s\n", kind == Program::kGame ? "game" : "setup", JADEFLIP_VERSION);
    std::exit(0);
  }
  if (const std::string data = InstalledDataDirectory(); !data.empty()) {
    if (!EnterUserDirectory(data, options, error)) {
      std::fprintf(stderr, "%s: %s\n", program, error.c_str());
      std::exit(1);
    }
  }
  // Copied before options is moved into the front end; later checks must read theOptions.
  theOptions = options;
  std::vector<ScriptedKeys> keys;
  if (!options.keysFile.empty()) {
    std::ifstream in(options.keysFile);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read the key script \"%s\"\n", program, options.keysFile.c_str());
      std::exit(1);
    }
    if (!ParseKeyScript(in, keys, error)) {
      std::fprintf(stderr, "%s: key script \"%s\", %s\n", program, options.keysFile.c_str(), error.c_str());
      std::exit(1);
    }
  }
  if (!options.stageLog.empty()) {
    stageLog.open(options.stageLog, std::ios::trunc);
    if (!stageLog) {
      std::fprintf(stderr, "%s: cannot write the stage log \"%s\"\n", program, options.stageLog.c_str());
      std::exit(1);
    }
  }
  theMachine = std::make_unique<Machine>();
  if (options.headless) {
    theFrontEnd = std::make_unique<HeadlessFrontEnd>(*theMachine, std::move(options), std::move(keys));
  } else {
    theFrontEnd = WindowFrontEnd::Open(*theMachine, std::move(options), std::move(keys), error);
    if (!theFrontEnd) {
      std::fprintf(stderr, "%s: cannot open a window (%s); try --headless\n", program, error.c_str());
      std::exit(1);
    }
  }
  if (!theOptions.recordFile.empty() && !theFrontEnd->Recording()) {
    std::fprintf(stderr, "%s: cannot write the recording \"%s\"\n", program, theOptions.recordFile.c_str());
    std::exit(1);
  }
  // Registered last, so the error exits above skip Finish. Exit handlers run in reverse order, so
  // teardown registered later still finds the machine and front end alive.
  std::atexit(&Finish);
}

void LogStage(std::string_view fileName, int32_t answer) {
  if (!stageLog.is_open() || !theMachine) return;
  // One line holds the timer interrupt count, file name and answer; endl flushes it, so the log
  // survives an abrupt end.
  stageLog << theMachine->TimerInterrupts() << ' ' << fileName << ' ' << answer << std::endl;
}

}  // namespace platform
