/*
 * Checks a walker that splits a straight line into integer moves. Start sets the line, Advance
 * returns one move and shortens what Offset reports, and StepBack undoes a unit move. Walk runs a
 * walker to its end and collects the points reached, so the first two tests can compare whole
 * paths, while the later ones drive the walker directly.
 */
#include "kernel/line_walker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "foundation/report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The running total of every Advance until nothing is left.
std::vector<Point> Walk(int32_t step, Point from, Point to) {
  LineWalker walker(step);
  walker.Start(from, to);
  std::vector<Point> totals;
  Point total = from;
  while (!(walker.Offset() == Point{})) {
    const Point moved = walker.Advance();
    total = {total.x + moved.x, total.y + moved.y};
    totals.push_back(total);
  }
  return totals;
}

TEST(LineWalker, WalksUnitMovesAlongTheLine) {
  EXPECT_THAT(Walk(1, {0, 0}, {5, 2}), ElementsAre(Point{1, 0}, Point{2, 1}, Point{3, 1}, Point{4, 2}, Point{5, 2}));
  EXPECT_THAT(Walk(1, {0, 0}, {-1, -3}), ElementsAre(Point{0, -1}, Point{-1, -2}, Point{-1, -3}));
  EXPECT_THAT(Walk(1, {2, 2}, {2, 4}), ElementsAre(Point{2, 3}, Point{2, 4}));
}

TEST(LineWalker, LargerStepsGroupTheUnitMovesAndStopAtTheEnd) {
  const std::vector<Point> units = Walk(1, {0, 0}, {5, 2});
  // Five unit moves taken two at a time group as 2, 2 and 1, so the walk stops at the second,
  // fourth and fifth unit points.
  EXPECT_THAT(Walk(2, {0, 0}, {5, 2}), ElementsAre(units[1], units[3], units[4]));
  EXPECT_THAT(Walk(10, {0, 0}, {5, 2}), ElementsAre(units[4]));
}

TEST(LineWalker, StepBackTakesBackTheLastUnitMove) {
  const Point ends[] = {{5, 2}, {-7, 3}, {2, -9}, {-4, -4}, {6, 0}};
  for (const Point end : ends) {
    LineWalker walker(1);
    walker.Start({0, 0}, end);
    for (int32_t done = 0; !(walker.Offset() == Point{}); ++done) {
      const Point before = walker.Offset();
      const int32_t remaining = walker.Remaining();
      const Point moved = walker.Advance();
      walker.StepBack();
      EXPECT_EQ(walker.Offset(), before) << end.x << "," << end.y << " after " << done;
      EXPECT_EQ(walker.Remaining(), remaining);
      EXPECT_EQ(walker.Advance(), moved);
    }
  }
}

TEST(LineWalker, RepeatedStepBacksReturnToTheStart) {
  LineWalker walker(1);
  walker.Start({3, 3}, {-4, 6});
  for (int i = 0; i < 4; ++i) walker.Advance();
  for (int i = 0; i < 6; ++i) walker.StepBack();
  // The two step backs beyond the four advances change nothing: the offset is the whole line
  // again, and 7 is the longer of its two extents.
  EXPECT_EQ(walker.Offset(), (Point{-7, 3}));
  EXPECT_EQ(walker.Remaining(), 7);
}

TEST(LineWalker, StepBelowOneIsReported) {
  ReportCapture capture;
  LineWalker walker(0);
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(HasSubstr("Check failed: step >= 1, file _LNWALKR")));
}

}  // namespace
