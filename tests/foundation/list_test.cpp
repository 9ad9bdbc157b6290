/*
 * Checks List, and the Queue that exposes a List as items, by adding objects and then comparing
 * order, ends, counts and identity. Expected results are mostly addresses, because the container
 * hands back the very pointers it was given. Walk turns a list into integers where the order of
 * the elements matters. Lists filled with stack objects are simply dropped, and FlushDestroy is
 * called only where the elements live on the heap.
 */
#include "foundation/list.h"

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

// The lambda captures nothing and gets the vector through arg. NILOBJECT is recognised by address
// before the cast and recorded as -999; other elements must be ObjectInt, since static_cast does
// not check.
std::vector<int32_t> Walk(List& list) {
  std::vector<int32_t> values;
  list.ForEach(
      [](Object& o, void* arg) {
        static_cast<std::vector<int32_t>*>(arg)->push_back(&o == NILOBJECT ? -999 : static_cast<ObjectInt&>(o).Value());
      },
      &values);
  return values;
}

TEST(List, InsertsAtHeadTailAndAfterExistingNodesOnly) {
  ObjectInt v[5] = {ObjectInt(0), ObjectInt(1), ObjectInt(2), ObjectInt(3), ObjectInt(4)};
  List list(&v[1]);
  list.Add(&v[3]);
  list.AddAtHead(&v[0]);
  // The list is 0, 1, 3 here, so index 1 puts the 2 between 1 and 3.
  list.AddAfter(1, &v[2]);
  list.AddAtTail(&v[4]);
  EXPECT_THAT(Walk(list), ElementsAre(0, 1, 2, 3, 4));
  // Five nodes have the indexes 0 to 4. Here -1 does not mean "before the head", as it does for
  // OrderedCollection.
  EXPECT_EQ(list.AddAfter(-1, &v[0]), NILOBJECT);
  EXPECT_EQ(list.AddAfter(5, &v[0]), NILOBJECT);
  EXPECT_EQ(list.First(), &v[0]);
  EXPECT_EQ(list.Last(), &v[4]);
  EXPECT_EQ(list.ItemRef(2), &v[2]);
  EXPECT_EQ(list.GetItemsInContainer(), 5);
}

TEST(List, RemoveFirstAndDetachKeepTheTailRight) {
  ObjectInt a(1), b(2), c(3);
  List list;
  EXPECT_EQ(list.RemoveFirst(), NILOBJECT);
  EXPECT_EQ(list.First(), NILOBJECT);
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  ObjectInt absent(9);
  EXPECT_EQ(list.Detach(absent), NILOBJECT);
  // Detach goes by value, so a temporary 3 finds c and the stored object comes back.
  EXPECT_EQ(list.Detach(ObjectInt(3)), &c);
  EXPECT_EQ(list.Last(), &b);
  list.Add(&c);
  EXPECT_THAT(Walk(list), ElementsAre(1, 2, 3));
  EXPECT_EQ(list.RemoveFirst(), &a);
  EXPECT_EQ(list.RemoveFirst(), &b);
  EXPECT_EQ(list.RemoveFirst(), &c);
  EXPECT_EQ(list.Last(), NILOBJECT);
  // Shows that emptying also cleared the tail: a stale one would leave the new node out of reach
  // from the head.
  list.Add(&a);
  EXPECT_THAT(Walk(list), ElementsAre(1));
}

TEST(List, DetachSameTakesTheVeryObjectNotAnEqualOne) {
  ObjectInt first(7), second(7);
  List list;
  list.Add(&first);
  list.Add(&second);
  // An equal temporary has another address, so nothing matches.
  EXPECT_EQ(list.DetachSame(ObjectInt(7)), NILOBJECT);
  EXPECT_EQ(list.DetachSame(second), &second);
  EXPECT_EQ(list.Last(), &first);
  EXPECT_EQ(list.GetItemsInContainer(), 1);
}

TEST(List, IterationStopsAtANilObjectItemButForEachDoesNot) {
  ObjectInt a(1), b(2);
  List list;
  list.Add(&a);
  list.Add(NILOBJECT);
  list.Add(&b);
  std::unique_ptr<Iterator> it(list.InitIterator());
  EXPECT_EQ(it->Next(), &a);
  // The iterator takes the NILOBJECT in second place for the end and does not reach b.
  EXPECT_EQ(it->HasMore(), 0);
  it->Restart();
  EXPECT_EQ(it->Current(), &a);
  EXPECT_THAT(Walk(list), ElementsAre(1, -999, 2));
}

TEST(List, FlushDestroyReachesItemsAfterANilObject) {
  Tracked::Destroyed() = 0;
  List list;
  auto* shared = new Tracked(1);
  list.Add(shared);
  list.Add(NILOBJECT);
  list.Add(new Tracked(2));
  list.Add(shared);
  list.FlushDestroy();
  EXPECT_EQ(Tracked::Destroyed(), 2);
  EXPECT_EQ(list.GetItemsInContainer(), 0);
}

TEST(List, CopiesDeeplyButAssignmentIsReported) {
  ReportCapture capture;
  ObjectInt a(1);
  List list;
  list.Add(&a);
  List copy(list);
  EXPECT_NE(copy.First(), &a);
  EXPECT_TRUE(copy.First()->IsEqual(a));
  List other;
  // The first report; the second comes from the Queue assignment and the third from ItemRef on the
  // empty list. Both copy constructions stay silent.
  other = list;
  EXPECT_EQ(other.GetItemsInContainer(), 0);
  Queue queue;
  Queue queueCopy(queue);
  queueCopy = queue;
  EXPECT_EQ(other.ItemRef(0), NILOBJECT);
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Precondition violated: 0, file LISTIMPL"),
                          StartsWith("Precondition violated: 0, file LISTIMPL"),
                          StartsWith("Precondition violated: target != NULL, file LISTIMPL")));
  // The deep copy holds a clone on the heap, which has to be deleted here; a itself lives on the
  // stack.
  copy.FlushDestroy();
}

TEST(Queue, TakesFromTheFrontInInsertionOrder) {
  ObjectInt a(1), b(2);
  Queue queue;
  queue.items.Add(&a);
  queue.items.Add(&b);
  EXPECT_EQ(queue.GetItemsInContainer(), 2);
  EXPECT_EQ(queue.items.RemoveFirst(), &a);
  EXPECT_EQ(queue.items.RemoveFirst(), &b);
  EXPECT_EQ(queue.items.RemoveFirst(), NILOBJECT);
}

}  // namespace
