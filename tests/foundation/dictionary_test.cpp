/*
 * Exercises the maps, their iterator and the pairs that hold keys and values. The map tests
 * contrast lookup by text with lookup by object identity, then separate removing entries from
 * deleting their values. Values on the stack are only pointed to, while Tracked objects count
 * their destructions in a shared counter that a test must reset before using it.
 */
#include "foundation/dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "report_capture.h"
#include "tracked.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(MapStringToObj, FindsAValueUnderAnyStringWithTheSameText) {
  MapStringToObj map;
  ObjectInt one(1), two(2);
  map.Assign(ObjString("ball"), &one);
  EXPECT_EQ(map.Lookup(ObjString("ball")), &one);
  EXPECT_EQ(map.Lookup(ObjString("Ball")), NILOBJECT);
  map.Assign(ObjString("ball"), &two);
  // Assigning under an equal key replaces the value, so the count stays at 1.
  EXPECT_EQ(map.Lookup(ObjString("ball")), &two);
  EXPECT_EQ(map.GetItemsInContainer(), 1);
}

TEST(IdentityMap, FindsAValueOnlyUnderTheVeryKeyObject) {
  IdentityMap map;
  ObjectInt key(7), equalKey(7), value(1);
  map.ValueRef(key) = &value;
  EXPECT_EQ(map.Lookup(key), &value);
  EXPECT_EQ(map.Lookup(equalKey), NILOBJECT);
  // ValueRef adds an entry for a key it does not find, with NILOBJECT as its value, hence two
  // items; Lookup on the line before added none.
  EXPECT_EQ(map.ValueRef(equalKey), NILOBJECT);
  EXPECT_EQ(map.GetItemsInContainer(), 2);
}

TEST(Dictionary, FlushKeepsUnownedValuesAndFlushDestroyDeletesThem) {
  Tracked::Destroyed() = 0;
  auto* kept = new Tracked(1);
  {
    MapStringToObj map;
    map.Assign(ObjString("kept"), kept);
    map.Flush();
    EXPECT_EQ(Tracked::Destroyed(), 0);
    // Flush left the object alive, so it can be stored again; FlushDestroy then deletes it
    // together with the second one, which makes 2.
    map.Assign(ObjString("a"), kept);
    map.Assign(ObjString("b"), new Tracked(2));
    map.FlushDestroy();
    EXPECT_EQ(Tracked::Destroyed(), 2);
    EXPECT_EQ(map.GetItemsInContainer(), 0);
  }
}

TEST(MapIterator, AnswersValuesAndKeysAndChecksItsPosition) {
  ReportCapture capture;
  MapStringToObj map;
  ObjectInt value(3);
  map.Assign(ObjString("k"), &value);
  MapIterator it(map);
  EXPECT_STREQ(static_cast<const ObjString&>(it.CurrentKey()).Text(), "k");
  EXPECT_EQ(it.Next(), &value);
  EXPECT_EQ(it.HasMore(), 0);
  EXPECT_TRUE(ReportCapture::Reports().empty());
  EXPECT_EQ(it.Current(), NILOBJECT);
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Check failed: get != NILOBJECT, file DICTNARY")));
}

TEST(Pairs, KeysHashAndEqualityAndPrinting) {
  ObjectInt v(5);
  PairStringToObj a(ObjString("A"), &v);
  PairStringToObj b(ObjString("A"), NILOBJECT);
  EXPECT_EQ(a.HashValue(), 130u);
  // Equality looks at the key alone: the values differ here.
  EXPECT_TRUE(a.IsEqual(b));
  PairObjectToInt c(&v, 9);
  EXPECT_FALSE(a.IsEqual(c));
  std::ostringstream os;
  a.PrintOn(os);
  EXPECT_EQ(os.str(), "{A, 5}");
}

TEST(Pairs, AnOwningPairDeletesAndDeepCopiesItsObjects) {
  Tracked::Destroyed() = 0;
  {
    Pair owning(new Tracked(1), new Tracked(2), 1);
    Pair copy(owning);
    EXPECT_NE(copy.First(), owning.First());
    Pair pointing(owning.First(), owning.Value(), 0);
    Pair pointingCopy(pointing);
    EXPECT_EQ(pointingCopy.First(), owning.First());
  }
  // The owning pair deletes its two objects and its deep copy deletes two clones, 4 in all; the
  // pairs made with 0 share pointers and delete nothing.
  EXPECT_EQ(Tracked::Destroyed(), 4);
}

}  // namespace
