#pragma once
// Program entry of `game` and `setup`: the first call of main(). Reads the
// command line (options.h: `--help` lists each program's own options),
// moves an installed program into the player's folder (user_directory.h),
// opens the window or the headless front-end and powers on the machine.
//
// A bad option is reported with the usage on stderr and exits with status
// 1; `--help` and `--version` print to stdout and exit with status 0; an
// unreadable or malformed key script is reported and exits with status 1.

#include <cstdint>
#include <string_view>

#include "platform/options.h"

namespace platform {

void StartPlatform(int argc, char** argv, Program program = Program::kGame);

// The options the program was started with.
const Options& ProgramOptions();

// With --stage-log: appends "TICK FILE ANSWER" (the timer interrupts so far,
// the stage file's name as opened, the stage's answer).
void LogStage(std::string_view fileName, int32_t answer);

}  // namespace platform
