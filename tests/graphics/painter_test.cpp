/*
 * Draws small pictures built in memory through a DrawPass and compares the canvas with values
 * worked out straight from the source pixels. The PainterClip cases cut plain, mirrored and
 * highlighted pictures with one dirty rectangle; the single tests take on a run entered part-way,
 * lightmap shading, the choice of remap row and the count of handles on a shared store. Each
 * drawing test builds its pass first, draws, then reads back with At, where kUntouched marks a
 * pixel that no drawing reached.
 */
#include "graphics/painter.h"

#include <gtest/gtest.h>

#include <random>

#include "draw_pass.h"
#include "graphics/bitmap.h"
#include "graphics/draw_context.h"
#include "pictures.h"

namespace {

using pictures::Pixels;

enum class Kind { Bitimage, Sprite, HighLight };

struct ClipCase {
  const char* name;
  Kind kind;
  bool mirrored;
  Rect piece;  // the only dirty rectangle
  Point at;    // where the picture goes
};

// A picture with transparent gaps and runs of every length, including columns
// that end with a skip.
Pixels Speckled(uint32_t w, uint32_t h, unsigned seed) {
  // A fixed seed gives the same mt19937 sequence on each run, so a failing pixel can be
  // reproduced.
  std::mt19937 random(seed);
  Pixels px(w * h);
  for (uint8_t& p : px) {
    // About a third of the pixels are gaps. The others lie in 1..200, so a 0 can only mean
    // transparent.
    p = random() % 3 == 0 ? 0 : static_cast<uint8_t>(1 + random() % 200);
  }
  return px;
}

// Highlighting is not a kind of store: Kind::HighLight falls through to a Sprite, and the context
// applied in the test makes the difference. The new store is handed to a Bitmap, which shares it
// by count.
BitmapRep* MakeStore(Kind kind, uint32_t w, uint32_t h, const Pixels& px) {
  if (kind == Kind::Bitimage) {
    return new Bitimage(pictures::Owned(pictures::BitimageBlock(w, h, px)));
  }
  return new Sprite(pictures::Owned(pictures::SpriteBlock(w, h, px)));
}

class PainterClip : public testing::TestWithParam<ClipCase> {};

// Every pixel of the piece shows what the picture puts there, read straight
// from the source pixels: column x - x0 (or mirrored), row y - y0.
TEST_P(PainterClip, DrawsExactlyTheVisiblePart) {
  const ClipCase& c = GetParam();
  constexpr uint32_t w = 12, h = 20;
  const Pixels px = Speckled(w, h, 11);
  uint8_t remap[256];
  for (int i = 0; i < 256; ++i) {
    // 255 - i differs from i for each byte, so a pixel drawn without the remap cannot pass by
    // chance: 11 must come out as 244.
    remap[i] = static_cast<uint8_t>(255 - i);
  }
  HighLightContext highlight(remap, 0);

  DrawPass pass({c.piece});
  if (c.kind == Kind::HighLight) {
    DrawTarget::ApplyContexts(&highlight);
  }
  Bitmap picture(MakeStore(c.kind, w, h, px));
  picture.SetFlags(c.mirrored ? Bitmap::kMirrored : 0);
  picture.DrawAt(c.at.x, c.at.y);

  // Half-open like the piece: a 12 by 20 picture at (5, 5) covers x 5..16 and y 5..24.
  const Rect box{c.at.x, c.at.y, c.at.x + int32_t(w), c.at.y + int32_t(h)};
  for (int x = c.piece.x0; x < c.piece.x1; ++x) {
    for (int y = c.piece.y0; y < c.piece.y1; ++y) {
      int expected = DrawPass::kUntouched;
      if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) {
        // Mirroring swaps the columns only: with the box at 5..16, x = 5 shows source column 11
        // and x = 16 shows column 0.
        const int column = c.mirrored ? box.x1 - 1 - x : x - box.x0;
        // Pixels are stored column by column, h to a column. In AllSidesCut the corner (8, 9) is
        // column 3, row 4, so index 3 * 20 + 4 = 64.
        const uint8_t v = px[column * h + (y - box.y0)];
        // Colour 0 is a gap in a sprite but an ordinary colour in a bitimage, which must overwrite
        // what lies below with it.
        if (v != 0 || c.kind == Kind::Bitimage) {
          expected = c.kind == Kind::HighLight ? remap[v] : v;
        }
      }
      ASSERT_EQ(pass.At(x, y), expected) << "at " << x << "," << y;
    }
  }
  // Nothing past the piece's block was written.
  const uint8_t* canvas = BufferNormal::Instance().Pixels();
  // 76800 is 320 * 240, the whole canvas. The pass uses only the first TotalBytes of it, so a
  // column that runs too far shows up here.
  for (uint32_t i = pass.Target().TotalBytes(); i < 76800; ++i) {
    ASSERT_EQ(canvas[i], DrawPass::kUntouched) << "canvas byte " << i;
  }
}

