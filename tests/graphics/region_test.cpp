/*
 * Tests Region, which describes an area as bands ordered by x, each holding the y values where
 * coverage switches on or off. Bands copies those lists for exact comparison, while Covered
 * answers for one pixel. ExpectInvariants checks the form the lists must keep after adding and
 * shifting. The last test applies random rectangles to both a region and a plain grid and compares
 * them pixel by pixel, before and after a shift.
 */
#include "graphics/region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A copy of one band that can be compared by value. A band holds from its x up to the next band's
// x, so {10, {10, 20}}, {20, {}} covers columns 10 to 19 and rows 10 to 19.
struct BandView {
  int32_t x;
  std::vector<int32_t> ys;
  bool operator==(const BandView&) const = default;
};

std::vector<BandView> Bands(const Region& region) {
  std::vector<BandView> out;
  // Bands end at the End() marker, whereas the spans inside a band end at a null pointer.
  for (Region::Band* b = region.FirstBand(); b != Region::End(); b = b->Next()) {
    BandView view{b->x, {}};
    for (Region::Span* s = b->first; s; s = s->next) {
      view.ys.push_back(s->y);
    }
    out.push_back(view);
  }
  return out;
}

bool Covered(const Region& region, int32_t x, int32_t y) {
  Region::Band* band = region.BandAt(x);
  if (band == Region::End()) {
    return false;
  }
  // Each edge at or below y flips the answer. With edges 0, 10, 20, 30, row 15 passes two and is
  // outside; row 20 passes three and is inside, so a lower edge is included and an upper one is
  // not.
  bool inside = false;
  for (Region::Span* s = band->first; s && s->y <= y; s = s->next) {
    inside = !inside;
  }
  return inside;
}

void ExpectInvariants(const Region& region) {
  const std::vector<BandView> bands = Bands(region);
  for (size_t i = 0; i < bands.size(); ++i) {
    // Edges come in pairs; an odd number would leave a column covered without an upper end.
    EXPECT_EQ(bands[i].ys.size() % 2, 0u);
    if (i > 0) {
      EXPECT_LT(bands[i - 1].x, bands[i].x);
      // Neighbours with the same edges must have been merged into one band, or the same area could
      // be described in several ways.
      EXPECT_NE(bands[i - 1].ys, bands[i].ys) << "equal neighbours at x=" << bands[i].x;
    }
  }
  if (!bands.empty()) {
    // The last band has no edges and closes the area on the right. An empty region has no bands at
    // all, so there is nothing to close.
    EXPECT_TRUE(bands.back().ys.empty());
  }
}

struct AddCase {
  const char* name;
  std::vector<Rect> rects;
  std::vector<BandView> bands;
};

class RegionAddRect : public testing::TestWithParam<AddCase> {};

TEST_P(RegionAddRect, GivesBands) {
  Region region({0, 0, 320, 240});
  for (const Rect& r : GetParam().rects) {
    region.AddRect(r);
  }
  EXPECT_EQ(Bands(region), GetParam().bands);
  ExpectInvariants(region);
}

// In "overlapping", columns 15 to 24 join rows 10..19 with 15..29 into 10..29, and the bands on
// either side keep 10..19. "touching" must leave no band at x = 20, since the edges there are the
// same. Parts outside the 320 by 240 bounds are dropped: -5..10 by 230..260 becomes 0..10 by
// 230..240.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegionAddRect,
    testing::Values(AddCase{"one", {{10, 10, 20, 20}}, {{10, {10, 20}}, {20, {}}}},
                    AddCase{"touching", {{10, 10, 20, 20}, {20, 10, 30, 20}}, {{10, {10, 20}}, {30, {}}}},
                    AddCase{"overlapping",
                            {{10, 10, 20, 20}, {20, 10, 30, 20}, {15, 15, 25, 30}},
                            {{10, {10, 20}}, {15, {10, 30}}, {25, {10, 20}}, {30, {}}}},
                    AddCase{"outside the bounds", {{400, 10, 420, 20}, {-30, 0, -1, 5}}, {}},
                    AddCase{"no width", {{50, 10, 50, 20}}, {}},
                    AddCase{"cut to the bounds", {{-5, 230, 10, 260}}, {{0, {230, 240}}, {10, {}}}},
                    AddCase{"two columns apart", {{0, 0, 10, 10}, {0, 20, 10, 30}}, {{0, {0, 10, 20, 30}}, {10, {}}}},
                    AddCase{"inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, {0, 100}}, {100, {}}}}),
    [](const testing::TestParamInfo<AddCase>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        // Test names may not contain spaces.
        if (c == ' ') c = '_';
      }
      return name;
    });

