/*
 * Checks when ScreenWatch reports that the picture of the virtual VGA has changed. The tests set
 * up a machine, let the watch take a first look, then change one thing and look again. Changed()
 * also remembers what it saw, so the number and order of the calls matter.
 */
#include "platform/screen_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/io_registers.h"
#include "platform/machine.h"
#include "platform/ports.h"

namespace platform {
namespace {

// The game's mode: 80 bytes a line in each plane, the window at 4000.
void GameMode(Machine& machine) {
  machine.Vga().SetBiosMode(0x13, true);
  outpw(0x3D4, 40 << 8 | vga::kOffset);  // words a line
  outpw(0x3D4, 0x0F << 8 | vga::kStartAddressHigh);
  // The two start bytes make 0x0FA0 = 4000. With 240 lines of 80 bytes, the window covers bytes
  // 4000 to 23199 of each plane.
  outpw(0x3D4, 0xA0 << 8 | vga::kStartAddressLow);
}

TEST(ScreenWatchTest, OnlyWhatTheScreenShowsCountsAsAChange) {
  struct Case {
    const char* name;
    std::function<void(Machine&)> change;
    bool seen;
  };
  // The display start case goes from 0x0FA0 to 0x0F50 = 3920, one line earlier; no video byte is
  // written.
  const Case cases[] = {
      {"a palette entry",
       [](Machine&) {
         outp(0x3C8, 7);
         for (int i = 0; i < 3; ++i) outp(0x3C9, 40);
       },
       true},
      {"the display start", [](Machine&) { outpw(0x3D4, 0x50 << 8 | vga::kStartAddressLow); }, true},
      {"the first visible byte of a plane", [](Machine& m) { m.Vga().PlaneByte(2, 4000) = 9; }, true},
      {"the last visible byte", [](Machine& m) { m.Vga().PlaneByte(3, 4000 + 239 * 80 + 79) = 9; }, true},
      {"a byte below the window", [](Machine& m) { m.Vga().PlaneByte(1, 4000 + 240 * 80) = 9; }, false},
      {"a byte above the window", [](Machine& m) { m.Vga().PlaneByte(0, 3999) = 9; }, false},
      {"a palette entry written with its old colour",
       [](Machine& m) {
         // Three bytes an entry, so entry 20 begins at dac[60].
         const uint8_t* dac = m.Vga().Dac();
         outp(0x3C8, 20);
         for (int i = 0; i < 3; ++i) outp(0x3C9, dac[60 + i]);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine machine;
    GameMode(machine);
    ScreenWatch watch;
    EXPECT_TRUE(watch.Changed(machine.Vga())) << "the first look";
    EXPECT_FALSE(watch.Changed(machine.Vga())) << "a still screen";
    c.change(machine);
    EXPECT_EQ(watch.Changed(machine.Vga()), c.seen);
    EXPECT_FALSE(watch.Changed(machine.Vga())) << "still again";
  }
}

TEST(ScreenWatchTest, TheSixteenColourFrameIsWatchedInItsMode) {
  Machine machine;
  machine.Vga().SetBiosMode(0x12, true);
  ScreenWatch watch;
  EXPECT_TRUE(watch.Changed(machine.Vga()));
  // One byte a pixel, 640 a row: x = 17, y = 300.
  machine.Vga().Frame16()[640 * 300 + 17] = 4;
  EXPECT_TRUE(watch.Changed(machine.Vga()));
  EXPECT_FALSE(watch.Changed(machine.Vga()));
  machine.Vga().SetBiosMode(0x13, false);
  EXPECT_TRUE(watch.Changed(machine.Vga())) << "a new mode";
}

}  // namespace
}  // namespace platform
