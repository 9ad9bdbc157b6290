// The builder's pieces against what the engine reads: run-length columns,
// outlines, the palette and its shade table, quantized pictures, pixel fonts.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>

#include "builder/blocks.h"
#include "builder/outlines.h"
#include "builder/paint.h"
#include "builder/picture_set.h"
#include "builder/pixel_font.h"
#include "builder/stage_palette.h"
#include "foundation/object_stream.h"
#include "foundation/report_capture.h"
#include "graphics/bitmap_rep.h"

namespace content {
namespace {

// A picture one pixel wide and the code expected for its single column: a count of pixels to skip,
// a count of pixels to draw, the pixels themselves, and so on until the height is reached.
struct ColumnCase {
  const char* name;
  // Given from the top down, while the code runs from the bottom up, so the two lists read in
  // opposite directions.
  std::vector<bool> opaqueTopFirst;
  std::vector<int> expected;  // -1 stands for a pixel byte
};

TEST(BlocksTest, RunLengthColumnsEncodeSkipsRunsAndLongGaps) {
  // The 299 transparent pixels below the top one exceed what a count byte holds, so the gap is
  // split by an empty run: skip 255, draw 0, skip 44, draw 1.
  std::vector<bool> longGap(300, false);
  longGap.front() = true;  // the top pixel only
  // A run of 300 is split the same way by an empty skip: skip 0, draw 255, skip 0, draw 45.
  std::vector<int> longRunCode = {0, 255};
  longRunCode.insert(longRunCode.end(), 255, -1);
  longRunCode.insert(longRunCode.end(), {0, 45});
  longRunCode.insert(longRunCode.end(), 45, -1);
  const std::vector<ColumnCase> cases = {
      {"all opaque", {true, true, true}, {0, 3, -1, -1, -1}},
      {"all transparent", {false, false, false}, {3}},
      {"ends with a skip", {false, true, true}, {0, 2, -1, -1, 1}},
      {"gap in the middle", {true, false, true}, {0, 1, -1, 1, 1, -1}},
      {"run longer than 255", std::vector<bool>(300, true), longRunCode},
      {"gap longer than 255", longGap, {255, 0, 44, 1, -1}},
  };
  for (const ColumnCase& c : cases) {
    Block block = RunLengthBlock(1, int(c.opaqueTopFirst.size()), c.opaqueTopFirst);
    // Mark every pixel's slot, then compare the bytes after the header and the table.
    for (uint8_t* slot : block.slots) {
      // Transparent pixels have no slot, only a place in the skip counts.
      if (slot != nullptr) *slot = 0xEE;
    }
    const std::vector<int>& expected = c.expected;
    for (size_t i = 0; i < expected.size(); ++i) {
      // The code starts at byte 12, after the 8-byte header and one 4-byte column offset.
      EXPECT_EQ(int(block.bytes[12 + i]), expected[i] < 0 ? 0xEE : expected[i]) << c.name << " byte " << i;
    }
    // The engine takes the block as it reads pictures from a stage.
    Sprite sprite(block.bytes);
    // The sprite works out its size by walking the code, so a match shows that the column ends
    // exactly where expected, also when it ends with a skip and no run follows.
    EXPECT_EQ(sprite.DataSize(), 12 + expected.size()) << c.name;
  }
}

TEST(BlocksTest, SlotsPutPixelsWhereTheEngineDrawsThem) {
  // 2 x 3, top row first: the engine keeps columns bottom pixel first.
  Block image = BitimageBlock(2, 3);
  // Slots go row by row from the top, so the left column holds 10, 12, 14 and is stored as 14, 12,
  // 10. This kind of block has no offset table; its pixels follow the 8-byte header directly.
  for (size_t i = 0; i < image.slots.size(); ++i) *image.slots[i] = uint8_t(10 + i);
  const uint8_t expected[] = {14, 12, 10, 15, 13, 11};
  EXPECT_EQ(std::memcmp(image.bytes + 8, expected, 6), 0);
  delete[] image.bytes;

  // A sprite with its top-right pixel transparent, read back through a stream.
  Block sprite = RunLengthBlock(2, 2, {true, false, true, true});
  // Slot 1 is the top right pixel.
  ASSERT_EQ(sprite.slots[1], nullptr);
  for (size_t i = 0; i < sprite.slots.size(); ++i) {
    if (sprite.slots[i] != nullptr) *sprite.slots[i] = uint8_t(20 + i);
  }
  std::stringstream stream;
  {
    // The written bitmap is gone before reading starts, so what is compared below can only come
    // from the stream.
    Bitmap written(new Sprite(sprite.bytes));
    ObjectStreamOutput out(stream);
    out.WriteObject(&written);
  }
  // Has to be in place before the read, so that a check failing in there is collected and seen by
  // the test.
  ReportCapture reports;
  ObjectStreamInput in(stream);
  Object* read = in.ReadObject();
  EXPECT_TRUE(ReportCapture::Reports().empty());
  auto* bitmap = dynamic_cast<Bitmap*>(read);
  ASSERT_NE(bitmap, nullptr);
  // Column 0: (0, 2, bottom, top); column 1: (0, 1, bottom, 1).
  const uint8_t* columns = bitmap->Store()->Block() + 8 + 8;
  // The slots hold 20 at the top left, 22 at the bottom left and 23 at the bottom right. The
  // comparison starts after the header and two column offsets.
  const uint8_t expected2[] = {0, 2, 22, 20, 0, 1, 23, 1};
  EXPECT_EQ(std::memcmp(columns, expected2, sizeof expected2), 0);
  delete read;
}

// Sums the cross products of neighbouring corners; the sign tells the direction, negative being
// clockwise with y up. The triangle (0, 0), (0, 10), (10, 0) gives -100. The outline must be
// closed, as the last edge reads the point after it. The products are 64 bits wide so that large
// coordinates cannot overflow.
int64_t TwiceArea(const Shape& shape) {
  int64_t area = 0;
  for (int i = 0; i < shape.EdgeCount(); ++i) {
    const Point a = shape.PointAt(i);
    const Point b = shape.PointAt(i + 1);
    area += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
  }
  return area;
}

TEST(OutlinesTest, OutlinesAreClosedAndClockwiseWhicheverWayTheyAreGiven) {
  const std::vector<std::pair<const char*, Shape>> shapes = {
      {"counter-clockwise triangle", outline::Polygon({{0, 0}, {10, 0}, {0, 10}})},
      {"clockwise triangle", outline::Polygon({{0, 0}, {0, 10}, {10, 0}})},
      {"closed already", outline::Polygon({{0, 0}, {10, 0}, {10, 5}, {0, 0}})},
      {"box", outline::Box(20, 8)},
      {"circle", outline::Circle(8, 8, 8, 4)},
  };
  for (const auto& [name, shape] : shapes) {
    EXPECT_LT(TwiceArea(shape), 0) << name << " runs clockwise with y up";
    EXPECT_EQ(shape.PointAt(0), shape.PointAt(shape.Length() - 1)) << name << " is closed";
  }
  EXPECT_EQ(outline::Circle(8, 8, 8, 4).EdgeCount(), 8) << "a round outline has at least eight sides";
  // The repeated first point is not added a second time: four points given, three edges.
  EXPECT_EQ(outline::Polygon({{0, 0}, {10, 0}, {10, 5}, {0, 0}}).EdgeCount(), 3);
}

TEST(StagePaletteTest, RampsAndCyclesAreExactAndCyclingEntriesAreNeverPickedForOtherColours) {
  StagePalette palette;
  // Both ends count among the five steps, so step 4 is the end colour itself and step 2 lies
  // halfway, at (100, 50, 20).
  const int ramp = palette.Ramp({0, 0, 0}, {200, 100, 40}, 5);
  EXPECT_EQ(ramp, StagePalette::kArtFirst);
  EXPECT_EQ(palette.At(ramp + 4), (Rgb{200, 100, 40}));
  EXPECT_EQ(palette.At(ramp + 2), (Rgb{100, 50, 20}));
  palette.Cycle({{250, 0, 0}, {0, 250, 0}});
  EXPECT_EQ(palette.Find({250, 0, 0}), StagePalette::kCycleFirst);
  // Find may return a cycling entry, but Nearest passes it over even for an exact match, because
  // the colour shown there changes as the cycle runs.
  EXPECT_NE(palette.Nearest({250, 0, 0}), StagePalette::kCycleFirst);
  EXPECT_EQ(palette.Nearest({0, 0, 0}), ui::kInk) << "opaque black is never the transparent 0";
  EXPECT_EQ(palette.At(255), (Rgb{255, 255, 255}));
  // The DAC table has three bytes per entry with levels from 0 to 63, so 255 becomes 63.
  EXPECT_EQ(palette.Dac()[3 * 255], 63);
}

int Brightness(Rgb c) { return c.r + c.g + c.b; }

TEST(StagePaletteTest, ShadeRowsDarkenOrBrightenByNearestColour) {
  StagePalette palette;
  // The greys give the shade rows something darker and brighter to land on; the cycling magenta is
  // there for the last check of this test.
  palette.Ramp({10, 10, 10}, {250, 250, 250}, 24);
  palette.Cycle({{255, 0, 255}});
  const auto table = palette.ShadeTable();
  const int white = 255;
  const int black = ui::kInk;
  struct Case {
    int row;
    int entry;
    bool brighter;
  };
  for (const Case& c : {Case{shade::kShadow, white, false}, Case{shade::kShadowRamp + 6, white, false},
                        Case{shade::kReflector, black, true}, Case{shade::kFlash, black, true},
                        Case{shade::kGlowRamp + 7, ui::kSteel, true}}) {
    // The table holds one row of 256 entries per shade, and each value is again a palette entry,
    // so it is looked up in the palette to compare brightness.
    const int shaded = table[c.row * 256 + c.entry];
    const int before = Brightness(palette.At(c.entry));
    const int after = Brightness(palette.At(shaded));
    EXPECT_EQ(after > before, c.brighter) << "row " << c.row << " on entry " << c.entry;
  }
  for (int i = 0; i < 256; ++i) EXPECT_EQ(table[i], i) << "row 0 leaves colours alone";
  // Starts after row 0, which maps the cycling entry to itself.
  for (size_t i = 256; i < table.size(); ++i) {
    EXPECT_NE(int(table[i]), StagePalette::kCycleFirst) << "a shade never lands on a cycling colour";
  }
}

TEST(PictureSetTest, QuantizedPicturesKeepExactColoursAndTransparency) {
  StagePalette palette;
  // Entered before any picture is made, so the red pixels have an entry of their own to match.
  const int red = palette.Exact({200, 20, 20});
  PictureSet pictures(palette, true);
  Art art(4, 2);
  // Left half exact red, right half a colour of its own; the bottom-right
  // pixel left transparent, the bottom-left black.
  cairo_rectangle(art.Cr(), 0, 0, 2, 2);
  paint::Colour(art.Cr(), {200, 20, 20});
  cairo_fill(art.Cr());
  cairo_rectangle(art.Cr(), 2, 0, 2, 1);
  paint::Colour(art.Cr(), {30, 160, 240});
  cairo_fill(art.Cr());
  cairo_rectangle(art.Cr(), 0, 1, 1, 1);
  paint::Colour(art.Cr(), {0, 0, 0});
  cairo_fill(art.Cr());
  const Bitmap shape = pictures.Shape(art, false);
  // The bitmap is handed out before this call, but its bytes are looked at only afterwards; keep
  // that order.
  pictures.Finish();
  // Columns bottom first: column 0 = (0, 2, black, red), column 1 = (0, 2, red, red).
  const uint8_t* columns = shape.Store()->Block() + 8 + 16;
  // Each of the first two columns takes four bytes: skip, run, bottom pixel, top pixel. Bytes 2
  // and 3 are therefore column 0 and byte 6 is the bottom of column 1. Opaque black must become
  // ink, as entry 0 means transparent.
  EXPECT_EQ(columns[2], ui::kInk);
  EXPECT_EQ(columns[3], red);
  EXPECT_EQ(columns[6], red);
  // Columns 2 and 3: the bottom pixel is transparent, the top one new blue.
  EXPECT_EQ(columns[8], 1) << "column 2 starts with one transparent pixel";
  const int blue = columns[10];
  // This palette has no cycle, so the entries set aside for cycling are free to take picture
  // colours.
  EXPECT_TRUE(blue >= StagePalette::kCycleFirst && blue < StagePalette::kWhiteFirst) << "a free entry: " << blue;
  EXPECT_EQ(palette.At(blue), (Rgb{30, 160, 240}));
}

TEST(PictureSetTest, LightPicksShadeRowsByCoverage) {
  StagePalette palette;
  PictureSet pictures(palette, true);
  Art art(3, 1);
  for (int x = 0; x < 3; ++x) {
    cairo_rectangle(art.Cr(), x, 0, 1, 1);
    // Black at opacity 0, one half and 1, from left to right.
    paint::Colour(art.Cr(), {0, 0, 0}, x / 2.0);
    cairo_fill(art.Cr());
  }
  const Bitmap light = pictures.Light(art, shade::kShadowRamp, shade::kShadowRows);
  EXPECT_NE(dynamic_cast<const Lightmap*>(light.Store()), nullptr);
  // Column 0 is bare; column 1 half covered; column 2 fully.
  const uint8_t* columns = light.Store()->Block() + 8 + 12;
  EXPECT_EQ(columns[0], 1) << "an uncovered pixel is left alone";
  // Column 0 is a single skip byte. The other two take three bytes each, skip, run and shade row,
  // which puts their rows at bytes 3 and 6.
  const uint8_t half = columns[3];
  const uint8_t full = columns[6];
  EXPECT_GE(half, shade::kShadowRamp);
  EXPECT_LT(half, full);
  EXPECT_EQ(full, shade::kShadowRamp + shade::kShadowRows - 1);
}

TEST(PixelFontTest, GlyphsFitTheTextBoxAndUseOnlyTheColoursAsked) {
  const BitmapFont font = PixelFont({.height = 16, .colours = {ui::kGold + 5, ui::kGold + 3}, .shadow = ui::kInk});
  EXPECT_LE(font.CellWidth(), 15);
  EXPECT_LE(font.CellHeight(), 18);
  const Bitmap& a = font.Glyph('A');
  // The walk below trusts the bitmap's own width and height, so a mismatch with the cell stops the
  // test here.
  ASSERT_EQ(int(a.Width()), font.CellWidth());
  ASSERT_EQ(int(a.Height()), font.CellHeight());
  std::set<int> colours;
  const uint8_t* block = a.Store()->Block();
  const uint8_t* columns = block + 8 + 4 * a.Width();
  for (uint32_t x = 0; x < a.Width(); ++x) {
    uint32_t offset;
    // Copied out byte by byte because the block is plain bytes with no promise of alignment. The
    // offset counts from the end of the offset table.
    std::memcpy(&offset, block + 8 + 4 * x, 4);
    const uint8_t* p = columns + offset;
    for (uint32_t row = 0; row < a.Height();) {
      row += *p++;
      // A column that ends with a skip has no run count after it; reading on would run into the
      // next column.
      if (row >= a.Height()) break;
      const int run = *p++;
      for (int i = 0; i < run; ++i) colours.insert(*p++);
      row += run;
    }
  }
  // Equality works both ways: no blended edge colour slips in, and both letter colours and the
  // shadow do appear.
  EXPECT_EQ(colours, (std::set<int>{ui::kGold + 5, ui::kGold + 3, ui::kInk}));
}

TEST(PixelFontDeathTest, AFontTooLargeForTheTextBoxIsRefused) {
  // The refusal ends the process, so it runs in a child, which must exit with code 1 and print
  // this text to standard error.
  EXPECT_EXIT(PixelFont({.height = 24}), testing::ExitedWithCode(1), "larger than text can draw");
}

}  // namespace
}  // namespace content
