/*
 * Checks VideoMedium and VideoPainter against a simulated VGA, reading back registers, the four
 * memory planes, the DAC and logged port writes. Constructing a VideoMedium sets the mode, clears
 * video memory and loads the palette; the fixture does so for each test, after its Machine exists.
 * The picture is 320 pixels wide and 819 lines high, with y counted from the bottom: pixel (x, y)
 * is in plane x mod 4 at byte (818 - y) * 80 + x / 4. The later tests load video modules that may
 * replace the built-in functions, and expect start-up failures to end the process.
 */
#include "graphics/video_medium.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "graphics/painter.h"
#include "graphics/video_painter.h"
#include "platform/dpmi.h"
#include "platform/far_memory.h"
#include "platform/library_loader.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/vga.h"

namespace {

using platform::Machine;
using platform::PortAccess;

class Screen : public testing::Test {
 protected:
  // Declaration order matters: the machine is built before the medium that programs it and is
  // destroyed after it.
  Machine machine_;
  VideoMedium video_{nullptr};

  const uint8_t* Plane(int p) { return machine_.Vga().Plane(p); }

  // The map-mask values written while `body` runs.
  template <class Body>
  std::vector<uint8_t> MapMasks(Body body) {
    std::vector<PortAccess> log;
    machine_.TracePorts(&log);
    body();
    machine_.TracePorts(nullptr);
    std::vector<uint8_t> masks;
    // The sequencer is reached through an index port, 3C4h, and a data port, 3C5h. A data write
    // counts only while the last index written is 2, the map mask.
    uint8_t index = 0;
    for (const PortAccess& a : log) {
      if (a.write && a.port == 0x3C4) index = a.value;
      if (a.write && a.port == 0x3C5 && index == 2) masks.push_back(a.value);
    }
    return masks;
  }
};

struct Register {
  char device;  // S sequencer, C CRTC, G graphics, A attribute
  int index;
  uint8_t value;
};

TEST_F(Screen, ProgramsTheGameMode) {
  const Register expected[] = {
      {'S', 1, 0x01},    {'S', 2, 0x0F},    {'S', 3, 0x00},    {'S', 4, 0x06},    {'S', 0, 0x03},    {'C', 0x00, 0x5F},
      {'C', 0x01, 0x4F}, {'C', 0x02, 0x50}, {'C', 0x03, 0x82}, {'C', 0x04, 0x54}, {'C', 0x05, 0x80}, {'C', 0x06, 0x0B},
      {'C', 0x07, 0x3E}, {'C', 0x09, 0xC0}, {'C', 0x10, 0xEA}, {'C', 0x11, 0xAC}, {'C', 0x12, 0xDF}, {'C', 0x13, 0x28},
      {'C', 0x15, 0xE7}, {'C', 0x16, 0x05}, {'C', 0x17, 0xE3}, {'C', 0x18, 0xFF}, {'G', 0x05, 0x40}, {'G', 0x06, 0x05},
      {'G', 0x07, 0x0F}, {'G', 0x08, 0xFF}, {'A', 0x05, 0x05}, {'A', 0x0F, 0x0F}, {'A', 0x10, 0x41}, {'A', 0x12, 0x0F},
      {'A', 0x13, 0x00}};
  const platform::VgaDevice& vga = machine_.Vga();
  for (const Register& r : expected) {
    const uint8_t actual = r.device == 'S'   ? vga.Sequencer(r.index)
                           : r.device == 'C' ? vga.Crtc(r.index)
                           : r.device == 'G' ? vga.Graphics(r.index)
                                             : vga.Attribute(r.index);
    EXPECT_EQ(actual, r.value) << r.device << " " << std::hex << r.index;
  }
  EXPECT_EQ(vga.MiscOutput(), 0xE3);
  // CRTC register 13h holds 28h, 40 words or 80 bytes to a line; with four planes that makes 320
  // pixels.
  EXPECT_EQ(vga.LineBytes(), 80u);
}

TEST_F(Screen, WritesTheBiosDataArea) {
  // The BIOS data area starts at linear 400h, and its video fields at offset 49h. Fields not set
  // below are expected to be zero.
  const uint8_t* data = machine_.Memory().Linear(0x400 + 0x49, 30);
  std::vector<uint8_t> expected(30, 0);
  expected[0] = 0x41;                                          // mode
  expected[1] = 40;                                            // columns
  // 4B00h is 19200, or 80 bytes times 240 lines: one screen in one plane.
  expected[3] = 0x00, expected[4] = 0x4B;                      // page length 4B00h
  expected[0x63 - 0x49] = 0xD4, expected[0x64 - 0x49] = 0x03;  // CRTC at 3D4h
  EXPECT_EQ(std::vector<uint8_t>(data, data + 30), expected);
}

TEST_F(Screen, LoadsTheDefaultPalette) {
  struct Entry {
    int index;
    uint8_t r, g, b;
  };
  // Samples from different parts of the palette, with components in the DAC's range of 0 to 63.
  const Entry entries[] = {{0, 0, 0, 0},      {1, 0, 0, 42},    {6, 42, 21, 0},   {9, 21, 21, 63}, {15, 63, 63, 63},
                           {16, 0, 0, 0},     {23, 24, 24, 24}, {31, 63, 63, 63}, {32, 0, 0, 63},  {36, 63, 0, 63},
                           {40, 63, 0, 0},    {44, 63, 63, 0},  {48, 0, 63, 0},   {52, 0, 63, 63}, {55, 0, 16, 63},
                           {56, 31, 31, 63},  {80, 45, 45, 63}, {104, 0, 0, 28},  {176, 0, 0, 16}, {247, 11, 12, 16},
                           {248, 63, 63, 63}, {255, 63, 63, 63}};
  const uint8_t* dac = machine_.Vga().Dac();
  for (const Entry& e : entries) {
    EXPECT_EQ(dac[3 * e.index], e.r) << e.index;
    EXPECT_EQ(dac[3 * e.index + 1], e.g) << e.index;
    EXPECT_EQ(dac[3 * e.index + 2], e.b) << e.index;
  }
}

TEST(ScreenStart, ClearsAllFourPlanes) {
  // The fixture is not used here, because memory has to be filled before the VideoMedium is
  // constructed.
  Machine machine;
  uint16_t video;
  platform::DpmiSegmentToDescriptor(0xA000, video);
  machine.Out(0x3C4, 2);
  // With all four planes enabled, each write below reaches the same offset in every plane, so 64
  // KB of writes dirty all 256 KB.
  machine.Out(0x3C5, 0x0F);
  for (uint32_t offset = 0; offset < 0x10000; offset += 4) {
    platform::PokeDword(video, offset, 0x5A5A5A5A);
  }
  VideoMedium screen(nullptr);
  for (int p = 0; p < 4; ++p) {
    const uint8_t* plane = machine.Vga().Plane(p);
    // The bytes are unsigned, so a sum of zero means that each one is zero. The largest possible
    // sum, 65536 * 255, fits the unsigned total.
    EXPECT_EQ(std::accumulate(plane, plane + 0x10000, 0u), 0u) << "plane " << p;
  }
}

struct PutCase {
  const char* name;
  int x, y, width, height;
  // One mask per plane touched, beginning with plane x mod 4, so the plane is switched at most
  // four times per block.
  std::vector<uint8_t> masks;  // the planes selected, in order
};

class PutBuffer : public Screen, public testing::WithParamInterface<PutCase> {};

// Every source pixel lands at plane x mod 4, byte (818 - y) * 80 + x / 4, and no
// other byte of video memory changes.
TEST_P(PutBuffer, PutsEachPixelInItsPlane) {
  const PutCase& c = GetParam();
  std::vector<uint8_t> block(c.width * c.height);
  for (size_t i = 0; i < block.size(); ++i) {
    // Values run from 1 to 251 and never hit 0, so in freshly cleared memory a non-zero byte is a
    // written byte.
    block[i] = static_cast<uint8_t>(1 + i % 251);
  }
  EXPECT_EQ(MapMasks([&] { VideoMedium::PutBufferToVRAM(c.x, c.y, c.width, c.height, block.data()); }), c.masks);
  size_t written = 0;
  for (int p = 0; p < 4; ++p) {
    written += std::count_if(Plane(p), Plane(p) + 0x10000, [](uint8_t b) { return b != 0; });
  }
  // As many bytes changed as there are source pixels. Together with the placement check below,
  // this rules out stray writes.
  EXPECT_EQ(written, block.size());
  for (int i = 0; i < c.width; ++i) {
    for (int j = 0; j < c.height; ++j) {
      const int x = c.x + i, y = c.y + j;
      // For x = 5, y = 7 this is plane 1, byte 811 * 80 + 1 = 64881. The whole picture takes 819 *
      // 80 = 65520 bytes, which just fits a 64 KB plane.
      ASSERT_EQ(Plane(x & 3)[(818 - y) * 80 + x / 4], block[i * c.height + j]) << x << "," << y;
    }
  }
}

// The first mask follows from x: 5 starts in plane 1 (02h), while 6 starts in plane 2 and wraps
// after plane 3 to plane 0. A block 819 high reaches both the first and the last video line.
INSTANTIATE_TEST_SUITE_P(Cases, PutBuffer,
                         testing::Values(PutCase{"OneColumn", 5, 7, 1, 9, {0x02}},
                                         PutCase{"ThreeFromPlaneTwo", 6, 0, 3, 4, {0x04, 0x08, 0x01}},
                                         PutCase{"TopAndBottomLines", 0, 0, 4, 819, {0x01, 0x02, 0x04, 0x08}},
                                         PutCase{"OddWidth", 101, 300, 37, 13, {0x02, 0x04, 0x08, 0x01}},
                                         PutCase{"TilesAndRemainders", 3, 17, 70, 50, {0x08, 0x01, 0x02, 0x04}},
                                         PutCase{"FullScreen", 0, 579, 320, 240, {0x01, 0x02, 0x04, 0x08}}),
                         [](const testing::TestParamInfo<PutCase>& info) { return info.param.name; });

struct RandomBlock {
  const char* name;
  int x, y, width, height;
};

class PutRandomBlock : public Screen, public testing::WithParamInterface<RandomBlock> {};

// Random pixels against a pixel-at-a-time placement, over the whole of every
// plane: blocks whose columns and rows are not whole tiles included.
TEST_P(PutRandomBlock, MatchesPixelByPixelPlacement) {
  const RandomBlock& c = GetParam();
  // The seed comes from the size, so each case has its own data and repeats it on each run.
  std::mt19937 random(c.width * 1000 + c.height);
  std::vector<uint8_t> block(c.width * c.height);
  for (uint8_t& b : block) {
    b = static_cast<uint8_t>(random());
  }
  std::vector<uint8_t> expected[4];
  for (int p = 0; p < 4; ++p) {
    // Starts from what memory holds now, so bytes outside the block are required to stay as they
    // were. Random pixels may be 0, which is why counting non-zero bytes would not do here.
    expected[p].assign(Plane(p), Plane(p) + 0x10000);
  }
  for (int i = 0; i < c.width; ++i) {
    for (int j = 0; j < c.height; ++j) {
      const int x = c.x + i, y = c.y + j;
      expected[x % 4][(818 - y) * 80 + x / 4] = block[i * c.height + j];
    }
  }
  VideoMedium::PutBufferToVRAM(c.x, c.y, c.width, c.height, block.data());
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(std::vector<uint8_t>(Plane(p), Plane(p) + 0x10000), expected[p]) << "plane " << p;
  }
}

