#pragma once
// Program entry of `game` and `setup`: the first call of main().
//
//   --headless            no window, virtual clock
//   --ticks N             end (status 0) after N channel-0 timer interrupts
//   --keys FILE           key script: lines "TICK press|release KEY"
//   --snapshot FILE       PNG of the visible screen at exit
//   --snapshot-at T:FILE  PNG once T timer interrupts have passed (repeatable)
//   --wav FILE            what the sound card played, written at exit
//   --stage-log FILE      a line "TICK FILE ANSWER" at the end of each stage
//   --scale N             window scale factor
//   --fullscreen          start in fullscreen
//
// Bad options print the usage to stderr and exit with status 2; an
// unreadable or malformed key script is reported and exits with status 1.

#include <cstdint>
#include <string_view>

namespace platform {

void StartPlatform(int argc, char** argv);

// With --stage-log: appends "TICK FILE ANSWER" (the timer interrupts so far,
// the stage file's name as opened, the stage's answer).
void LogStage(std::string_view fileName, int32_t answer);

}  // namespace platform
