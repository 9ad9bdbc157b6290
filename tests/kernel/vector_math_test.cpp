#include "kernel/vector_math.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Vector, ArithmeticLengthAndUnit) {
  Vector v(3, 4);
  v += Vector(Point{1, -1});
  EXPECT_DOUBLE_EQ(v.x, 4);
  EXPECT_DOUBLE_EQ(v.y, 3);
  v -= Vector(1, 1);
  EXPECT_DOUBLE_EQ(v.Dot(Vector(2, 1)), 8);
  EXPECT_DOUBLE_EQ(Vector(6, 8).Length(), 10);
  EXPECT_DOUBLE_EQ(Vector(6, 8).Unit().x, 0.6);
  EXPECT_DOUBLE_EQ(Vector().Unit().Length(), 0);
}

TEST(Vector, SetAngleKeepsTheLength) {
  Vector v(0, 2);
  v.SetAngle(std::numbers::pi);
  EXPECT_NEAR(v.x, -2, 1e-12);
  EXPECT_NEAR(v.y, 0, 1e-12);
  EXPECT_NEAR(Vector(-1, -1).Angle(), -3 * std::numbers::pi / 4, 1e-12);
}

TEST(Vector, AngleOfZeroIsReported) {
  ReportCapture capture;
  Vector().Angle();
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(HasSubstr("Check failed: (y != 0) || (x != 0), file VECTOR")));
}

TEST(Vector, ProjectKeepsTheComponentAlongTheSegment) {
  Vector v(3, 5);
  v.Project({0, 0, 4, 0});
  EXPECT_DOUBLE_EQ(v.x, 3);
  EXPECT_DOUBLE_EQ(v.y, 0);
  Vector w(2, 0);
  w.Project({10, 10, 12, 12});
  EXPECT_DOUBLE_EQ(w.x, 1);
  EXPECT_DOUBLE_EQ(w.y, 1);
}

TEST(Vector, ReflectReversesTheComponentAcrossTheSegment) {
  struct Case {
    Segment edge;
    Vector in, out;
  };
  const Case cases[] = {
      {{10, 0, 10, 20}, {5, -2}, {-5, -2}},  // vertical wall
      {{0, 0, 30, 0}, {1, -7}, {1, 7}},      // floor
      {{0, 0, 10, 10}, {0, -3}, {-3, 0}},    // 45-degree slope
      {{20, 20, 0, 0}, {0, -3}, {-3, 0}},    // the same slope drawn backwards
  };
  for (const Case& c : cases) {
    Vector v = c.in;
    v.Reflect(c.edge);
    EXPECT_NEAR(v.x, c.out.x, 1e-12);
    EXPECT_NEAR(v.y, c.out.y, 1e-12);
  }
}

TEST(Vector, DegenerateSegmentLeavesTheVelocity) {
  for (int reflect = 0; reflect < 2; ++reflect) {
    Vector v(3, -4);
    if (reflect) {
      v.Reflect({5, 5, 5, 5});
    } else {
      v.Project({5, 5, 5, 5});
    }
    EXPECT_DOUBLE_EQ(v.x, 3);
    EXPECT_DOUBLE_EQ(v.y, -4);
  }
}

TEST(SegmentsIntersect, Cases) {
  struct Case {
    Segment a, b;
    int32_t answer;
    Point at;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {0, 10, 10, 0}, 1, {5, 5}}, {{0, 0, 10, 0}, {3, -5, 3, 5}, 1, {3, 0}},
      {{0, 0, 10, 0}, {10, 0, 10, 5}, 1, {10, 0}},  // touching at an end point
      {{0, 0, 10, 0}, {11, -5, 11, 5}, 0, {}},      // bounding boxes apart
      {{0, 0, 10, 10}, {0, 1, 3, 10}, 0, {}},       // boxes overlap, lines miss
      {{0, 0, 10, 0}, {0, 2, 10, 2}, 0, {}},        // parallel
      {{0, 0, 10, 0}, {5, 0, 15, 0}, -1, {}},       // collinear and overlapping
      {{0, 0, 7, 3}, {0, 3, 7, 0}, 1, {4, 2}},      // 3.5, 1.5 rounded to nearest
      {{7, 3, 0, 0}, {0, 3, 7, 0}, 1, {3, 1}},      // the same crossing, rounded from the other end
  };
  for (const Case& c : cases) {
    Point at{-99, -99};
    EXPECT_EQ(SegmentsIntersect(c.a, c.b, at), c.answer);
    EXPECT_EQ(at, (c.answer == 1 ? c.at : Point{-99, -99}));
  }
}

TEST(SegmentMeetsRect, ClosedSegmentAgainstClosedRectangle) {
  const Rect r{10, 10, 20, 20};
  struct Case {
    Segment s;
    bool meets;
  };
  const Case cases[] = {
      {{0, 0, 30, 30}, true},    // through the diagonal
      {{20, 0, 20, 30}, true},   // along the excluded x1 edge: still closed
      {{0, 20, 30, 20}, true},   // along the y1 edge
      {{21, 0, 21, 30}, false},  // one column to the right
      {{0, 15, 5, 15}, false},   // ends before the rectangle
      {{15, 15, 16, 16}, true},  // wholly inside
      {{0, 25, 25, 0}, true},    // crosses a corner region
      {{0, 41, 41, 0}, false},   // misses the top-right corner by one
      {{0, 40, 40, 0}, true},    // touches the top-right corner only
      {{25, 5, 5, 25}, true},    // passes through (20, 10) backwards
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentMeetsRect(c.s, r), c.meets) << c.s.x1 << "," << c.s.y1;
}

}  // namespace