// Widths that are not multiples of 4 give the planes different numbers of columns: 61 columns from
// x = 7 put 16 in plane 3 and 15 in each of the others. The heights lie on, just below and just
// above 32 as well as further off.
INSTANTIATE_TEST_SUITE_P(
    Cases, PutRandomBlock,
    testing::Values(RandomBlock{"FullScreen", 0, 579, 320, 240}, RandomBlock{"FullScreenAtTheBottom", 0, 0, 320, 240},
                    RandomBlock{"WideStripAndOverlappingRest", 5, 100, 283, 70},
                    RandomBlock{"SixteenRows", 2, 33, 129, 16}, RandomBlock{"UnderThirtyTwoRows", 1, 1, 67, 31},
                    RandomBlock{"JustOverThirtyTwoRows", 3, 400, 257, 33}, RandomBlock{"NarrowPlanes", 7, 760, 61, 59}),
    [](const testing::TestParamInfo<RandomBlock>& info) { return info.param.name; });

TEST_F(Screen, PutBufferLeavesTheBlockAlone) {
  std::vector<uint8_t> block(12 * 5, 7);
  const std::vector<uint8_t> before = block;
  VideoMedium::PutBufferToVRAM(3, 3, 12, 5, block.data());
  EXPECT_EQ(block, before);
}

