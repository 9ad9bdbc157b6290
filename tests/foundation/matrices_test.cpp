/*
 * Checks the two-dimensional table Matrices: cells are set through ItemRef, counted, and visited
 * by an iterator. Cells start as NILOBJECT and do not count until set. Bad coordinates and cloning
 * are observed through the reports that ReportCapture collects.
 */
#include "foundation/matrices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/object_int.h"
#include "report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The second index runs fastest: the cells set are (0,0), (0,1) and (2,0), so the visit gives c,
// b, a whatever the order of assignment. Flush empties the cells but keeps the 3 by 2 size.
TEST(Matrices, StartsNilCountsAndIteratesXMajor) {
  Matrices m(3, 2);
  EXPECT_EQ(m.GetItemsInContainer(), 0);
  ObjectInt a(1), b(2), c(3);
  m.ItemRef(2, 0) = &a;
  m.ItemRef(0, 1) = &b;
  m.ItemRef(0, 0) = &c;
  EXPECT_EQ(m.GetItemsInContainer(), 3);
  std::vector<Object*> seen;
  std::unique_ptr<Iterator> it(m.InitIterator());
  while (it->HasMore()) seen.push_back(it->Next());
  EXPECT_THAT(seen, ElementsAre(&c, &b, &a));
  m.Flush();
  EXPECT_EQ(m.GetItemsInContainer(), 0);
  EXPECT_EQ(m.Width(), 3u);
  EXPECT_EQ(m.Height(), 2u);
}

TEST(Matrices, ColumnsWithoutRowsHoldNothingToVisit) {
  ReportCapture capture;
  // Five columns of height 0 have no cell, so the iterator must be finished at once, without a
  // report.
  Matrices m(5, 0);
  std::unique_ptr<Iterator> it(m.InitIterator());
  EXPECT_FALSE(it->HasMore());
  EXPECT_EQ(it->Next(), NILOBJECT);
  EXPECT_EQ(m.GetItemsInContainer(), 0);
  EXPECT_THAT(ReportCapture::Reports(), ::testing::IsEmpty());
}

TEST(Matrices, OutsideTheTableAndCopiesAreReported) {
  ReportCapture capture;
  Matrices m(2, 2);
  // The valid indexes are 0 and 1 on both axes; each axis is exceeded once.
  EXPECT_EQ(m.At(2, 0), NILOBJECT);
  EXPECT_EQ(m.At(0, 2), NILOBJECT);
  // Clone reports but still gives an object of its own: deleting NILOBJECT would add a fourth
  // report.
  Object* copy = m.Clone();
  delete copy;
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Check failed: (x < _x) && (y < _y), file MATRICES"),
                                                    StartsWith("Check failed: (x < _x) && (y < _y), file MATRICES"),
                                                    StartsWith("Precondition violated: 0, file MATRICES")));
}

}  // namespace
