/*
 * Checks the open-addressing hash table behind Set and IdentitySet. Small tables of 11 positions
 * and integer keys make the hash positions predictable, so the tests can look at single slots and
 * their states. Elements belong to the fixture, not to the set, except for the clones that a
 * copied set makes. Misuse is observed through ReportCapture, because the default handler would
 * end the program.
 */
#include "foundation/set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/object_int.h"
#include "report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The result is never below 11, even for 1. A request of 24 becomes 25, then skips 25 (by 5) and
// 27 (by 3) to reach 29; 204 skips 205 and 207 to reach 209. The result need not be prime: 121 is
// 11 times 11.
TEST(TableSize, MakesTheRequestOddAndFreeOfThreeFiveAndSeven) {
  const struct {
    uint32_t request, size;
  } cases[] = {{0, 11},    {1, 11},    {2, 11}, {3, 11}, {24, 29}, {101, 101},
               {120, 121}, {204, 209}, {4, 11}, {8, 11}, {12, 13}};
  for (const auto& c : cases) EXPECT_EQ(TableSize(c.request), c.size) << c.request;
}

// Owns the ObjectInts it puts in a set.
class SetTest : public ::testing::Test {
 protected:
  // The pointer stays valid when made_ grows, since only the unique_ptrs move. The objects outlive
  // a set local to the test.
  ObjectInt* Make(int32_t v) {
    made_.push_back(std::make_unique<ObjectInt>(v));
    return made_.back().get();
  }
  std::vector<std::unique_ptr<ObjectInt>> made_;
};

TEST_F(SetTest, DefaultSetGrowsFrom101To209PositionsOnThe68thElement) {
  Set set;
  EXPECT_EQ(set.TablePositions(), 101u);
  // The thresholds are two thirds of the positions, rounded down: 67 of 101 here and 139 of 209
  // below.
  EXPECT_EQ(set.Threshold(), 67u);
  for (int32_t i = 0; i < 67; ++i) set.Add(Make(i));
  EXPECT_EQ(set.TablePositions(), 101u);
  set.Add(Make(67));
  EXPECT_EQ(set.TablePositions(), 209u);
  EXPECT_EQ(set.Threshold(), 139u);
  EXPECT_EQ(set.GetItemsInContainer(), 68);
  for (int32_t i = 0; i < 68; ++i) EXPECT_EQ(static_cast<ObjectInt*>(set.Find(ObjectInt(i)))->Value(), i);
}

TEST_F(SetTest, AnEqualElementIsNotAddedAgain) {
  Set set;
  ObjectInt* first = Make(5);
  EXPECT_EQ(set.Add(first), first);
  EXPECT_EQ(set.Add(Make(5)), first);
  EXPECT_EQ(set.GetItemsInContainer(), 1);
  EXPECT_EQ(set.OccurrencesOf(ObjectInt(5)), 1);
  EXPECT_EQ(set.OccurrencesOf(ObjectInt(6)), 0);
}

TEST_F(SetTest, ProbesWithAStepFixedByTheFirstPosition) {
  Set set(11);
  // 3, 14 and 25 all hash to position 3; step 8 - 3 = 5 gives 3, 8, 2.
  set.Add(Make(3));
  set.Add(Make(14));
  set.Add(Make(25));
  EXPECT_EQ(set.SlotAt(3), set.Find(ObjectInt(3)));
  EXPECT_EQ(set.SlotAt(8), set.Find(ObjectInt(14)));
  EXPECT_EQ(set.SlotAt(2), set.Find(ObjectInt(25)));
}