TEST_F(Screen, SourceRowsGoToVideoLinesFromTheBottom) {
  const uint8_t column[] = {10, 11, 12};
  VideoMedium::PutBufferToVRAM(0, 100, 1, 3, column);
  EXPECT_EQ(Plane(0)[(818 - 100) * 80], 10);      // row 0 on line 818 - y
  EXPECT_EQ(Plane(0)[(819 - 100 - 3) * 80], 12);  // row h - 1 on line 819 - y - h
}

struct WindowCase {
  const char* name;
  std::vector<int> y0s;  // SetWindow calls before the tick
  // The byte offset of the window's top line, (819 - y0 - 240) * 80. For y0 = 0 that is 579 * 80 =
  // 46320, and for y0 = 579 it is 0.
  uint16_t start;
};

class DisplayStart : public Screen, public testing::WithParamInterface<WindowCase> {};

TEST_P(DisplayStart, FollowsTheWindowAtTheNextTick) {
  std::vector<PortAccess> log;
  machine_.TracePorts(&log);
  for (int y0 : GetParam().y0s) {
    // SetWindow only records the request. When it is called twice before a tick, as in SecondWins,
    // the later window replaces the earlier.
    VideoMedium::SetWindow({0, y0, 320, y0 + 240});
  }
  EXPECT_TRUE(log.empty()) << "the window waits for the tick";
  VideoMedium::ApplyPendingWindow();
  // The second call must find nothing pending; if it wrote the address again, the count below
  // would be 4.
  VideoMedium::ApplyPendingWindow();
  machine_.TracePorts(nullptr);
  EXPECT_EQ(machine_.Vga().StartAddress(), GetParam().start);
  const auto crtcIndexWrites =
      std::count_if(log.begin(), log.end(), [](const PortAccess& a) { return a.write && a.port == 0x3D4; });
  EXPECT_EQ(crtcIndexWrites, 2) << "one start address, low byte then high";
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayStart,
                         testing::Values(WindowCase{"Bottom", {0}, 579 * 80}, WindowCase{"Top", {579}, 0},
                                         WindowCase{"SecondWins", {579, 100}, (819 - 100 - 240) * 80}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

TEST_F(Screen, WindowAtTheBottomShowsLines579To818) {
  std::vector<uint8_t> line(320, 9);
  VideoMedium::PutBufferToVRAM(0, 239, 320, 1, line.data());  // line 818 - 239 = 579
  std::vector<uint8_t> bottom(320, 15);
  VideoMedium::PutBufferToVRAM(0, 0, 320, 1, bottom.data());  // line 818
  const platform::Picture picture = machine_.Vga().Render();
  const uint8_t* dac = machine_.Vga().Dac();
  // Entries 9 and 15 differ in red (21 and 63) and the cleared background has none, so the red
  // component is enough to tell the lines apart.
  EXPECT_EQ(picture.rgb[0], platform::WidenDac(dac[3 * 9]));
  EXPECT_EQ(picture.rgb[(239 * 320) * 3], platform::WidenDac(dac[3 * 15]));
}

TEST_F(Screen, VideoPainterLeavesLightmapsAndHighlightsAlone) {
  Painter& painter = VideoPainter::Instance();
  uint8_t table[256] = {};
  // There is no separate highlighting painter for the screen, so it answers with itself; it also
  // has no pixel buffer to hand out.
  EXPECT_EQ(painter.HighLight(table, 0), &painter);
  EXPECT_EQ(painter.Pixels(), nullptr);
  // One opaque light pixel over the whole screen: nothing is written.
  const uint8_t block[] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5};
  Painter::Clip() = {{0, 0, 320, 819}, 0, 819, {0, 0, 1, 1}};
  painter.DrawLightmap(block);
  EXPECT_EQ(Plane(0)[818 * 80], 0);
  // The same block under the same clip does draw as a sprite, which shows that the lightmap was
  // left out on purpose and not clipped away.
  painter.DrawSprite(block);
  EXPECT_EQ(Plane(0)[818 * 80], 5);
}

TEST_F(Screen, VideoPainterFillsPlaneByPlane) {
  // The fill asks for 20 by 15 from the origin, but only its overlap with the piece may change: x
  // 2..8 and y 10..14.
  Painter::Clip() = {{2, 10, 9, 20}, 0, 0, {0, 0, 20, 15}};
  VideoPainter::Instance().FillRect(20, 15, 3);
  // Goes a little past the filled part on each side. Pixels 0 and 1 share byte offset 0 with 2 and
  // 3, so only the plane selection keeps them apart.
  for (int x = 0; x < 12; ++x) {
    for (int y = 8; y < 22; ++y) {
      const bool inside = x >= 2 && x < 9 && y >= 10 && y < 15;
      ASSERT_EQ(Plane(x & 3)[(818 - y) * 80 + x / 4], inside ? 3 : 0) << x << "," << y;
    }
  }
}

// Laid over the block that the module exports as moduleLog, so the order and size of the fields
// must match the module's own.
struct ModuleLog {
  int powerOns;
  int shutDowns;
  int puts;
  uint8_t info[12];
};

TEST(VideoModule, NoneNamedLoadsNothing) {
  Machine machine;
  // A copy of the function table from before start-up, to tell which entries a module has
  // replaced.
  const VideoFunctions before = VideoMedium::Functions();
  {
    VideoMedium screen(nullptr);
    EXPECT_EQ(VideoMedium::Module(), nullptr);
    EXPECT_EQ(VideoMedium::Functions().PutBufferToVRAM, before.PutBufferToVRAM);
  }
  EXPECT_EQ(VideoMedium::Module(), nullptr);
}

TEST(VideoModule, CapabilityZeroChangesNothingButStaysLoaded) {
  Machine machine;
  const VideoFunctions before = VideoMedium::Functions();
  // This module loads but claims no functions, so the built-in ones stay in the table while the
  // module stays open.
  VideoMedium screen(VIDEO_MODULE_NONE);
  EXPECT_NE(VideoMedium::Module(), nullptr);
  EXPECT_EQ(VideoMedium::Functions().PowerOn, before.PowerOn);
  EXPECT_EQ(VideoMedium::Functions().ShutDown, before.ShutDown);
  EXPECT_EQ(VideoMedium::Functions().PutBufferToVRAM, before.PutBufferToVRAM);
}

TEST(VideoModule, ReplacesTheFunctionsItClaims) {
  Machine machine;
  // A second handle keeps the module's log readable after the screen frees it.
  platform::HMODULE keep = platform::LoadLibraryA(VIDEO_MODULE_FULL);
  ASSERT_NE(keep, nullptr);
  auto* log = static_cast<ModuleLog*>(platform::GetProcAddress(keep, "moduleLog"));
  ASSERT_NE(log, nullptr);
  {
    // The constructor loads the module and calls its power-on once; leaving the scope calls its
    // shut-down and clears Module().
    VideoMedium screen(VIDEO_MODULE_FULL);
    EXPECT_EQ(log->powerOns, 1);
    PowerOnInfo info;
    // The module keeps the start-up information as raw bytes; copying them out avoids relying on
    // their alignment.
    std::memcpy(&info, log->info, sizeof info);
    uint16_t a000;
    // DPMI answers repeated requests for the same segment with the same selector, so this must
    // equal the one the module was given.
    platform::DpmiSegmentToDescriptor(0xA000, a000);
    EXPECT_EQ(info.videoSelector, a000);
    EXPECT_EQ(info.width, 320u);
    const uint8_t pixel = 1;
    VideoMedium::PutBufferToVRAM(0, 0, 1, 1, &pixel);
    EXPECT_EQ(log->puts, 1);
    EXPECT_EQ(machine.Vga().Plane(0)[818 * 80], 0) << "the module drew, not the built-in copy";
  }
  EXPECT_EQ(log->shutDowns, 1);
  EXPECT_EQ(VideoMedium::Module(), nullptr);
  // Releases the extra handle only now, since log points into the module's memory.
  platform::FreeLibrary(keep);
}

struct ModuleFailure {
  const char* name;
  const char* module;
  const char* message;
};

class VideoModuleFailure : public testing::TestWithParam<ModuleFailure> {};

TEST_P(VideoModuleFailure, EndsTheProgram) {
  // Runs in a child process, because the failure exits. The patterns are anchored at both ends, so
  // the message has to be the whole of the error output.
  EXPECT_EXIT(
      {
        Machine machine;
        VideoMedium screen(GetParam().module);
      },
      testing::ExitedWithCode(1), GetParam().message);
}

// One case for each stage of loading: the file cannot be opened, it has no Capability function, or
// it claims a function that it does not export.
INSTANTIATE_TEST_SUITE_P(Cases, VideoModuleFailure,
                         testing::Values(ModuleFailure{"Unloadable", "NOSUCH.DLL", "^Unable to load NOSUCH.DLL\n$"},
                                         ModuleFailure{"NoCapability", VIDEO_MODULE_BARE,
                                                       "^No Capability\\(\\) function found.\n$"},
                                         ModuleFailure{"MissingExport", VIDEO_MODULE_MISSING,
                                                       "^'PutBufferToVRAM' video function is not found\n$"}),
                         [](const testing::TestParamInfo<ModuleFailure>& info) { return info.param.name; });

TEST(VideoDetect, NoVgaEndsTheProgram) {
  EXPECT_EXIT(
      {
        Machine machine;
        VideoMedium::Functions().detect = [] { return 0; };
        VideoMedium screen(nullptr);
      },
      testing::ExitedWithCode(1), "^\nNo VGA detected.$");
}

}  // namespace
