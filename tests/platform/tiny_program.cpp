// A tiny program on the virtual PC for the front-end tests. It takes the
// timer and keyboard vectors the way the game does, draws a growing bar into
// video memory each tick, reports every key on stdout, plays a ramp, and on
// key 2 switches to the 640 x 480 16-colour mode and paints stripes. Esc ends
// it through exit(); its teardown restores the vectors and the text mode.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/audio_sink.h"
#include "platform/bios.h"
#include "platform/dpmi.h"
#include "platform/entry.h"
#include "platform/far_memory.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/scan_codes.h"
#include "platform/vga.h"

using namespace platform;

namespace {

InterruptVector biosTimer;
InterruptVector biosKeyboard;
unsigned ticks;
uint8_t keys[64];
unsigned keysWritten;

void Timer() {
  ++ticks;
  biosTimer();
}

void Keyboard() {
  uint8_t code = inp(0x60);
  keys[keysWritten++ % 64] = code;
  uint8_t control = inp(0x61);
  outp(0x61, control | 0x80);
  outp(0x61, control);
  outp(0x20, 0x20);
}

void Teardown() {
  DpmiSetProtectedModeVector(8, biosTimer);
  DpmiSetProtectedModeVector(9, biosKeyboard);
  Registers regs;
  regs.ax = 0x0003;
  Int10h(regs);
  std::printf("ended after %u ticks\n", ticks);
}

void PaintStripes() {
  Registers regs;
  regs.ax = 0x0012;
  Int10h(regs);
  uint8_t* frame = Machine::Current().Vga().Frame16();
  for (int y = 0; y < VgaDevice::kFrameHeight; ++y)
    for (int x = 0; x < VgaDevice::kFrameWidth; ++x) frame[y * VgaDevice::kFrameWidth + x] = uint8_t(x / 40);
}

}  // namespace

int main(int argc, char** argv) {
  StartPlatform(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  uint16_t video;
  DpmiSegmentToDescriptor(0xA000, video);
  DpmiGetProtectedModeVector(8, biosTimer);
  DpmiGetProtectedModeVector(9, biosKeyboard);
  DpmiSetProtectedModeVector(8, &Timer);
  DpmiSetProtectedModeVector(9, &Keyboard);
  std::atexit(&Teardown);
  // Palette entry i is (i, 2i, 63 - i) modulo 64; line n has colour n.
  outp(0x3C8, 0);
  for (int i = 0; i < 256; ++i) {
    outp(0x3C9, uint8_t(i % 64));
    outp(0x3C9, uint8_t(2 * i % 64));
    outp(0x3C9, uint8_t(63 - i % 64));
  }
  unsigned keysRead = 0;
  unsigned drawn = 0;
  std::vector<uint8_t> ramp(371);
  for (;;) {
    Machine::Current().WaitForEvent();
    while (drawn < ticks && drawn < 240) {
      // One line per tick, all four planes at once.
      outpw(0x3C4, 0x0F02);
      for (uint32_t x = 0; x < 80; ++x) PokeByte(video, drawn * 80 + x, uint8_t(drawn));
      ++drawn;
      for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = uint8_t(i + drawn);
      Machine::Current().Audio().PlaySamples(ramp.data(), ramp.size(), 22050);
    }
    cli();
    while (keysRead < keysWritten) {
      uint8_t code = keys[keysRead++ % 64];
      std::printf("tick %u key %02x\n", ticks, code);
      if (code == scan::k2) PaintStripes();
      if (code == scan::Break(scan::kEsc)) std::exit(0);
    }
    sti();
  }
}
