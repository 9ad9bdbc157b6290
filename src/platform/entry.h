#pragma once
// Program entry of `game` and `setup`: the first call of main().
//
//   --headless            no window, virtual clock
//   --ticks N             end (status 0) after N channel-0 timer interrupts
//   --keys FILE           key script: lines "TICK press|release KEY"
//   --snapshot FILE       PNG of the visible screen at exit
//   --snapshot-at T:FILE  PNG once T timer interrupts have passed (repeatable)
//   --wav FILE            what the sound card played, written at exit
//   --scale N             window scale factor
//   --fullscreen          start in fullscreen
//   --autoplay            the built-in player works the keys
//   --autoplay-log FILE   the same, writing down what it saw (balls, stages)
//
// Bad options print the usage to stderr and exit with status 2; an
// unreadable or malformed key script is reported and exits with status 1.

#include "platform/options.h"

namespace platform {

// Answers the options, which stay for the whole run.
const Options& StartPlatform(int argc, char** argv);

}  // namespace platform
