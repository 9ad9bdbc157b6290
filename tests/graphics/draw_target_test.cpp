/*
 * Checks how a region becomes a draw target and how drawing is clipped to it. A DrawTarget splits
 * the region into rectangles and gives each a run of canvas bytes, stored column by column.
 * BeginDraw picks the canvas or the screen, a clipped frame then opens the area for drawing, and
 * each drawing call visits the pieces where its box meets a rectangle. FlushToScreen copies the
 * rectangles out at the end. Most tests set this up with DrawPass and read single pixels back with
 * At, which gives -1 outside the target.
 */
#include "graphics/draw_target.h"

#include <gtest/gtest.h>

#include <vector>

#include "draw_pass.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_font.h"
#include "graphics/video_medium.h"
#include "graphics/video_painter.h"
#include "pictures.h"

namespace {

// A copy of a RectNode without its link, so whole lists can be compared by value.
struct Built {
  Rect rect;
  int32_t offset;
  int32_t columnLength;
  bool operator==(const Built&) const = default;
};

std::vector<Built> Rectangles(const DrawTarget& target) {
  std::vector<Built> out;
  for (const DrawTarget::RectNode* n = target.First(); n; n = n->next) {
    out.push_back({n->rect, n->offset, n->columnLength});
  }
  return out;
}

struct TargetCase {
  const char* name;
  std::vector<Rect> added;
  std::vector<Built> rects;
  uint32_t total;
};

class BuildTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(BuildTarget, MergesBandsIntoRectangles) {
  Region region({0, 0, 320, 240});
  for (const Rect& r : GetParam().added) {
    region.AddRect(r);
  }
  DrawTarget target(region);
  EXPECT_EQ(Rectangles(target), GetParam().rects);
  EXPECT_EQ(target.TotalBytes(), GetParam().total);
}

// Rectangles that touch and share the same y range merge, as in SideBySide. Overlapping splits at
// each change of y range: columns 10 to 15 take 5 × 10 = 50 bytes, 15 to 20 take 5 × 20 = 100 and
// 20 to 25 take 5 × 15 = 75. This gives the offsets 0, 50 and 150 and the total of 225.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildTarget,
    testing::Values(TargetCase{"WholeWindow", {{0, 0, 320, 240}}, {{{0, 0, 320, 240}, 0, 240}}, 76800},
                    TargetCase{"SideBySide", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{{0, 0, 20, 10}, 0, 10}}, 200},
                    TargetCase{"Stacked",
                               {{0, 0, 10, 10}, {0, 20, 10, 30}},
                               {{{0, 0, 10, 10}, 0, 10}, {{0, 20, 10, 30}, 100, 10}},
                               200},
                    TargetCase{"Overlapping",
                               {{10, 10, 20, 20}, {15, 15, 25, 30}},
                               {{{10, 10, 15, 20}, 0, 10}, {{15, 10, 20, 30}, 50, 20}, {{20, 15, 25, 30}, 150, 15}},
                               225},
                    TargetCase{"Empty", {}, {}, 0}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

// Global because PutBufferToVRAM is a plain function pointer and RecordPut cannot carry state.
// Clear it before each flush.
std::vector<Rect> flushed;
void RecordPut(int x, int y, int width, int height, const uint8_t*) {
  flushed.push_back({x, y, x + width, y + height});
}

struct PassCase {
  const char* name;
  std::vector<Rect> added;
  bool onScreen;
  std::vector<Rect> flushed;  // last rectangle first
};

class Pass : public testing::TestWithParam<PassCase> {};

// A pass that fits the 76800-byte canvas draws there and flushes every
// rectangle; one byte more draws on the screen and flushes nothing.
TEST_P(Pass, ChoosesCanvasOrScreen) {
  BufferMedium canvas(76800);
  // Larger than the window, so that the extra pixel at y = 240 is not clipped away.
  Region region({0, 0, 400, 400});
  for (const Rect& r : GetParam().added) {
    region.AddRect(r);
  }
  DrawTarget target(region);
  Frame base{{0, 0, 320, 240}};
  DrawTarget::BeginDraw(base, target);
  const bool onScreen = base.painter == &VideoPainter::Instance();
  EXPECT_EQ(onScreen, GetParam().onScreen);

  const PutBufferFunction builtIn = VideoMedium::Functions().PutBufferToVRAM;
  VideoMedium::Functions().PutBufferToVRAM = RecordPut;
  flushed.clear();
  DrawTarget::FlushToScreen();
  // The function table is shared by the whole program, so the built-in entry goes back before
  // anything is compared.
  VideoMedium::Functions().PutBufferToVRAM = builtIn;
  EXPECT_EQ(flushed, GetParam().flushed);
}

// OneByteTooMany needs 320 × 240 + 1 = 76801 bytes. The flush order is the reverse of the list
// order, as TwoRectangles shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pass,
    testing::Values(PassCase{"Fits", {{0, 0, 320, 240}}, false, {{0, 0, 320, 240}}},
                    PassCase{
                        "TwoRectangles", {{0, 0, 10, 10}, {0, 20, 10, 30}}, false, {{0, 20, 10, 30}, {0, 0, 10, 10}}},
                    PassCase{"OneByteTooMany", {{0, 0, 320, 240}, {0, 240, 1, 241}}, true, {}}),
    [](const testing::TestParamInfo<PassCase>& info) { return info.param.name; });