TEST(Region, ShiftKeepsWhatStaysInsideAndAddsTheNewStrip) {
  Region region({0, 0, 320, 240});
  region.AddRect({10, 0, 20, 3});    // falls out below y = 5
  region.AddRect({30, 2, 40, 100});  // cut at y = 5
  // The bounds move up to rows 5..244. Rows 240..244 are new and become covered across the full
  // width, so even columns with no rectangle get the edges 240, 245.
  region.Shift(0, 5);
  EXPECT_EQ(region.Bounds(), (Rect{0, 5, 320, 245}));
  EXPECT_EQ(Bands(region),
            (std::vector<BandView>{{0, {240, 245}}, {30, {5, 100, 240, 245}}, {40, {240, 245}}, {320, {}}}));
  ExpectInvariants(region);
}

TEST(Region, ShiftSidewaysAddsTheLeadingColumn) {
  Region region({0, 0, 320, 240});
  region.AddRect({0, 0, 4, 240});
  // Columns -8 to -1 are new. They have the same edges as the rectangle at 0..3, so both become a
  // single band ending at 4.
  region.Shift(-8, 0);
  EXPECT_EQ(region.Bounds(), (Rect{-8, 0, 312, 240}));
  EXPECT_EQ(Bands(region), (std::vector<BandView>{{-8, {0, 240}}, {4, {}}}));
}

TEST(Region, ClearEmptiesAndKeepsBounds) {
  Region region({0, 0, 320, 240});
  region.AddRect({1, 1, 5, 5});
  EXPECT_FALSE(region.IsEmpty());
  region.Clear();
  EXPECT_TRUE(region.IsEmpty());
  EXPECT_EQ(region.Level(), 0);
  EXPECT_EQ(region.Bounds(), (Rect{0, 0, 320, 240}));
}

// Many random rectangles, checked pixel by pixel against a plain grid, with the
// band invariants kept all along and across a shift.
TEST(Region, MatchesAPixelGrid) {
  constexpr int W = 64, H = 48;
  std::mt19937 random(7);
  // Runs past both sides of the 64 by 48 grid so that clipping is exercised. Corners are drawn
  // independently, and a rectangle with x1 <= x0 or y1 <= y0 must add nothing, just as the loops
  // below mark nothing.
  std::uniform_int_distribution<int> coord(-4, 68);
  for (int round = 0; round < 20; ++round) {
    Region region({0, 0, W, H});
    std::vector<std::vector<bool>> grid(W, std::vector<bool>(H));
    for (int i = 0; i < 30; ++i) {
      Rect r{coord(random), coord(random), coord(random), coord(random)};
      region.AddRect(r);
      for (int x = std::max(0, r.x0); x < std::min(W, r.x1); ++x) {
        for (int y = std::max(0, r.y0); y < std::min(H, r.y1); ++y) {
          grid[x][y] = true;
        }
      }
    }
    ExpectInvariants(region);
    for (int x = 0; x < W; ++x) {
      for (int y = 0; y < H; ++y) {
        ASSERT_EQ(Covered(region, x, y), bool(grid[x][y])) << "round " << round << " at " << x << "," << y;
      }
    }
    // dx runs over -2..2 and dy over -1..1, giving shifts in both directions, along one axis, and
    // none at all.
    const int dx = round % 5 - 2, dy = round % 3 - 1;
    region.Shift(dx, dy);
    ExpectInvariants(region);
    for (int x = -4; x < W + 4; ++x) {
      for (int y = -4; y < H + 4; ++y) {
        const bool inNew = x >= dx && x < W + dx && y >= dy && y < H + dy;
        const bool inOldX = x >= 0 && x < W, inOldY = y >= 0 && y < H;
        // The new strips span the old bounds' other range only.
        const bool expected = inNew && (inOldX && inOldY ? bool(grid[x][y]) : inOldX != inOldY);
        ASSERT_EQ(Covered(region, x, y), expected) << "round " << round << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
