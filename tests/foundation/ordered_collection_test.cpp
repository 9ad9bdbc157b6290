/*
 * Checks OrderedCollection, an array of object pointers that grows in steps, and the Stack built
 * on one. Tests using the fixture fill numbers_ with heap objects, which its destructor deletes;
 * the others use stack objects and leave them alone. Values reads a container back through its
 * iterator, and ReportCapture collects the reports of misuse.
 */
#include "foundation/ordered_collection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/object_int.h"
#include "report_capture.h"
#include "tracked.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The caller owns the iterator that InitIterator creates, hence the unique_ptr. Elements must be
// ObjectInt, since the cast does not check. NILOBJECT must not be among them.
std::vector<int32_t> Values(const Container& c) {
  std::vector<int32_t> values;
  std::unique_ptr<Iterator> it(c.InitIterator());
  while (it->HasMore()) values.push_back(static_cast<ObjectInt*>(it->Next())->Value());
  return values;
}

class OrderedCollectionTest : public ::testing::Test {
 protected:
  // Deletes whatever a test leaves in numbers_. Elements must therefore come from new, and one
  // taken out again has to be deleted by the test.
  ~OrderedCollectionTest() override { numbers_.FlushDestroy(); }
  OrderedCollection numbers_;
};

TEST_F(OrderedCollectionTest, AddAfterInsertsWithinMinusOneToCount) {
  numbers_.Add(new ObjectInt(1));
  numbers_.Add(new ObjectInt(3));
  // From 1, 3 this makes 1, 2, 3; the head insertion gives 0, 1, 2, 3, and index -1 then puts the
  // -1 in front of everything.
  numbers_.AddAfter(0, new ObjectInt(2));
  numbers_.AddAtHead(new ObjectInt(0));
  numbers_.AddAfter(-1, new ObjectInt(-1));
  EXPECT_THAT(Values(numbers_), ElementsAre(-1, 0, 1, 2, 3));
  // On the stack, since a refused object is not taken over by the collection.
  ObjectInt refused(9);
  EXPECT_EQ(numbers_.AddAfter(5, &refused), NILOBJECT);
  EXPECT_EQ(numbers_.AddAfter(-2, &refused), NILOBJECT);
  EXPECT_EQ(numbers_.GetItemsInContainer(), 5);
}

TEST_F(OrderedCollectionTest, GrowsBy101AndFlushShrinksBackTo101) {
  EXPECT_EQ(numbers_.Capacity(), 101);
  for (int i = 0; i < 101; ++i) numbers_.Add(new ObjectInt(i));
  EXPECT_EQ(numbers_.Capacity(), 101);
  // The first 101 elements fill the storage exactly; this one no longer fits and adds another 101
  // places. Checking element 57 afterwards shows that the old elements were carried over.
  numbers_.Add(new ObjectInt(101));
  EXPECT_EQ(numbers_.Capacity(), 202);
  EXPECT_EQ(static_cast<ObjectInt*>(numbers_.Last())->Value(), 101);
  EXPECT_EQ(static_cast<ObjectInt*>(numbers_.At(57))->Value(), 57);
  numbers_.FlushDestroy();
  EXPECT_EQ(numbers_.Capacity(), 101);
  EXPECT_EQ(numbers_.GetItemsInContainer(), 0);
}

TEST_F(OrderedCollectionTest, LookupsRemovalAndLastThat) {
  for (int v : {4, 7, 4, 9}) numbers_.Add(new ObjectInt(v));
  EXPECT_EQ(numbers_.IndexOf(ObjectInt(4)), 0);
  EXPECT_EQ(numbers_.OccurrencesOf(ObjectInt(4)), 2);
  EXPECT_EQ(numbers_.IndexOf(ObjectInt(5)), -1);
  EXPECT_EQ(numbers_.Detach(ObjectInt(5)), NILOBJECT);
  auto isFour = [](const Object& o, void*) { return static_cast<const ObjectInt&>(o).Value() == 4 ? 1 : 0; };
  // The 4 occurs at indexes 0 and 2. LastThat must give the later one, FirstThat the earlier one.
  EXPECT_EQ(numbers_.LastThat(isFour, nullptr), numbers_.At(2));
  EXPECT_EQ(numbers_.FirstThat(isFour, nullptr), numbers_.At(0));
  // The temporary 7 only serves for comparison. The stored object comes back, is no longer in
  // numbers_, and is deleted below.
  Object* seven = numbers_.Detach(ObjectInt(7));
  EXPECT_EQ(static_cast<ObjectInt*>(seven)->Value(), 7);
  delete seven;
  EXPECT_THAT(Values(numbers_), ElementsAre(4, 4, 9));
  delete numbers_.RemoveAt(0);
  EXPECT_THAT(Values(numbers_), ElementsAre(4, 9));
}

