/*
 * Checks palette rotation and the controls that animate the palette tick by tick, on a simulated
 * machine whose DAC and port writes can be inspected. The fixture loads a known ramp, so an
 * entry's red value tells which entry it came from. A control is activated, TickPalettes steps it,
 * and the tests then read the palette in memory, the DAC, or both. Cycles run until deactivated,
 * while a fade takes itself off when done. The closing tests expect a failed check to end the
 * process with code 1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "foundation/object_stream.h"
#include "graphics/palette_control.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace {

class Palette : public testing::Test {
 protected:
  // Constructed before SetUp runs, so the machine already exists when SetPalette is called.
  platform::Machine machine_;

  void SetUp() override {
    uint8_t start[kPaletteBytes];
    for (int i = 0; i < kPaletteBytes; ++i) {
      // i / 3 is the entry number. DAC components have 6 bits, hence mod 64: entries 252 to 255
      // hold 60 to 63.
      start[i] = static_cast<uint8_t>(i / 3 % 64);  // entry i: (i, i, i) mod 64
    }
    SetPalette(start);
  }

  // Red reads the palette in memory and DacRed the device, so a change that was not uploaded can
  // be told from one that was.
  static int Red(int entry) { return ThePalette()[3 * entry]; }
  int DacRed(int entry) { return machine_.Vga().Dac()[3 * entry]; }

  // A plain function pointer cannot carry captures; state for the body has to travel through arg.
  int UploadsDuring(void (*body)(void*), void* arg) {
    std::vector<platform::PortAccess> log;
    machine_.TracePorts(&log);
    body(arg);
    // The log is a local, so tracing has to stop before this function returns.
    machine_.TracePorts(nullptr);
    int uploads = 0;
    for (const auto& a : log) {
      // Port 3C8h takes the DAC write index, which is set once ahead of a batch of data bytes, so
      // one such write stands for one upload.
      uploads += a.write && a.port == 0x3C8;
    }
    return uploads;
  }
};

TEST_F(Palette, CycleCatchesUpSeveralIntervalsWithOneUpload) {
  PaletteCycle cycle(2, 10, 4);
  Activate(cycle);
  // Interval 2 and five ticks: two rotations fall due, with one tick left over, which leaves the
  // countdown at 2 - 1 = 1. Both rotations must share a single upload.
  EXPECT_EQ(UploadsDuring([](void*) { TickPalettes(5); }, nullptr), 1);
  EXPECT_EQ(cycle.Countdown(), 1);
  // Two rotations towards the start: 10..13 now hold 12, 13, 10, 11.
  EXPECT_EQ((std::vector<int>{Red(10), Red(11), Red(12), Red(13)}), (std::vector<int>{12, 13, 10, 11}));
  EXPECT_EQ(DacRed(10), 12);
  Deactivate(cycle);
}

struct RotateCase {
  const char* name;
  int32_t first, n;
  std::vector<int> reds;  // entries 10..13 after, or entries 252..255
};

class Rotate : public Palette, public testing::WithParamInterface<RotateCase> {};

TEST_P(Rotate, MovesTheRange) {
  const RotateCase& c = GetParam();
  RotatePalette(c.first, c.n);
  // Ranges near the top are judged by the last four entries, the others by 10 to 13.
  const int base = c.first >= 250 ? 252 : 10;
  EXPECT_EQ((std::vector<int>{Red(base), Red(base + 1), Red(base + 2), Red(base + 3)}), c.reds);
}

// A positive count moves colours towards the start, a negative one away from it. A range may end
// exactly at 256 (252 + 4), but 253 + 4 = 257 leaves the palette as it was, and so does a negative
// first entry.
INSTANTIATE_TEST_SUITE_P(Cases, Rotate,
                         testing::Values(RotateCase{"Up", 10, 4, {11, 12, 13, 10}},
                                         RotateCase{"Down", 10, -4, {13, 10, 11, 12}},
                                         RotateCase{"Zero", 10, 0, {10, 11, 12, 13}},
                                         RotateCase{"PastTheEnd", 253, 4, {60, 61, 62, 63}},
                                         RotateCase{"EndsAt255", 252, 4, {61, 62, 63, 60}},
                                         RotateCase{"NegativeFirst", -2, 14, {10, 11, 12, 13}}),
                         [](const testing::TestParamInfo<RotateCase>& info) { return info.param.name; });

struct FadeCase {
  const char* name;
  int32_t steps;
  std::vector<int> reds;  // entry 0 after each tick
};

class Fade : public Palette, public testing::WithParamInterface<FadeCase> {};

TEST_P(Fade, StepsByTheTruncatedDifferenceThenSetsTheTarget) {
  uint8_t black[kPaletteBytes] = {};
  SetPalette(black);
  uint8_t white[kPaletteBytes];
  std::memset(white, 63, sizeof white);
  PaletteFadeTo fade(1, GetParam().steps, white);
  Activate(fade);
  std::vector<int> reds;
  // Ends only because the fade deactivates itself after its last step.
  while (fade.IsActive()) {
    TickPalettes(1);
    reds.push_back(Red(0));
  }
  EXPECT_EQ(reds, GetParam().reds);
  EXPECT_EQ(DacRed(0), 63);
  EXPECT_EQ(fade.StepsLeft(), GetParam().steps) << "ready to run again";
}

// 63 / 64 truncates to 0, so 63 ticks change nothing and the last one jumps to the target.
std::vector<int> SlowFade() {
  std::vector<int> reds(63, 0);
  reds.push_back(63);
  return reds;
}

// From 0 to 63 in four steps, the step is 63 / 4 = 15, giving 15, 30, 45. The fourth tick sets the
// target itself, because adding 15 again would stop at 60.
INSTANTIATE_TEST_SUITE_P(Cases, Fade,
                         testing::Values(FadeCase{"FourSteps", 4, {15, 30, 45, 63}},
                                         FadeCase{"SixtyFourSteps", 64, SlowFade()}),
                         [](const testing::TestParamInfo<FadeCase>& info) { return info.param.name; });

TEST_F(Palette, ControlEndingItselfDoesNotStopTheWalk) {
  uint8_t target[kPaletteBytes] = {};
  // A single step at interval 1, so the fade leaves the list during the same tick that must also
  // reach the cycle.
  PaletteFadeTo fade(1, 1, target);
  PaletteCycle cycle(1, 10, 2);
  Activate(fade);
  Activate(cycle);
  TickPalettes(1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(cycle.IsActive());
  EXPECT_EQ(Red(10), 0) << "the fade set the target first";
  EXPECT_EQ(cycle.Countdown(), 1) << "the cycle still stepped";
  Deactivate(cycle);
}

TEST_F(Palette, DeactivatingAnInactiveControlAnswersNil) {
  PaletteCycle cycle(1, 0, 2);
  EXPECT_EQ(Deactivate(cycle), NILOBJECT);
  Activate(cycle);
  EXPECT_EQ(Deactivate(cycle), &cycle);
  EXPECT_FALSE(cycle.IsActive());
}

TEST_F(Palette, DestroyingAnActiveControlUnlinksIt) {
  {
    // Still active when the scope ends, so its destructor has to take it off the list.
    PaletteCycle gone(1, 0, 2);
    Activate(gone);
  }
  TickPalettes(1);  // would step freed memory
}

TEST(PaletteSentinel, RefusesToStreamOrStep) {
  // EXPECT_EXIT runs the statement in a child process and matches what it prints to stderr. The
  // expected text includes line numbers, which the messages must carry exactly.
  EXPECT_EXIT(PaletteSentinel{streamableInit}, testing::ExitedWithCode(1),
              "Check failed: false, file PALCTRL, line 141");
  EXPECT_EXIT(PaletteSentinel::Instance().Step(1), testing::ExitedWithCode(1), "line 168");
  EXPECT_EXIT(PaletteSentinel::Instance().Clone(), testing::ExitedWithCode(1), "line 181");
}

TEST(PaletteCycleStream, ZeroIntervalIsReported) {
  // Three 4-byte integers. The streamableInit object below is only a shell to read into; the zero
  // interval is caught while its members are read.
  std::string bytes(12, '\0');  // interval 0, first 0, count 0
  std::istringstream stream(bytes);
  ObjectStreamInput in(stream);
  PaletteCycle cycle(streamableInit);
  EXPECT_EXIT(in.Member(cycle, "cycle"), testing::ExitedWithCode(1), "Check failed: .*PALCTRL");
}

}  // namespace
