/*
 * Draws with the bgi graphics layer into plain memory and reads the pixels back. The fixture's
 * Graphics writes through the surface it was given, so a test can look at single pixels with
 * GetPixel or let InkOf measure everything drawn in one colour. Pixels hold colour numbers while
 * the palette registers hold EGA colour values, and the surface records the two separately. An
 * untouched screen is colour 0, so the tests measure ink in other colours.
 */
#include "setup/bgi/graphics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

class MemorySurface : public bgi::Surface {
 public:
  std::uint8_t* Pixels() override { return pixels.data(); }
  void SetPaletteRegister(int index, std::uint8_t egaColour) override { palette[index] = egaColour; }

  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(bgi::kScreenWidth * bgi::kScreenHeight, 0);
  std::array<std::uint8_t, 16> palette{};
};

// Starts inside out, so the first matching pixel sets all four edges. If the colour is absent,
// count stays 0 and the edges mean nothing.
struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  int count = 0;
};

Box InkOf(const MemorySurface& s, std::uint8_t colour) {
  Box box;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (s.pixels[y * bgi::kScreenWidth + x] != colour) continue;
      box.minX = std::min(box.minX, x);
      box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y);
      box.maxY = std::max(box.maxY, y);
      ++box.count;
    }
  }
  return box;
}

class GraphicsTest : public ::testing::Test {
 protected:
  MemorySurface surface_;
  // Declared after surface_ because members are built in that order and Graphics needs a finished
  // surface.
  bgi::Graphics g_{surface_};
};

TEST_F(GraphicsTest, BarIncludesBothCornersAndClipsToTheScreen) {
  g_.SetSolidFill(bgi::kRed);
  g_.Bar(630, 470, 10, 5);  // corners in either order, reaching past the edge
  g_.Bar(-20, -20, 2, 3);
  const Box box = InkOf(surface_, bgi::kRed);
  // Columns 10 to 630 and rows 5 to 470 give 621 x 466 pixels. The second bar keeps only columns 0
  // to 2 and rows 0 to 3, which is 3 x 4, and the two do not overlap.
  EXPECT_EQ(box.count, 621 * 466 + 3 * 4);
  EXPECT_EQ(g_.GetPixel(630, 470), bgi::kRed);
  EXPECT_EQ(g_.GetPixel(631, 470), 0);
  EXPECT_EQ(g_.GetPixel(0, 0), bgi::kRed);
}

