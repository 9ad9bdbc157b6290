#include "graphics/video_medium.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "graphics/copy_run.h"
#include "graphics/video_painter.h"
#include "platform/bios.h"
#include "platform/dpmi.h"
#include "platform/far_memory.h"
#include "platform/io_registers.h"
#include "platform/library_loader.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/vga.h"

using namespace platform;

namespace {

const char* BuiltinName() { return "VGA"; }

// The BIOS's display combination: a VGA with a monochrome or colour display.
int BuiltinDetect() {
  Registers regs;
  regs.ax = 0x1A00;
  Int10h(regs);
  const auto isVga = [](uint8_t code) { return code == 7 || code == 8; };
  return regs.al() == 0x1A && (isVga(regs.bl()) || isVga(regs.bh()));
}

int BuiltinPowerOn(const PowerOnInfo*) { return 1; }
int BuiltinShutDown() { return 1; }

// The VGA keeps each byte column of a plane from the bottom line up, as the
// canvas keeps its columns: pixel (x, y) is byte y of byte column x div 4.
static_assert(VideoMedium::kLines == VgaDevice::kColumnLines);
constexpr int kColumnStride = VgaDevice::kColumnStride;

// Copies `width` columns of `rows` bytes (column stride `stride`) with the
// bottom-left pixel at (x, y), already inside video memory, a plane at a time
// starting at plane x mod 4; after plane 3 the byte column moves on by one.
// Each source column is one run of video memory.
void CopyColumns(int x, int y, int width, int rows, int stride, const uint8_t* pixels) {
  int plane = x & 3;
  int byteColumn = x >> 2;
  for (int k = 0; k < std::min(4, width); ++k) {
    uint8_t* column = VideoMedium::SelectPlane(plane) + byteColumn * kColumnStride + y;
    // The columns of a plane all lie alike on cache lines.
    static_assert(kColumnStride % 16 == 0);
    const int32_t head = AlignedHead(column);
    for (int i = k; i < width; i += 4, column += kColumnStride) {
      CopyRun(column, pixels + i * stride, rows, head);
    }
    if (++plane == 4) {
      plane = 0;
      ++byteColumn;
    }
  }
}

// Anything outside video memory is left out rather than wrapped.
void BuiltinPutBufferToVRAM(int x, int y, int width, int height, const uint8_t* pixels) {
  const int i0 = std::max(0, -x);
  const int i1 = std::min(width, VideoMedium::kWidth - x);
  const int j0 = std::max(0, -y);
  const int j1 = std::min(height, VideoMedium::kLines - y);
  if (i0 >= i1 || j0 >= j1) {
    return;
  }
  CopyColumns(x + i0, y + j0, i1 - i0, j1 - j0, height, pixels + i0 * height + j0);
}

VideoFunctions& Table() {
  static VideoFunctions table{BuiltinName, BuiltinDetect, BuiltinPowerOn, BuiltinShutDown, BuiltinPutBufferToVRAM};
  return table;
}

struct ScreenState {
  HMODULE module = nullptr;
  uint16_t videoSelector = 0;  // A000h
  uint8_t savedMode = 0;
  uint8_t savedPage = 0;
  Rect window{0, 0, VideoMedium::kWidth, VideoMedium::kVisibleLines};
  bool windowBusy = false;
  bool windowPending = false;
};

ScreenState screen;

uint16_t Selector(uint16_t segment) {
  uint16_t selector = 0;
  DpmiSegmentToDescriptor(segment, selector);
  return selector;
}

[[noreturn]] void Fail(const char* first, const char* second, const char* third) {
  std::cerr << first << second << third;
  std::exit(1);
}

[[noreturn]] void FailModule(const char* first, const char* second, const char* third) {
  FreeLibrary(screen.module);
  screen.module = nullptr;
  Fail(first, second, third);
}

void LoadModule(const char* name) {
  screen.module = LoadLibraryA(name);
  if (!screen.module) {
    Fail("Unable to load ", name, "\n");
  }
  auto capability = reinterpret_cast<int (*)()>(GetProcAddress(screen.module, "Capability"));
  if (!capability) {
    FailModule("No Capability() function found.\n", "", "");
  }
  const int bits = capability();
  const auto lookUp = [](const char* exportName) {
    void* entry = GetProcAddress(screen.module, exportName);
    if (!entry) {
      FailModule("'", exportName, "' video function is not found\n");
    }
    return entry;
  };
  VideoFunctions& table = Table();
  if (bits & 1) {
    table.PowerOn = reinterpret_cast<int (*)(const PowerOnInfo*)>(lookUp("PowerOn"));
  }
  if (bits & 2) {
    table.ShutDown = reinterpret_cast<int (*)()>(lookUp("ShutDown"));
  }
  if (bits & 4) {
    table.PutBufferToVRAM = reinterpret_cast<PutBufferFunction>(lookUp("PutBufferToVRAM"));
  }
}

// An indexed register: the index port, then the data port right above it.
void WriteIndexed(uint16_t port, uint8_t index, uint8_t value) {
  outpw(port, static_cast<uint16_t>(value << 8 | index));
}

// Runs `body` with interrupts off, restoring the flag as it was (the tick may
// call in with interrupts already off).
template <class Body>
void WithInterruptsOff(Body body) {
  const bool enabled = Machine::Current().InterruptsEnabled();
  cli();
  body();
  if (enabled) {
    sti();
  }
}

void SetBlank(bool blank) {
  outp(vga::kSequencerIndex, vga::kClockingMode);
  const uint8_t clocking = inp(vga::kSequencerData);
  outp(vga::kSequencerData, blank ? clocking | vga::kScreenOff : clocking & ~vga::kScreenOff);
}

void SetMode841(bool clearMemory) {
  SetBlank(true);
  WriteIndexed(vga::kSequencerIndex, vga::kReset, 0x01);
  outp(vga::kMiscOutputWrite, 0xE3);
  constexpr uint8_t sequencer[][2] = {{vga::kClockingMode, 0x21},
                                      {vga::kMapMask, 0x0F},
                                      {vga::kCharacterMapSelect, 0x00},
                                      {vga::kMemoryMode, 0x06},
                                      {vga::kReset, 0x03}};
  for (const auto& r : sequencer) {
    WriteIndexed(vga::kSequencerIndex, r[0], r[1]);
  }
  // Unprotected first, protected again by the last write of the same register.
  constexpr uint8_t crtc[][2] = {{vga::kVerticalRetraceEnd, 0x2C},
                                 {vga::kHorizontalTotal, 0x5F},
                                 {vga::kHorizontalDisplayEnd, 0x4F},
                                 {vga::kStartHorizontalBlanking, 0x50},
                                 {vga::kEndHorizontalBlanking, 0x82},
                                 {vga::kStartHorizontalRetrace, 0x54},
                                 {vga::kEndHorizontalRetrace, 0x80},
                                 {vga::kVerticalTotal, 0x0B},
                                 {vga::kOverflow, 0x3E},
                                 {vga::kPresetRowScan, 0x00},
                                 {vga::kMaximumScanLine, 0xC0},
                                 {vga::kCursorStart, 0x00},
                                 {vga::kCursorEnd, 0x00},
                                 {vga::kStartAddressHigh, 0x00},
                                 {vga::kStartAddressLow, 0x00},
                                 {vga::kCursorLocationHigh, 0x00},
                                 {vga::kCursorLocationLow, 0x00},
                                 {vga::kVerticalRetraceStart, 0xEA},
                                 {vga::kVerticalRetraceEnd, 0xAC},
                                 {vga::kVerticalDisplayEnd, 0xDF},
                                 {vga::kOffset, 0x28},
                                 {vga::kUnderlineLocation, 0x00},
                                 {vga::kStartVerticalBlanking, 0xE7},
                                 {vga::kEndVerticalBlanking, 0x05},
                                 {vga::kModeControl, 0xE3},
                                 {vga::kLineCompare, 0xFF}};
  for (const auto& r : crtc) {
    WriteIndexed(vga::kCrtcIndex, r[0], r[1]);
  }
  constexpr uint8_t graphics[][2] = {
      {vga::kSetReset, 0x00},      {vga::kEnableSetReset, 0x00}, {vga::kColorCompare, 0x00},
      {vga::kDataRotate, 0x00},    {vga::kReadMapSelect, 0x00},  {vga::kGraphicsMode, 0x40},
      {vga::kMiscellaneous, 0x05}, {vga::kColorDontCare, 0x0F},  {vga::kBitMask, 0xFF}};
  for (const auto& r : graphics) {
    WriteIndexed(vga::kGraphicsIndex, r[0], r[1]);
  }
  inp(vga::kInputStatus1);
  WithInterruptsOff([] {
    // The 16 palette registers map straight through; then the mode registers.
    constexpr uint8_t modeControl[] = {0x41, 0x00, 0x0F, 0x00, 0x00};
    for (uint8_t i = 0; i <= vga::kColorSelect; ++i) {
      outp(vga::kAttributePort, i);
      outp(vga::kAttributePort, i < vga::kAttributeModeControl ? i : modeControl[i - vga::kAttributeModeControl]);
    }
    outp(vga::kAttributePort, vga::kPaletteAddressSource);
  });

  // BIOS data area from 49h: mode, columns, page length and start, eight
  // cursor positions, cursor shape, active page, CRTC port, two spare bytes.
  uint8_t data[30] = {0x41, 40, 0, 0x00, 0x4B};
  data[bios::kCrtcPort - bios::kVideoMode] = static_cast<uint8_t>(vga::kCrtcIndex);
  data[bios::kCrtcPort + 1 - bios::kVideoMode] = static_cast<uint8_t>(vga::kCrtcIndex >> 8);
  const uint16_t biosData = Selector(bios::kDataSegment);
  for (uint32_t i = 0; i < sizeof data; ++i) {
    PokeByte(biosData, bios::kVideoMode + i, data[i]);
  }

  Registers font;
  font.ax = 0x1123;
  font.dl() = 30;
  Int10h(font);

  WithInterruptsOff([] {
    outp(vga::kDacWriteIndex, 0);
    const uint8_t* palette = VideoMedium::DefaultPalette();
    for (int i = 0; i < 768; ++i) {
      outp(vga::kDacData, palette[i]);
    }
  });

  if (clearMemory) {
    WriteIndexed(vga::kSequencerIndex, vga::kMapMask, 0x0F);
    const uint16_t video = Selector(0xA000);
    for (uint32_t offset = 0; offset < 0x10000; offset += 4) {
      PokeDword(video, offset, 0);
    }
  }
  SetBlank(false);
}

}  // namespace