// With the picture at y = 5, a piece starting at y = 13 hides the first 8 rows of each column, and
// one ending at 17 shows 12 rows. MirroredLeftCut starts at x = 9, so drawing must begin at source
// column 7 and go down to 0.
INSTANTIATE_TEST_SUITE_P(Cases, PainterClip,
                         testing::Values(ClipCase{"Whole", Kind::Sprite, false, {0, 0, 40, 40}, {5, 5}},
                                         ClipCase{"BottomCutMidRun", Kind::Sprite, false, {0, 13, 40, 40}, {5, 5}},
                                         ClipCase{"TopCut", Kind::Sprite, false, {0, 0, 40, 17}, {5, 5}},
                                         ClipCase{"AllSidesCut", Kind::Sprite, false, {8, 9, 13, 19}, {5, 5}},
                                         ClipCase{"MirroredLeftCut", Kind::Sprite, true, {9, 0, 40, 40}, {5, 5}},
                                         ClipCase{"MirroredInside", Kind::Sprite, true, {7, 8, 12, 22}, {5, 5}},
                                         ClipCase{"BitimageCut", Kind::Bitimage, false, {8, 9, 13, 19}, {5, 5}},
                                         ClipCase{"BitimageMirrored", Kind::Bitimage, true, {6, 3, 40, 21}, {5, 5}},
                                         ClipCase{"HighLightSprite", Kind::HighLight, false, {8, 9, 13, 19}, {5, 5}},
                                         ClipCase{"HighLightMirrored", Kind::HighLight, true, {0, 0, 40, 40}, {2, 3}}),
                         [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

TEST(Painter, SpriteEntersARunInItsMiddle) {
  const Pixels column = {0, 0, 11, 12, 13, 14, 15, 16, 0, 0};  // skip 2, run 6, skip 2
  DrawPass pass({{0, 5, 1, 240}});                             // rows below 5 are not dirty
  Bitmap(new Sprite(pictures::Owned(pictures::SpriteBlock(1, 10, column)))).DrawAt(0, 0);
  // The run covers rows 2 to 7. Starting at row 5 must pass over 11, 12 and 13 and still draw the
  // last three; rows 8 and 9 are the closing skip, and row 10 is above the picture.
  const int expected[] = {14, 15, 16, DrawPass::kUntouched, DrawPass::kUntouched, DrawPass::kUntouched};
  for (int y = 5; y < 11; ++y) {
    EXPECT_EQ(pass.At(0, y), expected[y - 5]) << "y " << y;
  }
}

TEST(Painter, MirroredTenColumnsShowSixDownToZero) {
  Pixels px;
  for (uint8_t c = 0; c < 10; ++c) {
    // With one row per column the value is the source column plus one, so each drawn pixel names
    // its column.
    px.push_back(static_cast<uint8_t>(c + 1));
  }
  DrawPass pass({{3, 0, 20, 1}});
  Bitmap picture(new Bitimage(pictures::Owned(pictures::BitimageBlock(10, 1, px))));
  picture.SetFlags(Bitmap::kMirrored);
  picture.DrawAt(0, 0);
  for (int x = 3; x <= 9; ++x) {
    EXPECT_EQ(pass.At(x, 0), (9 - x) + 1) << "x " << x;  // source column 9 - x
  }
  EXPECT_EQ(pass.At(10, 0), DrawPass::kUntouched);
}

TEST(Painter, LightmapShadesWhatLiesBelow) {
  uint8_t* shade = Painter::ShadeTable();
  for (int s = 0; s < 24; ++s) {
    for (int d = 0; d < 256; ++d) {
      // The table has a row of 256 colours for each light level. The tens of an entry give the
      // level and the last digit comes from the colour below; the largest, 239, still fits a byte.
      shade[256 * s + d] = static_cast<uint8_t>(s * 10 + d % 10);
    }
  }
  const Pixels light = {0, 3, 23, 0, 1, 0};  // one column, bottom first
  DrawPass pass({{0, 0, 10, 10}});
  DrawTarget::FillRect(0, 0, 10, 10, 7);
  Bitmap picture(new Lightmap(pictures::Owned(pictures::SpriteBlock(1, 6, light))));
  picture.DrawAt(2, 1);
  // Over colour 7, light 3 gives 3 * 10 + 7 = 37, light 23 gives 237 and light 1 gives 17. Where
  // the light is 0 the 7 remains.
  const int expected[] = {7, 37, 237, 7, 17, 7};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(pass.At(2, 1 + row), expected[row]) << "row " << row;
  }
}

TEST(Painter, TranslucentmapTouchesNothing) {
  DrawPass pass({{0, 0, 50, 50}});
  Bitmap(40, 40).DrawAt(1, 1);
  for (int x = 0; x < 50; ++x) {
    for (int y = 0; y < 50; ++y) {
      ASSERT_EQ(pass.At(x, y), DrawPass::kUntouched);
    }
  }
}

TEST(Painter, HighLightKeepsTheFirstRow) {
  uint8_t table[2 * 256];
  for (int i = 0; i < 256; ++i) {
    table[i] = 1;
    table[256 + i] = 2;
  }
  Painter* normal = &BufferNormal::Instance();
  // The first call picks row 1, at table + 256. Asking the lit painter for row 0 must return the
  // same painter and leave that row in force.
  Painter* lit = normal->HighLight(table, 1);
  EXPECT_EQ(lit, &BufferHighLight::Instance());
  EXPECT_EQ(lit->HighLight(table, 0), lit);
  EXPECT_EQ(Painter::RemapRow(), table + 256);
}

TEST(Bitmap, SharedStoreOutlivesOneHandle) {
  // The handles own the store; this pointer only watches the count, and is valid while at least
  // one handle remains.
  auto* store = new Bitimage(pictures::Owned(pictures::BitimageBlock(1, 1, {5})));
  Bitmap* first = new Bitmap(store);
  Bitmap second(*first);
  EXPECT_EQ(store->Count(), 2);
  delete first;
  EXPECT_EQ(store->Count(), 1);
  EXPECT_EQ(second.Width(), 1u);
  Bitmap third(2, 2);
  third = second;
  EXPECT_EQ(store->Count(), 2);
  EXPECT_EQ(third.Store(), store);
}

}  // namespace