TEST_F(GraphicsTest, PatternBitsTakeTheFillColourAndClearBitsColourZero) {
  g_.SetSolidFill(bgi::kYellow);
  g_.Bar(0, 0, 31, 7);
  g_.SetFillPattern({0x20, 0x88, 0x20, 0x88, 0x20, 0x88, 0x20, 0x88}, bgi::kWhite);
  g_.Bar(8, 0, 23, 7);
  for (int y = 0; y < 8; ++y) {
    for (int x = 8; x <= 23; ++x) {
      // The highest bit is the leftmost pixel: 0x20 lights column 2 of each eight, and 0x88 lights
      // columns 0 and 4.
      const bool lit = (y % 2 == 0) ? (x % 8 == 2) : (x % 8 == 0 || x % 8 == 4);
      EXPECT_EQ(g_.GetPixel(x, y), lit ? bgi::kWhite : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(g_.GetPixel(7, 0), bgi::kYellow);
  EXPECT_EQ(g_.GetPixel(24, 0), bgi::kYellow);
}

TEST_F(GraphicsTest, CircleLiesOnItsRadiusAndLeavesTheInsideAlone) {
  g_.SetColor(bgi::kGreen);
  g_.Circle(100, 100, 10);
  const Box box = InkOf(surface_, bgi::kGreen);
  EXPECT_EQ(box.minX, 90);
  EXPECT_EQ(box.maxX, 110);
  EXPECT_EQ(box.minY, 90);
  EXPECT_EQ(box.maxY, 110);
  for (int y = 85; y <= 115; ++y) {
    for (int x = 85; x <= 115; ++x) {
      if (g_.GetPixel(x, y) != bgi::kGreen) continue;
      // A filled inside would fail here, since the centre is at distance 0. The point (107, 107)
      // lies at about 9.9 and passes.
      EXPECT_NEAR(std::hypot(x - 100, y - 100), 10.0, 0.75) << x << "," << y;
    }
  }
}

TEST_F(GraphicsTest, FilledEllipseHasAnOutlineAroundItsFill) {
  g_.SetColor(bgi::kBlue);
  g_.SetSolidFill(bgi::kRed);
  g_.FillEllipse(200, 200, 20, 10);
  EXPECT_EQ(g_.GetPixel(200, 200), bgi::kRed);
  for (auto [x, y] : {std::pair{180, 200}, {220, 200}, {200, 190}, {200, 210}})
    EXPECT_EQ(g_.GetPixel(x, y), bgi::kBlue);
  EXPECT_EQ(g_.GetPixel(222, 200), 0);
  EXPECT_EQ(g_.GetPixel(200, 212), 0);
}

TEST_F(GraphicsTest, TextIsPlacedByItsJustification) {
  struct Case {
    bgi::HorizontalJustify h;
    bgi::VerticalJustify v;
  };
  const Case cases[] = {{bgi::kLeftText, bgi::kTopText},
                        {bgi::kCenterText, bgi::kMiddleText},
                        {bgi::kRightText, bgi::kBottomText},
                        {bgi::kCenterText, bgi::kTopText},
                        {bgi::kLeftText, bgi::kBottomText}};
  g_.SetTextSize(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "h " << c.h << " v " << c.v);
    std::fill(surface_.pixels.begin(), surface_.pixels.end(), 0);
    g_.SetColor(bgi::kWhite);
    g_.SetTextJustify(c.h, c.v);
    // The word is symmetrical, so the middle of its ink is also the middle of the text.
    g_.OutTextXY(320, 240, "HIH");
    const Box box = InkOf(surface_, bgi::kWhite);
    ASSERT_GT(box.count, 0);
    const int x = c.h == bgi::kLeftText ? box.minX : c.h == bgi::kRightText ? box.maxX : (box.minX + box.maxX) / 2;
    const int y = c.v == bgi::kTopText ? box.minY : c.v == bgi::kBottomText ? box.maxY : (box.minY + box.maxY) / 2;
    EXPECT_NEAR(x, 320, 3);
    EXPECT_NEAR(y, 240, 2);
    EXPECT_NEAR(box.maxY - box.minY, g_.TextHeight(), 1);
  }
}

TEST_F(GraphicsTest, MagnificationScalesTheStrokedFont) {
  g_.SetTextSize(4);
  const int width4 = g_.TextWidth(" Sound Blaster ");
  const int height4 = g_.TextHeight();
  g_.SetTextSize(3);
  // Compared crosswise to stay in whole numbers: one pixel of rounding in the size 3 width moves
  // the left side by 4, which is the tolerance.
  EXPECT_NEAR(g_.TextWidth(" Sound Blaster ") * 4, width4 * 3, 4);
  EXPECT_NEAR(g_.TextHeight() * 4, height4 * 3, 4);
  // The widest entry of the sound list fits its 200-pixel box at the toolkit's size.
  EXPECT_LT(g_.TextWidth(" Sound Blaster "), 200);
}

TEST_F(GraphicsTest, ImagesRoundTripAndClip) {
  for (int i = 0; i < 12; ++i) g_.PutPixel(10 + i % 4, 20 + i / 4, static_cast<std::uint8_t>(i + 1));
  // Both corners belong to the image: 10 to 13 makes four columns, 20 to 22 three rows.
  const bgi::ImageBlock block = g_.GetImage(10, 20, 13, 22);
  ASSERT_EQ(block.Width(), 4);
  ASSERT_EQ(block.Height(), 3);
  g_.PutImage(636, 478, block);  // mostly off the screen
  g_.PutImage(300, 300, block);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(g_.GetPixel(300 + i % 4, 300 + i / 4), i + 1);
  EXPECT_EQ(g_.GetPixel(639, 479), 8);  // the block's (3, 1)
}

TEST_F(GraphicsTest, BackgroundColourIsPaletteRegisterZero) {
  // The register receives the EGA value and not the colour number, as brown with its 20 shows.
  const std::pair<std::uint8_t, std::uint8_t> cases[] = {
      {bgi::kBlue, 1}, {bgi::kBrown, 20}, {bgi::kLightBlue, 57}, {bgi::kWhite, 63}};
  for (auto [colour, ega] : cases) {
    g_.SetBkColor(colour);
    EXPECT_EQ(surface_.palette[0], ega);
  }
  g_.SetPalette(0, 0);
  EXPECT_EQ(surface_.palette[0], 0);
}

TEST(ImageBlockTest, NibblesUnpackLeftPixelFirst) {
  const std::uint8_t packed[] = {0x12, 0x30, 0x45, 0x60};  // 3 x 2, rows padded to whole bytes
  const bgi::ImageBlock block = bgi::ImageBlock::FromNibbles(3, 2, packed);
  // The fourth nibble, 0, is padding and has to be skipped, or the second row would begin with it.
  const int expected[2][3] = {{1, 2, 3}, {4, 5, 6}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(block.At(x, y), expected[y][x]);
  }
}

}  // namespace
