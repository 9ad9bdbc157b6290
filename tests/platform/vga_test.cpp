/*
 * Drives the virtual VGA as a program would, through ports, video memory and the BIOS, and checks
 * the planes, the registers and the rendered picture. Each test gets a fresh machine, which
 * renders 320 x 240 until a mode is set. In the word writes to an index port, the low byte is the
 * register and the high byte its value, so 0x0502 puts 5 into register 2.
 */
#include "platform/vga.h"

#include <gtest/gtest.h>

#include "platform/bios.h"
#include "platform/dpmi.h"
#include "platform/far_memory.h"
#include "platform/ports.h"

namespace platform {
namespace {

class VgaTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the machine is up when the descriptor for
  // segment A000h is requested.
  VgaTest() { DpmiSegmentToDescriptor(0xA000, video_); }
  // Palette entry i is (i mod 64, 0, 63 - i mod 64).
  void LoadRampPalette() {
    outp(0x3C8, 0);
    for (int i = 0; i < 256; ++i) {
      outp(0x3C9, uint8_t(i % 64));
      outp(0x3C9, 0);
      outp(0x3C9, uint8_t(63 - i % 64));
    }
  }
  Machine machine_;
  uint16_t video_ = 0;
};

TEST_F(VgaTest, WritesGoToThePlanesOfTheMapMask) {
  outpw(0x3C4, 0x0502);  // planes 0 and 2
  PokeByte(video_, 100, 0xAB);
  outpw(0x3C4, 0x0802);
  // Stored low byte first: 0x22 lands at 201 and 0x44 at 203, in plane 3 only.
  PokeDword(video_, 200, 0x44332211);
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(machine_.Vga().Plane(plane)[100], (plane == 0 || plane == 2) ? 0xAB : 0) << plane;
    EXPECT_EQ(machine_.Vga().Plane(plane)[201], plane == 3 ? 0x22 : 0) << plane;
    // Reads take one plane at a time, chosen here and not by the map mask that steers the writes.
    outpw(0x3CE, uint16_t(plane << 8 | 0x04));  // read map select
    EXPECT_EQ(PeekByte(video_, 203), plane == 3 ? 0x44 : 0) << plane;
  }
}

TEST_F(VgaTest, PlaneWindowIsTheSinglePlaneTheMapMaskSelects) {
  outpw(0x3C4, 0x0402);
  uint8_t* window = PlaneWindow(video_, 1000, 4);
  ASSERT_NE(window, nullptr);
  window[3] = 0x77;
  EXPECT_EQ(machine_.Vga().Plane(2)[1003], 0x77);
  EXPECT_EQ(machine_.Vga().Plane(1)[1003], 0);
  outpw(0x3C4, 0x0302);
  // A plain pointer can reach only one plane, so a mask of two planes, or of none, gives null.
  EXPECT_EQ(PlaneWindow(video_, 1000, 4), nullptr);
  outpw(0x3C4, 0x0002);
  EXPECT_EQ(PlaneWindow(video_, 1000, 4), nullptr);
  uint16_t text;
  DpmiSegmentToDescriptor(0xB800, text);
  // Back to a single plane, so that only the text segment can be the reason for the null.
  outpw(0x3C4, 0x0102);
  EXPECT_EQ(PlaneWindow(text, 0, 4), nullptr);
}

TEST_F(VgaTest, ShowsTheWindowAtTheCrtcStartAddress) {
  LoadRampPalette();
  // Line n of memory holds colour n mod 256 in every plane.
  outpw(0x3C4, 0x0F02);
  for (uint32_t line = 0; line < 819; ++line)
    for (uint32_t x = 0; x < 80; ++x) PokeByte(video_, line * 80 + x, uint8_t(line));
  struct Case {
    uint16_t start;
    uint32_t topLine;
  };
  for (Case c : {Case{0, 0}, Case{579 * 80, 579}, Case{100 * 80, 100}}) {
    // High byte to 0Ch, low byte to 0Dh: 579 * 80 = 0xB4F0 is sent as 0xB40C and 0xF00D.
    outpw(0x3D4, uint16_t((c.start >> 8) << 8 | 0x0C));
    outpw(0x3D4, uint16_t((c.start & 0xFF) << 8 | 0x0D));
    EXPECT_EQ(machine_.Vga().StartAddress(), c.start);
    Picture picture = machine_.Vga().Render();
    ASSERT_EQ(picture.width, 320);
    ASSERT_EQ(picture.height, 240);
    for (uint32_t row : {0u, 1u, 239u}) {
      uint8_t colour = uint8_t(c.topLine + row);
      const uint8_t* pixel = &picture.rgb[(row * 320 + 317) * 3];
      EXPECT_EQ(pixel[0], WidenDac(colour % 64)) << c.topLine << " row " << row;
      EXPECT_EQ(pixel[2], WidenDac(63 - colour % 64)) << c.topLine << " row " << row;
    }
  }
}