TEST(DrawTarget, BitmapMeetingTwoRectanglesIsDrawnOncePerRectangle) {
  DrawPass pass({{0, 0, 10, 10}, {0, 20, 10, 30}});
  int pieces = 0;
  // The target itself keeps the place in the walk, so FirstPiece must come before NextPiece. The
  // box covers y 5 to 25 and meets the rectangles in y 5 to 10 and 20 to 25.
  for (bool more = pass.Target().FirstPiece({2, 5, 6, 25}); more; more = pass.Target().NextPiece()) {
    ++pieces;
  }
  EXPECT_EQ(pieces, 2);
  std::vector<uint8_t> px(4 * 20, 9);
  Bitmap picture(new Bitimage(pictures::Owned(pictures::BitimageBlock(4, 20, px))));
  picture.DrawAt(2, 5);
  EXPECT_EQ(pass.At(2, 9), 9);
  EXPECT_EQ(pass.At(5, 20), 9);
  EXPECT_EQ(pass.At(5, 24), 9);
  // Right and bottom edges are exclusive: the picture ends before x = 6 and y = 25.
  EXPECT_EQ(pass.At(5, 25), DrawPass::kUntouched);
  EXPECT_EQ(pass.At(6, 9), DrawPass::kUntouched);
}

TEST(DrawTarget, NothingIsDrawnBeforeAClippedFrame) {
  BufferMedium canvas(76800);
  Region region({0, 0, 320, 240});
  region.AddRect({0, 0, 10, 10});
  DrawTarget target(region);
  Frame base{{0, 0, 320, 240}};
  DrawTarget::BeginDraw(base, target);
  // The box lies inside the target's rectangle, yet there is no piece: BeginDraw alone leaves
  // nothing open to draw in until PushClippedFrame succeeds.
  EXPECT_FALSE(target.FirstPiece({0, 0, 5, 5}));
}

TEST(DrawTarget, FrameOutsideTheTargetIsNotPushed) {
  DrawPass pass({{0, 0, 10, 10}});
  Frame* before = DrawTarget::CurrentFrame();
  Frame outside{{50, 50, 60, 60}};
  // After a false answer the caller must not call PopFrame, which would remove the frame below
  // instead.
  EXPECT_FALSE(DrawTarget::PushClippedFrame(outside));
  EXPECT_EQ(DrawTarget::CurrentFrame(), before);
}

TEST(DrawTarget, FramesDrawRelativeToTheirOriginAndClipToTheirRectangle) {
  DrawPass pass({{0, 0, 40, 40}});
  Frame view{{10, 10, 20, 20}};
  ASSERT_TRUE(DrawTarget::PushClippedFrame(view));
  Frame inner{{2, 3, 100, 100}};
  DrawTarget::PushFrame(inner);
  // PushFrame turns the rectangle into window coordinates in place, adding the view's origin (10,
  // 10). It does not cut it to the view; the clip does that when drawing.
  EXPECT_EQ(inner.rect, (Rect{12, 13, 110, 110}));
  DrawTarget::FillRect(0, 0, 30, 30, 4);  // from (12, 13), clipped to the view
  // One pop for each frame pushed here, inner first. The frame that DrawPass pushed stays for its
  // destructor.
  DrawTarget::PopFrame();
  DrawTarget::PopFrame();
  EXPECT_EQ(pass.At(12, 13), 4);
  EXPECT_EQ(pass.At(19, 19), 4);
  EXPECT_EQ(pass.At(11, 13), DrawPass::kUntouched);
  EXPECT_EQ(pass.At(20, 19), DrawPass::kUntouched);
  EXPECT_EQ(pass.Target().Clip(), (Rect{0, 0, 320, 240})) << "popping restores the view's clip";
}

