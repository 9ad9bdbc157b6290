#include <gtest/gtest.h>

#include "foundation/list.h"
#include "foundation/object.h"
#include "foundation/pairs.h"

namespace {

TEST(CloneObject, AnObjectReferencedTwiceIsCopiedOnce) {
  ObjectInt shared(3);
  Pair pair(&shared, &shared, 1);
  Object* copy = CloneObject(&pair);
  auto* copied = static_cast<Pair*>(copy);
  EXPECT_NE(copied->First(), &shared);
  EXPECT_EQ(copied->First(), copied->Value());
  EXPECT_TRUE(copied->First()->IsEqual(shared));
  delete copy;
  // The pair above must not delete what it does not own here.
  pair.SetOwnsObjects(0);
}

TEST(CloneObject, NilObjectStaysNilAndSharingSurvivesANestedCopy) {
  EXPECT_EQ(CloneObject(NILOBJECT), NILOBJECT);
  ObjectInt value(1);
  List list;
  list.Add(&value);
  list.Add(NILOBJECT);
  list.Add(&value);
  auto* copy = static_cast<List*>(CloneObject(&list));
  EXPECT_NE(copy->First(), &value);
  EXPECT_EQ(copy->First(), copy->Last());
  EXPECT_EQ(copy->ItemRef(1), NILOBJECT);
  // Two outermost copies in a row share nothing.
  Object* again = CloneObject(&value);
  EXPECT_NE(again, copy->First());
  delete again;
  copy->FlushDestroy();
  delete copy;
}

}  // namespace
