/*
 * Checks shared ownership by count. Copies of a RefCount hold one object, and the last holder to
 * go deletes it, which the static counter in Tracked shows. ReferenceCount is counted by hand and
 * reports misuse, which ReportCapture collects.
 */
#include "foundation/reference_count.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/obj_string.h"
#include "report_capture.h"
#include "tracked.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(RefCount, HoldersShareOneObjectAndTheLastOneDeletesIt) {
  Tracked::Destroyed() = 0;
  {
    RefCount<Tracked> first(new Tracked(4));
    EXPECT_EQ(first.Count(), 1u);
    {
      RefCount<Tracked> second(first);
      EXPECT_EQ(first.Count(), 2u);
      EXPECT_EQ(second.Get(), first.Get());
      RefCount<Tracked> third;
      third = second;
      EXPECT_EQ(first.Count(), 3u);
      // Self-assignment must neither gain nor lose a count, so the three holders still make 3.
      const RefCount<Tracked>& itself = third;
      third = itself;
      EXPECT_EQ(first.Count(), 3u);
    }
    EXPECT_EQ(first.Count(), 1u);
    EXPECT_EQ(Tracked::Destroyed(), 0);
    EXPECT_EQ(first->Value(), 4);
  }
  EXPECT_EQ(Tracked::Destroyed(), 1);
}

TEST(ReferenceCount, DestroyedWhileCountedOrClonedIsReported) {
  ReportCapture capture;
  auto* shared = new ReferenceCount(new ObjString("x"));
  EXPECT_EQ(shared->HashValue(), ObjString("x").HashValue());
  EXPECT_EQ(shared->Clone(), NILOBJECT);
  // A new ReferenceCount already has a count, so deleting it without Decrement adds the second
  // report, after the one from Clone.
  delete shared;
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Precondition violated: false, file REFCOUNT"),
                          StartsWith("Precondition violated: _refcount == 0, file REFCOUNT")));
}

}  // namespace