TEST_F(OrderedCollectionTest, OutOfRangeAccessIsReported) {
  ReportCapture capture;
  numbers_.Add(new ObjectInt(1));
  EXPECT_EQ(numbers_.At(1), NILOBJECT);
  EXPECT_EQ(numbers_.At(-1), NILOBJECT);
  // One Next uses up the single element, so the iterator then stands past the end: HasMore is 0
  // and Current gives NILOBJECT.
  OrderedIterator it(numbers_);
  it.Next();
  EXPECT_EQ(it.HasMore(), 0);
  EXPECT_EQ(it.Current(), NILOBJECT);
  it.Next();
  const char* bound = "Precondition violated: (index >= 0) && (index < GetItemsInContainer()), file ORDCOLCT";
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith(bound), StartsWith(bound), StartsWith(bound)));
}

TEST_F(OrderedCollectionTest, FlushDestroyDeletesASharedElementOnceAndNeverNil) {
  Tracked::Destroyed() = 0;
  auto* shared = new Tracked(1);
  // The first and the last place hold the same object. Two Tracked objects exist in all, so
  // exactly two deletions are expected; a third would be a double delete.
  numbers_.Add(shared);
  numbers_.Add(NILOBJECT);
  numbers_.Add(new Tracked(2));
  numbers_.Add(shared);
  numbers_.FlushDestroy();
  EXPECT_EQ(Tracked::Destroyed(), 2);
  EXPECT_EQ(numbers_.GetItemsInContainer(), 0);
}

TEST_F(OrderedCollectionTest, EqualityTreatsNilObjectAsItsOwnValue) {
  OrderedCollection other;
  ObjectInt one(1);
  // Equal to the stored 1 but a different object, so the comparison has to go by value.
  ObjectInt anotherOne(1);
  numbers_.Add(new ObjectInt(1));
  numbers_.Add(NILOBJECT);
  other.Add(&anotherOne);
  other.Add(NILOBJECT);
  EXPECT_TRUE(numbers_.IsEqual(other));
  // ItemRef gives access to the slot itself, so this replaces the NILOBJECT at index 1. An
  // ObjectInt against NILOBJECT makes the collections unequal.
  other.ItemRef(1) = &one;
  EXPECT_FALSE(numbers_.IsEqual(other));
}

TEST(OrderedCollection, CopyingIsReportedAndGivesAnEmptyCollection) {
  ReportCapture capture;
  OrderedCollection original;
  ObjectInt one(1);
  original.Add(&one);
  Object* copy = original.Clone();
  Stack stack;
  // Cloning a Stack also copies the collection inside it, hence a second report from the same
  // file.
  Object* stackCopy = stack.Clone();
  EXPECT_EQ(static_cast<OrderedCollection*>(copy)->GetItemsInContainer(), 0);
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Precondition violated: 0, file ORDCOLCT"),
                                                    StartsWith("Precondition violated: 0, file ORDCOLCT")));
  // Both clones are real objects despite the reports and belong to the caller. The elements are
  // not copied, so one still belongs to this function.
  delete copy;
  delete stackCopy;
}

TEST(Stack, ForwardsToItsCollectionWithTheBottomAtIndexZero) {
  Stack stack;
  ObjectInt bottom(1);
  ObjectInt top(2);
  stack.items.Add(&bottom);
  stack.items.Add(&top);
  EXPECT_EQ(stack.GetItemsInContainer(), 2);
  // A Stack can be passed as a Container, and its iterator runs from the bottom to the top.
  EXPECT_THAT(Values(stack), ElementsAre(1, 2));
  // Empties the stack without deleting the elements, which live in this function.
  stack.Flush();
  EXPECT_EQ(stack.GetItemsInContainer(), 0);
}

}  // namespace
