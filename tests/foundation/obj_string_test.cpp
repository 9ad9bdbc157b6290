/*
 * Checks ObjString from construction through hashing, comparing, copying and editing to
 * concatenation. Two quantities run through the cases: the length, and the capacity, which counts
 * the terminator and moves in steps of 8 as text grows or shrinks. Tables of cases cover the edges
 * of those steps.
 */
#include "foundation/obj_string.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The capacity is the next multiple of 8 above the length, leaving room for the terminator: 7
// characters fit in 8 bytes, while 8 characters need 9 and so get 16. A null pointer gives the
// same result as an empty text.
TEST(ObjString, CapacityFollowsTheEightByteGrain) {
  struct Case {
    const char* text;
    uint32_t length;
    uint32_t capacity;
  };
  const Case cases[] = {
      {nullptr, 0, 8},
      {"", 0, 8},
      {"1234567", 7, 8},
      {"12345678", 8, 16},
      {"123456789012345", 15, 16},
      {"1234567890123456", 16, 24},
  };
  for (const Case& c : cases) {
    ObjString s(c.text);
    EXPECT_EQ(s.Length(), c.length) << (c.text ? c.text : "null");
    EXPECT_EQ(s.Capacity(), c.capacity) << (c.text ? c.text : "null");
    EXPECT_EQ(s.Text()[s.Length()], '\0');
  }
  EXPECT_EQ(ObjString().Capacity(), 8u);
}

TEST(ObjString, HashXorsSignedBytesAndRotatesLeft) {
  // 'A' is 65, and one rotation to the left gives 130.
  EXPECT_EQ(ObjString("A").HashValue(), 130u);
  // 0x80 widens to FFFFFF80 before the rotation.
  EXPECT_EQ(ObjString("\x80").HashValue(), 0xFFFFFF01u);
  // 130 xor 66 is 192, and shifted by one it is 384. The top bit is clear, so a plain shift equals
  // the rotation.
  EXPECT_EQ(ObjString("AB").HashValue(), ((130u ^ 66u) << 1));
  EXPECT_EQ(ObjString().HashValue(), 0u);
}

TEST(ObjString, CompareAnswersTheFirstUnsignedByteDifference) {
  EXPECT_EQ(ObjString("abc").Compare(ObjString("abc")), 0);
  EXPECT_EQ(ObjString("abd").Compare(ObjString("abc")), 1);
  // The shorter text ends at index 2, so its terminator is compared with 'c': 0 - 99.
  EXPECT_EQ(ObjString("ab").Compare(ObjString("abc")), -'c');
  EXPECT_EQ(ObjString("\xff").Compare(ObjString("a")), 0xff - 'a');
  EXPECT_TRUE(ObjString("same").IsEqual(ObjString("same")));
}

TEST(ObjString, CopiesKeepLengthAndCapacityAndOwnTheirText) {
  ObjString original("123456789");
  ObjString copy(original);
  EXPECT_EQ(copy.Capacity(), 16u);
  EXPECT_STREQ(copy.Text(), "123456789");
  EXPECT_NE(copy.Text(), original.Text());
  ObjString assigned;
  assigned = original;
  // Going through a reference makes this a self-assignment, which must not lose the text.
  const ObjString& itself = assigned;
  assigned = itself;
  EXPECT_STREQ(assigned.Text(), "123456789");
  EXPECT_EQ(assigned.Capacity(), original.Capacity());
}

TEST(ObjString, DeleteAtCutsOrClosesTheGapAndShrinks) {
  struct Case {
    const char* text;
    uint32_t position, count;
    const char* result;
    uint32_t capacity;
  };
  // A count beyond the end is cut off there, and a position equal to the length removes nothing.
  const Case cases[] = {
      {"abcdef", 2, 2, "abef", 8},
      {"abcdef", 4, 10, "abcd", 8},
      {"abcdef", 6, 1, "abcdef", 8},
      {"abcdefghijklmnopq", 1, 15, "aq", 8},              // 24 - 2 > 8: shrinks to 8
      {"abcdefghijklmnop", 0, 1, "bcdefghijklmnop", 16},  // 24 - 15 > 8: shrinks to 16
  };
  for (const Case& c : cases) {
    ObjString s(c.text);
    s.DeleteAt(c.position, c.count);
    EXPECT_STREQ(s.Text(), c.result) << c.text;
    EXPECT_EQ(s.Length(), std::string(c.result).size());
    EXPECT_EQ(s.Capacity(), c.capacity) << c.text;
  }
}

TEST(ObjString, InsertAtGrowsByEightWhenFull) {
  ObjString s("1234567");
  // Seven characters and the terminator fill the 8 bytes, so one more character forces growth to
  // 16.
  s.InsertAt(7, 'x');
  EXPECT_STREQ(s.Text(), "1234567x");
  EXPECT_EQ(s.Capacity(), 16u);
  s.InsertAt(0, '>');
  EXPECT_STREQ(s.Text(), ">1234567x");
  // Position 100 lies past the length of 9, so the text stays as it is.
  s.InsertAt(100, '!');
  EXPECT_STREQ(s.Text(), ">1234567x");
  EXPECT_EQ(s.CharAt(0), '>');
  EXPECT_EQ(s.CharAt(9), '\0');
}

TEST(ObjString, ConcatenationRecomputesCapacityAndChecksTheTotal) {
  ObjString joined = ObjString("1234567") + ObjString("89");
  EXPECT_STREQ(joined.Text(), "123456789");
  EXPECT_EQ(joined.Capacity(), 16u);

  ReportCapture capture;
  // One text of 40000 passes, but the joined 80000 exceeds USHRT_MAX, which is 65535.
  std::string big(40000, 'a');
  ObjString large(big.c_str());
  ObjString sum = large + large;
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Check failed: totalsize <= USHRT_MAX, file OBJSTRNG, line ")));
}

}  // namespace
