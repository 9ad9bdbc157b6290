/*
 * Checks the simple views: lamps lit by a broadcast value, and pictures and tiled ground drawn to
 * the screen. Lamp tests deliver broadcasts directly and look at the lit state and at the repaint
 * requests a recording root collects. The drawing test renders a whole stage and reads single
 * pixels back from the virtual screen, whose y axis points up.
 */
#include "kernel/views.h"

#include <gtest/gtest.h>

#include "foundation/report_capture.h"
#include "graphics/pictures.h"
#include "kernel/looking_glass.h"
#include "kernel/stage_fixture.h"
#include "kernel/terrain.h"

namespace {

using stage::RecordingRoot;

// A picture of w × h whose pixel (i, j) is base + i * h + j.
Bitmap Picture(uint32_t w, uint32_t h, uint8_t base) {
  pictures::Pixels px(w * h);
  for (uint32_t k = 0; k < px.size(); ++k) {
    // The cast wraps values past 255, so a large picture repeats its numbers.
    px[k] = static_cast<uint8_t>(base + k);
  }
  return Bitmap(new Bitimage(pictures::Owned(pictures::BitimageBlock(w, h, px))));
}

TEST(ToggleView, ARowOfLampsCountsTheThresholdsInTheValue) {
  struct Case {
    const char* name;
    int32_t threshold;
    int32_t value;
    std::vector<bool> lit;
    int32_t left;
  };
  // A lit lamp takes its threshold out of the value and leaves the rest to the next one: 10 goes
  // to 7, 4 and 1 at threshold 3. A lamp whose threshold is not reached leaves the value alone, so
  // -3 comes back as -3.
  const Case cases[] = {
      {"value 2, threshold 1", 1, 2, {true, true, false}, 0},  {"value 4, threshold 5", 5, 4, {false, false, false}, 4},
      {"value 10, threshold 3", 3, 10, {true, true, true}, 1}, {"value 0", 1, 0, {false, false, false}, 0},
      {"negative value", 1, -3, {false, false, false}, -3},
  };
  for (const Case& c : cases) {
    RecordingRoot root;
    std::vector<ToggleView*> lamps;
    for (int i = 0; i < 3; ++i) {
      lamps.push_back(new ToggleView({10 * i, 0, 10 * i + 8, 8}, Bitmap(), Bitmap(), c.threshold));
      root.Add(lamps.back());
    }
    int32_t value = c.value;
    for (ToggleView* lamp : lamps) {
      // The packet refers to the variable itself, which is how the next lamp sees what this one
      // took.
      BroadcastPkt packet(MessageCode::ValueChanged, &value, sizeof value);
      Deliver(*lamp, packet);
    }
    std::vector<bool> lit;
    for (ToggleView* lamp : lamps) {
      lit.push_back(lamp->IsLit());
    }
    EXPECT_EQ(lit, c.lit) << c.name;
    EXPECT_EQ(value, c.left) << c.name;
  }
}

TEST(ToggleView, RepaintsOnlyWhenItChangesAndIgnoresOtherCodes) {
  RecordingRoot root;
  auto* lamp = new ToggleView({4, 4, 12, 12}, Bitmap(), Bitmap(), 2);
  root.Add(lamp);
  // Drops anything recorded while the lamp was added, so the counts start at zero.
  root.invalidated.clear();
  // Repaints are running totals, not counts for each step. The Movement step carries 0, which
  // would put the lamp out if its code were not checked.
  const struct {
    MessageCode code;
    int32_t value;
    bool lit;
    size_t repaints;
  } steps[] = {{MessageCode::ValueChanged, 2, true, 1},
               {MessageCode::ValueChanged, 5, true, 1},
               {MessageCode::Movement, 0, true, 1},
               {MessageCode::ValueChanged, 1, false, 2},
               {MessageCode::ValueChanged, 0, false, 2}};
  for (const auto& s : steps) {
    int32_t value = s.value;
    BroadcastPkt packet(s.code, &value, sizeof value);
    Deliver(*lamp, packet);
    EXPECT_EQ(lamp->IsLit(), s.lit) << Code(s.code) << " " << s.value;
    EXPECT_EQ(root.invalidated.size(), s.repaints) << Code(s.code) << " " << s.value;
  }
}

TEST(ToggleView, CannotBeCopied) {
  ReportCapture capture;
  ToggleView lamp({0, 0, 1, 1}, Bitmap(), Bitmap(), 1);
  EXPECT_EQ(lamp.Clone(), NILOBJECT);
  ASSERT_EQ(ReportCapture::Reports().size(), 1u);
  EXPECT_NE(ReportCapture::Reports()[0].find("file TOGGLEVW"), std::string::npos);
}

TEST(Terrain, CoversItsAreaWithWholeTiles) {
  struct Case {
    Rect rect;
    uint32_t tileW, tileH;
    int32_t columns, rows;
  };
  // A partly used tile counts as a whole one: 100 / 32 gives 4 columns, while 64 / 32 gives
  // exactly 2.
  const Case cases[] = {{{0, 0, 100, 50}, 32, 32, 4, 2}, {{0, 0, 64, 64}, 32, 32, 2, 2}, {{5, 5, 6, 6}, 8, 4, 1, 1}};
  for (const Case& c : cases) {
    Terrain terrain(c.rect, Bitmap(c.tileW, c.tileH));
    EXPECT_EQ(terrain.Columns(), c.columns);
    EXPECT_EQ(terrain.Rows(), c.rows);
  }
}

class Drawing : public ::testing::Test {
 protected:
  Drawing() { glass_.SetState(GameComponent::Displayed, true); }
  // The screen and the host come before the glass, so they are built first and destroyed after it.
  stage::Screen screen_;
  stage::ScriptedHost host_;
  LookingGlass glass_{Rect{0, 0, 320, 240}};
};

TEST_F(Drawing, TerrainRepeatsItsTileAndStillViewDrawsRightWayUp) {
  glass_.Add(new Terrain({0, 0, 7, 5}, Picture(3, 2, 10)));
  auto* still = new StillView({50, 60, 52, 63}, Picture(2, 3, 100));
  still->SetZ(1);
  glass_.Add(still);
  // Covers the whole window but is not displayed, so the pixels under it must come through
  // unchanged.
  auto* hidden = new TranslucentView({0, 0, 320, 240});
  glass_.Add(hidden);
  glass_.Render();
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 5; ++y) {
      // For example (4, 3) falls on tile pixel (1, 1), which is 10 + 2 + 1 = 13.
      ASSERT_EQ(screen_.At(x, y), 10 + (x % 3) * 2 + (y % 2)) << x << "," << y;
    }
  }
  // The third tile would reach to x = 8, but it is cut off at the terrain's edge.
  EXPECT_EQ(screen_.At(7, 0), 0);
  EXPECT_EQ(screen_.At(50, 60), 100);  // bottom-left pixel at the view's corner
  EXPECT_EQ(screen_.At(50, 62), 102);
  EXPECT_EQ(screen_.At(51, 60), 103);
  EXPECT_FALSE(hidden->TestState(GameComponent::Displayed));
}

}  // namespace
