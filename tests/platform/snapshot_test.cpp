/*
 * Draws a small picture through the VGA ports, writes the rendered screen as a PNG and reads it
 * back to compare single pixels. A second test checks that a failed write returns false.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dpmi.h"
#include "platform/far_memory.h"
#include "platform/picture.h"
#include "platform/ports.h"
#include "platform/vga.h"
#include "png_reader.h"

namespace platform {
namespace {

TEST(SnapshotTest, PngHoldsTheVisibleScreenWithItsDacColours) {
  Machine machine;
  uint16_t video;
  DpmiSegmentToDescriptor(0xA000, video);
  // Colour 1 is orange, colour 2 a dark blue; a 2-pixel dot at (5, 7).
  outp(0x3C8, 1);
  // The DAC moves on after three components, so six bytes fill entries 1 and 2.
  for (uint8_t v : {63, 32, 0, 0, 0, 21}) outp(0x3C9, v);
  outpw(0x3C4, 0x0F02);
  for (uint32_t i = 0; i < 240 * 80; ++i) PokeByte(video, i, 2);
  outpw(0x3C4, 0x0202);  // plane 1: x = 5
  PokeByte(video, 7 * 80 + 1, 1);
  outpw(0x3C4, 0x0402);  // plane 2: x = 6
  PokeByte(video, 7 * 80 + 1, 1);

  std::string path = (std::filesystem::temp_directory_path() / "snapshot_test.png").string();
  ASSERT_TRUE(WritePng(path, machine.Vga().Render()));
  Picture back;
  ASSERT_TRUE(ReadPng(path, back));
  std::filesystem::remove(path);
  ASSERT_EQ(back.width, 320);
  ASSERT_EQ(back.height, 240);
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &back.rgb[(y * 320 + x) * 3];
    return std::vector<uint8_t>{p[0], p[1], p[2]};
  };
  const std::vector<uint8_t> orange{255, 130, 0}, blue{0, 0, 85};
  EXPECT_EQ(pixel(5, 7), orange);
  EXPECT_EQ(pixel(6, 7), orange);
  // Pixels 4 and 7 share the dot's byte offset, so they stay blue only if the map mask held.
  EXPECT_EQ(pixel(4, 7), blue);
  EXPECT_EQ(pixel(7, 7), blue);
  EXPECT_EQ(pixel(5, 6), blue);
  EXPECT_EQ(pixel(319, 239), blue);
}

TEST(SnapshotTest, UnwritablePathIsReported) {
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", Picture{1, 1, {0, 0, 0}}));
}

}  // namespace
}  // namespace platform
