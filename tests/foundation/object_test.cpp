/*
 * Checks the base of the class tree: the NILOBJECT sentinel, class names, and the comparing,
 * hashing, printing and cloning that Sortable and its derived classes offer. Misuse, such as
 * deleting NILOBJECT or comparing different classes, is expected to file a report and return, so
 * each such test installs a ReportCapture first.
 */
#include "foundation/object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/obj_string.h"
#include "foundation/object_int.h"
#include "report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(NilObject, PrintsItsClassNameAndCannotBeCloned) {
  ReportCapture capture;
  std::ostringstream os;
  NILOBJECT->PrintOn(os);
  EXPECT_EQ(os.str(), "Error\n");
  EXPECT_EQ(NILOBJECT->Clone(), NILOBJECT);
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Postcondition violated: 0, file OBJECTRT, line ")));
}

TEST(NilObject, DeletingItIsReportedAndLeavesItUsable) {
  ReportCapture capture;
  Object* nil = NILOBJECT;
  // NILOBJECT is one object shared throughout the program, so a stray delete must leave it intact;
  // printing it afterwards shows that it still works.
  delete nil;
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Check failed: 0, file OBJECTRT, line ")));
  std::ostringstream os;
  NILOBJECT->PrintOn(os);
  EXPECT_EQ(os.str(), "Error\n");
}

TEST(Object, NameOfIsTheMostDerivedClassName) {
  ObjString text("x");
  const Object& asObject = text;
  EXPECT_STREQ(asObject.NameOf(), "ObjString");
  EXPECT_STREQ(ObjectInt(3).NameOf(), "ObjectInt");
  // This compares pointers, not text: objects of one class share one name string. Compare depends
  // on it, as its precondition tests NameOf with ==.
  EXPECT_EQ(text.NameOf(), ObjString("y").NameOf());
}

// Overrides neither Compare nor IsEqual, so the tests reach the versions in Sortable.
class Plain : public Sortable {
 public:
  void PrintOn(std::ostream&) const override {}
  Object* Clone() const override { return new Plain; }
};

TEST(Sortable, CompareIsTheAddressDistanceInFourByteUnits) {
  // An array fixes the distances: elements 0 and 2 are two sizes apart, so with a size of 8 bytes,
  // for example, Compare gives 16 / 4 = 4, and -4 the other way round.
  Plain pair[4];
  EXPECT_EQ(pair[2].Compare(pair[0]), static_cast<int32_t>(2 * sizeof(Plain) / 4));
  EXPECT_EQ(pair[0].Compare(pair[2]), -static_cast<int32_t>(2 * sizeof(Plain) / 4));
  EXPECT_TRUE(pair[1].IsEqual(pair[1]));
  EXPECT_FALSE(pair[1].IsEqual(pair[3]));
  EXPECT_TRUE(pair[1].IsSortable());
  EXPECT_FALSE(NILOBJECT->IsSortable());
}

TEST(Sortable, OtherClassesAreUnequalSilentlyButCompareReports) {
  ReportCapture capture;
  ObjString text("5");
  ObjectInt five(5);
  // IsEqual simply answers no for another class, while Compare has no meaningful order to give and
  // reports, even though both hold a 5.
  EXPECT_FALSE(text.IsEqual(five));
  EXPECT_FALSE(five.IsEqual(text));
  EXPECT_TRUE(ReportCapture::Reports().empty());
  text.Compare(five);
  five.Compare(text);
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Precondition violated: test->NameOf() == NameOf(), file OBJSTRNG"),
                          StartsWith("Precondition violated: test->NameOf() == NameOf(), file OBJCTINT")));
}

TEST(ObjectInt, ComparesHashesPrintsAndClonesByValue) {
  ObjectInt seven(7);
  ObjectInt three(3);
  EXPECT_EQ(seven.Compare(three), 4);
  EXPECT_EQ(three.Compare(seven), -4);
  // The hash is the value itself as an unsigned number, so -1 has all 32 bits set.
  EXPECT_EQ(ObjectInt(-1).HashValue(), 0xFFFFFFFFu);
  std::ostringstream os;
  os << ObjectInt(-42);
  EXPECT_EQ(os.str(), "-42");
  Object* copy = seven.Clone();
  EXPECT_TRUE(copy->IsEqual(seven));
  EXPECT_NE(copy, &seven);
  delete copy;
}

}  // namespace