TEST_F(SetTest, ADeletedPositionIsReusedByTheNextInsertionProbingOverIt) {
  Set set(11);
  set.Add(Make(3));
  set.Add(Make(14));
  EXPECT_EQ(static_cast<ObjectInt*>(set.Detach(ObjectInt(3)))->Value(), 3);
  EXPECT_EQ(set.StateAt(3), Set::Deleted);
  // 14 also starts at position 3. Had Detach marked that position Empty, the probe would stop
  // there and miss 14 at position 8.
  EXPECT_EQ(set.Find(ObjectInt(14)), set.SlotAt(8));
  // 25 probes 3, 8 and 2, but takes the deleted position 3 instead of going on to the empty 2.
  set.Add(Make(25));
  EXPECT_EQ(set.StateAt(3), Set::Occupied);
  EXPECT_EQ(static_cast<ObjectInt*>(set.SlotAt(3))->Value(), 25);
  EXPECT_EQ(set.Detach(ObjectInt(3)), NILOBJECT);
}

TEST_F(SetTest, LookupsEndInATableWithNoEmptyPosition) {
  Set set(11);
  // Add and remove different keys until every position is deleted or occupied.
  for (int32_t i = 0; i < 11; ++i) {
    set.Add(Make(i));
    set.Detach(ObjectInt(i));
  }
  for (uint32_t p = 0; p < set.TablePositions(); ++p) EXPECT_NE(set.StateAt(p), Set::Empty);
  // With no Empty position left, a probe that waited for one would never end, so the lookup needs
  // another stop.
  EXPECT_EQ(set.Find(ObjectInt(99)), NILOBJECT);
  ObjectInt* added = Make(99);
  EXPECT_EQ(set.Add(added), added);
  EXPECT_EQ(set.Find(ObjectInt(99)), added);
}

TEST_F(SetTest, IteratesOccupiedPositionsInTableOrder) {
  Set set(11);
  for (int32_t v : {9, 1, 5}) set.Add(Make(v));
  std::vector<int32_t> seen;
  std::unique_ptr<Iterator> it(set.InitIterator());
  while (it->HasMore()) seen.push_back(static_cast<ObjectInt*>(it->Next())->Value());
  // Each value sits at the position of its own number, so table order gives 1, 5, 9 and not the
  // order of insertion.
  EXPECT_THAT(seen, ElementsAre(1, 5, 9));
}

TEST_F(SetTest, NilObjectIsRefusedByASetButAcceptedByAnIdentitySet) {
  ReportCapture capture;
  Set set;
  EXPECT_EQ(set.Add(NILOBJECT), NILOBJECT);
  EXPECT_EQ(set.GetItemsInContainer(), 0);
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Precondition violated: target != ZERO, file HASHSETS")));
  IdentitySet identities;
  identities.Add(NILOBJECT);
  // Find answers NILOBJECT for a missing element too, so the count of 1 below is what proves it
  // was stored.
  EXPECT_EQ(identities.Find(*NILOBJECT), NILOBJECT);
  EXPECT_EQ(identities.GetItemsInContainer(), 1);
}

TEST_F(SetTest, IdentitySetTellsEqualObjectsApart) {
  IdentitySet set;
  ObjectInt* a = Make(1);
  ObjectInt* b = Make(1);
  set.Add(a);
  set.Add(b);
  EXPECT_EQ(set.GetItemsInContainer(), 2);
  EXPECT_EQ(set.Find(*b), b);
  // The temporary is equal to both elements but has its own address, so it matches neither.
  EXPECT_EQ(set.Find(ObjectInt(1)), NILOBJECT);
}

TEST_F(SetTest, CopyClonesElementsAndAssignmentIsReported) {
  ReportCapture capture;
  Set set;
  set.Add(Make(4));
  Set copy(set);
  EXPECT_EQ(copy.TablePositions(), set.TablePositions());
  ASSERT_NE(copy.Find(ObjectInt(4)), NILOBJECT);
  EXPECT_NE(copy.Find(ObjectInt(4)), set.Find(ObjectInt(4)));
  copy = set;
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Precondition violated: 0, file HASHSETS")));
  // The clones are not in made_, so the copy must delete them itself. This also relies on the
  // refused assignment leaving the copy's elements alone: taking those of set would delete them
  // here and again in the fixture.
  copy.FlushDestroy();
}

}  // namespace