VideoFunctions& VideoMedium::Functions() { return Table(); }
void* VideoMedium::Module() { return screen.module; }
const Rect& VideoMedium::Window() { return screen.window; }

VideoMedium::VideoMedium(const char* moduleName) {
  screen = ScreenState{};
  screen.videoSelector = Selector(0xA000);
  if (moduleName) {
    LoadModule(moduleName);
  }
  Registers mode;
  mode.ah() = 0x0F;
  Int10h(mode);
  screen.savedMode = mode.al();
  screen.savedPage = mode.bh();

  VideoFunctions& table = Table();
  if (!table.detect()) {
    Fail("\nNo ", table.name(), " detected.");
  }
  SetMode(kGameMode, true);
  SetDisplayStart(screen.window.x0, screen.window.y0);
  const PowerOnInfo info{Selector(0xA000), Selector(0xB000), Selector(0xB800), 0,
                         static_cast<uint32_t>(screen.window.x1 - screen.window.x0)};
  table.PowerOn(&info);
}

VideoMedium::~VideoMedium() {
  VideoFunctions& table = Table();
  table.ShutDown();
  Registers mode;
  mode.al() = screen.savedMode;
  Int10h(mode);
  Registers page;
  page.ah() = 0x05;
  page.al() = screen.savedPage;
  Int10h(page);
  if (screen.module) {
    FreeLibrary(screen.module);
    screen.module = nullptr;
  }
  screen.videoSelector = 0;
  table = VideoFunctions{BuiltinName, BuiltinDetect, BuiltinPowerOn, BuiltinShutDown, BuiltinPutBufferToVRAM};
}

