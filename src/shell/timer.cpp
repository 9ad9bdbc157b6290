/*
 * Drives the game's clock from the timer interrupt. The constructor speeds up channel 0 and hooks
 * the vector; from then on Handler runs the callback, counts the tick and either acknowledges the
 * interrupt or passes it to the previous handler. The state is static because Handler is entered
 * without an object.
 */
#include "shell/timer.h"

#include "platform/dpmi.h"
#include "platform/io_registers.h"
#include "platform/ports.h"

namespace shell {

using platform::cli;
using platform::outp;
using platform::sti;

uint16_t VerticalNonDisplayTimer::chainAccumulator = 0;
uint32_t VerticalNonDisplayTimer::tickCounter = 0;
TimerCallback VerticalNonDisplayTimer::callback = &VerticalNonDisplayTimer::Nothing;
uint8_t VerticalNonDisplayTimer::busy = 0;
platform::InterruptVector VerticalNonDisplayTimer::previous = nullptr;
bool VerticalNonDisplayTimer::installed = false;

namespace {
constexpr uint8_t kTimerVector = pic::VectorOf(pic::kTimerIrq);

void ProgramChannel0(uint16_t divisor) {
  // Interrupts stay off so that nothing comes between the two divisor bytes, low one first: 20079
  // is 4E6Fh, sent as 6Fh, then 4Eh.
  cli();
  outp(pit::kControl, pit::ControlWord(pit::kSelectChannel0, pit::kLowThenHigh, pit::kSquareWave));
  outp(pit::kChannel0, uint8_t(divisor & 0xFF));
  outp(pit::kChannel0, uint8_t(divisor >> 8));
  sti();
}
}  // namespace

VerticalNonDisplayTimer::VerticalNonDisplayTimer() {
  ProgramChannel0(kDivisor);
  // The old vector has to be known before Handler goes in, because Handler may call it on its very
  // first tick.
  if (!platform::DpmiGetProtectedModeVector(kTimerVector, previous)) return;
  installed = platform::DpmiSetProtectedModeVector(kTimerVector, &Handler);
}

VerticalNonDisplayTimer::~VerticalNonDisplayTimer() {
  if (!installed || !platform::DpmiSetProtectedModeVector(kTimerVector, previous)) return;
  installed = false;
  ProgramChannel0(0);  // 65536: the BIOS's 18.2 Hz
}

uint32_t VerticalNonDisplayTimer::TickCount() { return tickCounter; }

TimerCallback VerticalNonDisplayTimer::SetCallback(TimerCallback replacement) {
  // With interrupts off, no tick can fall between reading the old callback and storing the new
  // one. They are on afterwards, whatever they were before.
  cli();
  TimerCallback old = callback;
  callback = replacement;
  sti();
  return old;
}

void VerticalNonDisplayTimer::Handler() {
  // A tick that comes while the callback still runs is counted but skips it.
  if (!busy) {
    busy = 1;
    sti();
    callback();
    cli();
    busy = 0;
  }
  ++tickCounter;
  uint16_t before = chainAccumulator;
  // Wraps below zero when a BIOS tick is due. From 0 it goes to 45457, less 4 is 45453, and that
  // tick is chained; the next two leave 25374 and 5295 and are acknowledged here; the fourth wraps
  // again.
  chainAccumulator = uint16_t(before - kDivisor);
  if (before >= kDivisor) {
    outp(pic::kMasterCommand, pic::kEndOfInterrupt);
    return;
  }
  // Borrowed: about one tick in 3.26 goes on to the BIOS clock, which sends
  // the end of interrupt itself.
  chainAccumulator = uint16_t(chainAccumulator - 4);
  previous();
}

}  // namespace shell