// Glyph c of the font fills its 4 × 5 cell with colour c.
BitmapFont SolidFont() {
  auto* rep = new BitmapFontRep(4, 5);
  // Starts at 1 because character 0 ends a text and is never drawn.
  for (int c = 1; c < 256; ++c) {
    std::vector<uint8_t> px(20, static_cast<uint8_t>(c));
    rep->SetGlyph(static_cast<uint8_t>(c), Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(4, 5, px)))));
  }
  // The font holds a count on rep, so nothing here deletes it.
  return BitmapFont(rep);
}

TEST(DrawTarget, TextFillsOneCellPerCharacterAcrossPieces) {
  const BitmapFont font = SolidFont();
  // The border at x = 9 is where the third character starts (1 + 2 × 4). The second rectangle has
  // only 3 of the 5 text rows.
  DrawPass pass({{0, 0, 9, 20}, {9, 0, 30, 3}});
  // Character 200 is negative where char is signed, so this covers glyph lookup above 127 too.
  const char text[] = {'A', 'B', static_cast<char>(200), 'D', 0};
  DrawTarget::DrawText(1, 0, text, font);
  for (int i = 0; i < 4; ++i) {
    const int colour = static_cast<uint8_t>(text[i]);
    for (int x = 1 + 4 * i; x < 5 + 4 * i; ++x) {
      for (int y = 0; y < 5; ++y) {
        if (pass.At(x, y) >= 0) {
          ASSERT_EQ(pass.At(x, y), colour) << "char " << i << " at " << x << "," << y;
        }
      }
    }
  }
  EXPECT_EQ(pass.At(0, 0), DrawPass::kUntouched);
  EXPECT_EQ(pass.At(17, 0), DrawPass::kUntouched) << "nothing past the text";
  EXPECT_EQ(pass.At(3, 5), DrawPass::kUntouched) << "nothing above the line";
}

TEST(DrawTarget, TextStopsAtItsLastCharacterWhateverTheFont) {
  const BitmapFont font = SolidFont();
  DrawPass pass({{0, 0, 20, 5}});  // ends before the 15-pixel search box of 3 characters
  DrawTarget::DrawText(0, 0, "ab", font);
  // Two cells of 4 pixels cover x 0 to 7, so 8 is the first pixel past the text.
  EXPECT_EQ(pass.At(7, 0), 'b');
  EXPECT_EQ(pass.At(8, 0), DrawPass::kUntouched);
}

// A grid of 3 by 2 tiles stored row by row, where tile i is filled with colour 10 + i: column 2 of
// row 1 is tile 5, colour 15. TileAt does not check its arguments, so they must stay within the
// grid.
class Tiles : public TileSource {
 public:
  Tiles() {
    for (int i = 0; i < 6; ++i) {
      std::vector<uint8_t> px(3 * 2, static_cast<uint8_t>(10 + i));
      tiles_.emplace_back(new Bitimage(pictures::Owned(pictures::BitimageBlock(3, 2, px))));
    }
  }
  int32_t TileColumns() const override { return 3; }
  int32_t TileRows() const override { return 2; }
  const Bitmap& TileAt(int32_t column, int32_t row) const override { return tiles_[row * 3 + column]; }

 private:
  std::vector<Bitmap> tiles_;
};

TEST(DrawTarget, TilesCoverTheGridWithinEachPiece) {
  const Tiles tiles;
  // Both rectangles cut through tiles: the first starts at x = 4, inside the column of tiles that
  // covers 2 to 5, and the second shows one row of pixels from the lower tiles.
  DrawPass pass({{4, 0, 12, 2}, {0, 3, 5, 4}});
  DrawTarget::DrawTiles(2, 1, 11, 5, tiles);  // cells of 3 × 2 from (2, 1)
  for (int x = 0; x < 14; ++x) {
    for (int y = 0; y < 5; ++y) {
      const bool inGrid = x >= 2 && x < 11 && y >= 1 && y < 5;
      // The division by 2 comes before the multiplication by 3, giving whole tile rows. At (4, 3)
      // this is row 1, column 0, so 10 + 3 + 0 = 13.
      const int expected = inGrid ? 10 + (y - 1) / 2 * 3 + (x - 2) / 3 : DrawPass::kUntouched;
      if (pass.At(x, y) >= 0) {
        ASSERT_EQ(pass.At(x, y), expected) << x << "," << y;
      }
    }
  }
}

}  // namespace