Painter* VideoMedium::GetPainter() { return &VideoPainter::Instance(); }

void VideoMedium::SetMode(uint16_t mode, bool clearMemory) {
  if (mode < 0x840 || mode > 0x845) {
    Registers regs;
    regs.al() = static_cast<uint8_t>(mode);
    Int10h(regs);
    return;
  }
  // Of the table of register sets only the game's own is used.
  SetMode841(clearMemory);
}

void VideoMedium::SetWindow(const Rect& window) {
  screen.windowBusy = true;
  screen.window = window;
  screen.windowPending = true;
  screen.windowBusy = false;
}

void VideoMedium::ApplyPendingWindow() {
  if (!screen.windowBusy && screen.windowPending) {
    screen.windowPending = false;
    SetDisplayStart(screen.window.x0, screen.window.y0);
  }
}

// Horizontal panning is not programmed: the window moves sideways in steps of
// four pixels, which is all the game's vertical scrolling ever needs.
void VideoMedium::SetDisplayStart(int x, int y) {
  const uint32_t start = (kLines - y - kVisibleLines) * kLineBytes + x / 4;
  inp(vga::kInputStatus1);
  WithInterruptsOff([start] {
    WriteIndexed(vga::kCrtcIndex, vga::kStartAddressLow, static_cast<uint8_t>(start));
    WriteIndexed(vga::kCrtcIndex, vga::kStartAddressHigh, static_cast<uint8_t>(start >> 8));
  });
}

uint8_t* VideoMedium::SelectPlane(int plane) {
  WriteIndexed(vga::kSequencerIndex, vga::kMapMask, static_cast<uint8_t>(1 << plane));
  // With one plane selected by the map mask a write through A000h reaches
  // exactly that plane, so the copy loops write it directly.
  if (screen.videoSelector == 0) screen.videoSelector = Selector(0xA000);
  return PlaneColumns(screen.videoSelector);
}