TEST_F(VgaTest, PixelsComeFromPlaneXMod4) {
  LoadRampPalette();
  for (int plane = 0; plane < 4; ++plane) {
    // Plane 2 gives 0x0402. Byte 1 of that plane is pixel 6, which must show colour 12.
    outpw(0x3C4, uint16_t((1 << plane) << 8 | 0x02));
    PokeByte(video_, 1, uint8_t(10 + plane));
  }
  Picture picture = machine_.Vga().Render();
  for (int x = 4; x < 8; ++x) EXPECT_EQ(picture.rgb[x * 3], WidenDac(uint8_t(10 + x % 4))) << x;
}

TEST_F(VgaTest, ReadingInputStatusResetsTheAttributeFlipFlop) {
  outp(0x3C0, 0x10);  // index
  EXPECT_TRUE(machine_.Vga().AttributeFlipFlopData());
  // Port 3C0h takes index and data in turn. Without this read, the 0x33 below would be stored as
  // the data of register 10h.
  inp(0x3DA);
  EXPECT_FALSE(machine_.Vga().AttributeFlipFlopData());
  outp(0x3C0, 0x33);  // index 13h with the palette address source bit
  outp(0x3C0, 0x06);
  EXPECT_EQ(machine_.Vga().Attribute(0x13), 0x06);
}

TEST_F(VgaTest, InputStatusFollowsTheClock) {
  // Over one frame of about 60 Hz: retrace for 2 of 525 lines; blanking
  // (bit 0) whenever a line or a dot is outside the 640 x 480 picture.
  int retrace = 0, blank = 0;
  const int samples = 52500;
  // A frame is 800 x 525 dots at 25.175 MHz, about 16.7 ms, counted here in timer ticks.
  uint64_t frame = kPitHz * 800 * 525 / 25175000;
  for (int i = 0; i < samples; ++i) {
    uint64_t at = frame * 10 + frame * uint64_t(i) / samples;
    machine_.SetVirtualTime(at);
    machine_.Poll();
    uint8_t status = inp(0x3DA);
    retrace += (status >> 3) & 1;
    blank += status & 1;
  }
  EXPECT_NEAR(double(retrace) / samples, 2.0 / 525, 0.001);
  // The picture takes 0.914 of the lines and 0.8 of the dots, which leaves about 0.269 blanked.
  EXPECT_NEAR(double(blank) / samples, 1 - (480.0 / 525) * (640.0 / 800), 0.01);
}

TEST_F(VgaTest, CrtcRegistersZeroToSevenAreProtectedByBit7Of11h) {
  // Sets bit 7 of register 11h, so the next write to register 0 must be dropped. 0x2C has that bit
  // clear, and the same write then gets through.
  outpw(0x3D4, 0x8011);
  outpw(0x3D4, 0x5F00);
  EXPECT_EQ(machine_.Vga().Crtc(0x00), 0x00);
  outpw(0x3D4, 0x2C11);
  outpw(0x3D4, 0x5F00);
  EXPECT_EQ(machine_.Vga().Crtc(0x00), 0x5F);
}

TEST_F(VgaTest, DacReadsBackWhatWasWritten) {
  outp(0x3C8, 7);
  // Two entries in a row; the last value keeps only its low six bits, 0xFF becoming 0x3F.
  for (uint8_t v : {1, 2, 3, 4, 5, 0xFF}) outp(0x3C9, v);
  outp(0x3C7, 7);
  std::vector<uint8_t> back;
  for (int i = 0; i < 6; ++i) back.push_back(inp(0x3C9));
  EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3, 4, 5, 0x3F}));
}

TEST_F(VgaTest, Mode12hShowsTheFrameThroughTheEgaPalette) {
  Registers regs;
  regs.ax = 0x0012;
  Int10h(regs);
  uint8_t* frame = machine_.Vga().Frame16();
  frame[0] = 4;                 // red
  frame[1] = 14;                // yellow
  frame[640 * 479 + 639] = 15;  // white, bottom right
  Picture picture = machine_.Vga().Render();
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &picture.rgb[(y * 640 + x) * 3];
    return std::vector<uint8_t>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(0, 0), (std::vector<uint8_t>{170, 0, 0}));
  EXPECT_EQ(pixel(1, 0), (std::vector<uint8_t>{255, 255, 85}));
  EXPECT_EQ(pixel(2, 0), (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_EQ(pixel(639, 479), (std::vector<uint8_t>{255, 255, 255}));
  // The attribute palette decides which DAC entry a colour shows.
  inp(0x3DA);
  outp(0x3C0, 0x04);
  // Colour 4 now shows DAC entry 63, so the first pixel's red rises from 170 to 255 while the
  // frame byte stays 4.
  outp(0x3C0, 0x3F);
  EXPECT_EQ(machine_.Vga().Render().rgb[0], 255);
}

}  // namespace
}  // namespace platform
