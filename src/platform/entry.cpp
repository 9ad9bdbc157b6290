#include "platform/entry.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/front_end.h"
#include "platform/headless_front_end.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/window_front_end.h"

namespace platform {

namespace {

// Both live to the very end: the programs' own exit-time teardown, which
// runs before Finish, still talks to the machine.
std::unique_ptr<Machine> theMachine;
std::unique_ptr<FrontEnd> theFrontEnd;
Options theOptions;

void Finish() {
  if (!theFrontEnd) return;
  bool written = theFrontEnd->Finish();
  theFrontEnd.reset();
  if (!written) {
    // A run whose requested output is missing must not look like a success.
    std::fflush(nullptr);
    std::_Exit(1);
  }
}

[[noreturn]] void Usage(const char* program, const std::string& error) {
  std::fprintf(stderr, "%s: %s\n%s", program, error.c_str(), kUsage);
  std::exit(2);
}

}  // namespace

const Options& StartPlatform(int argc, char** argv) {
  const char* program = argc > 0 ? argv[0] : "program";
  std::string error;
  if (!ParseOptions(argc, argv, theOptions, error)) Usage(program, error);
  Options options = theOptions;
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
  std::atexit(&Finish);
  return theOptions;
}

}  // namespace platform
