/*
 * Tests the registry that creates objects from class names, and the association of a name with its
 * creating function. The registry is a single instance shared by the whole process, so a name
 * registered by one test stays visible to the others until it is unregistered.
 */
#include "foundation/factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/obj_string.h"
#include "foundation/object_int.h"
#include "report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

Object* MakeOne() { return new ObjectInt(1); }
Object* MakeTwo() { return new ObjectInt(2); }

// Creates an object by name, reads its number and deletes it. The cast is unchecked, so the name
// must be registered with a function that makes an ObjectInt.
int32_t CreatedValue(const char* name) {
  Object* made = StreamableFactory::Instance().Create(name);
  int32_t value = static_cast<ObjectInt*>(made)->Value();
  delete made;
  return value;
}

TEST(StreamableFactory, KeepsTheFirstOfTwoRegistrations) {
  StreamableFactory& factory = StreamableFactory::Instance();
  factory.Register(MakeOne, "FactoryTwice");
  factory.Register(MakeTwo, "FactoryTwice");
  EXPECT_EQ(CreatedValue("FactoryTwice"), 1);
  // One call is enough after two registrations, since the second was not kept behind the first.
  factory.Unregister("FactoryTwice");
  EXPECT_FALSE(factory.IsRegistered("FactoryTwice"));
}

TEST(StreamableFactory, AnUnknownNameIsReportedAndGivesNilObject) {
  ReportCapture capture;
  EXPECT_EQ(StreamableFactory::Instance().Create("NoSuchClass"), NILOBJECT);
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Check failed: createobject != ZERO, file FACTORY")));
}

// Nothing here registers these names: they must already be present when the test starts.
TEST(StreamableFactory, TheFoundationRegistersItsStreamedClassesBeforeMain) {
  for (const char* name :
       {"List", "OrderedCollection", "MapStringToObj", "PairObjectToInt", "PairStringToObj", "ReferenceCount"}) {
    ASSERT_TRUE(StreamableFactory::Instance().IsRegistered(name)) << name;
    Object* made = StreamableFactory::Instance().Create(name);
    EXPECT_STREQ(made->NameOf(), name);
    delete made;
  }
  for (const char* name : {"Set", "ObjString", "ObjectInt", "Dictionary", "Pair"}) {
    EXPECT_FALSE(StreamableFactory::Instance().IsRegistered(name)) << name;
  }
}

TEST(FunctionAssociation, HashesLikeAStringAndComparesNames) {
  FunctionAssociation a("List", MakeOne);
  FunctionAssociation b("List", MakeTwo);
  FunctionAssociation c("Lisu", MakeOne);
  EXPECT_EQ(a.HashValue(), ObjString("List").HashValue());
  // Only the name counts, not the function: a and b make different objects and are still equal.
  EXPECT_TRUE(a.IsEqual(b));
  EXPECT_FALSE(a.IsEqual(c));
  ReportCapture capture;
  EXPECT_EQ(a.Clone(), NILOBJECT);
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Precondition violated: false, file FACTORY")));
}

}  // namespace
