/*
 * Checks that binary object data dumped to text and built again gives the same bytes. Dump and
 * Build wrap the two directions over string streams, so a test can chain them and compare whole
 * strings. The cases go from one worked example through a sample of each registered class to a
 * stage, whose root is a fake class registered in the shared factory just for that test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "samples.h"
#include "stagetool/build.h"
#include "stagetool/dump.h"

namespace {

using ::testing::HasSubstr;

std::string Dump(const std::string& binary) {
  std::istringstream in(binary);
  std::ostringstream text;
  DumpObjects(in, text);
  return text.str();
}

std::string Build(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  std::string error;
  EXPECT_TRUE(BuildObjects(in, out, error)) << error;
  return out.str();
}

TEST(StagetoolRoundTrip, TheWorkedExampleReadsAsTextAndBuildsBackExactly) {
  const std::string text = Dump(WorkedExample());
  EXPECT_EQ(text,
            "object List @1 {\n"
            "  count: int32 2\n"
            "  element: object PairStringToObj @2 {\n"
            "    owns: int32 0\n"
            "    key: member ObjString {\n"
            "      length: int32 3\n"
            "      text: chars \"abc\"\n"
            "    }\n"
            "    value: ref @0\n"
            "  }\n"
            "  element: ref @2\n"
            "}\n");
  EXPECT_EQ(Build(text), WorkedExample());
}

TEST(StagetoolRoundTrip, EveryRegisteredClassGoesToTextAndBackByteForByte) {
  const auto samples = SampleFilesByClass();
  std::unique_ptr<Iterator> it(StreamableFactory::Instance().InitIterator());
  int classes = 0;
  while (it->HasMore()) {
    const char* name = static_cast<FunctionAssociation*>(it->Next())->Name();
    ++classes;
    auto sample = samples.find(name);
    ASSERT_NE(sample, samples.end()) << "no sample file for the registered class " << name;
    const std::string text = Dump(sample->second);
    EXPECT_THAT(text, HasSubstr(std::string("object ") + name + " @")) << text;
    EXPECT_EQ(Build(text), sample->second) << name << ":\n" << text;
  }
  // The loop proves that each registered class has a sample; equal counts then show that no sample
  // is left over for a class that is not registered.
  EXPECT_EQ(classes, static_cast<int>(samples.size()));
}

TEST(StagetoolRoundTrip, ValuesOfEveryFieldKindAreSpelledByTypeAndName) {
  const std::string text = Dump(SampleFilesByClass().at("FieldKinds"));
  // The raw bytes include 5b and 5d, the codes of the brackets around outermost objects, to show
  // they pass as plain data. The last entry is a value without a name.
  for (const char* line : {"i: int32 -7", "u: uint32 4294967295", "f: float32 -0", "d: float64 0.33333333333333331",
                           "raw: bytes 005b5dff07", "  bytes 3412"}) {
    EXPECT_THAT(text, HasSubstr(line));
  }
}

// Stands in for the stage root: plain fields, then a depth-0 reference.
class FakeStageRoot : public Object {
 public:
  void PrintOn(std::ostream&) const override {}
  Object* Clone() const override { return nullptr; }
  void ReadFrom(ObjectInput& in) override {
    int32_t width = 0;
    in.Field(width, "width");
    in.ReadObject("music");
    in.ReadObject("again");
  }
};

TEST(StagetoolRoundTrip, AStageShowsTheRootsFieldsAtTheTopAndBuildsBack) {
  StreamableFactory::Instance().Register([]() -> Object* { return new FakeStageRoot; }, kStageRootClass);
  const std::string worked = WorkedExample();
  // The first four bytes are 320 in little-endian order and the bracketed reference points to
  // object 1. The word tail lies beyond what the root reads, so it comes out as bytes 7461696c.
  const std::string stage = std::string("\x40\x01\0\0", 4) + worked + std::string("[\0\x01\0\0\0]", 7) + "tail";
  std::istringstream in(stage);
  std::ostringstream text;
  EXPECT_TRUE(DumpStage(in, text));
  // Left registered, the class would let DumpStage go ahead in the test below that needs it
  // absent.
  StreamableFactory::Instance().Unregister(kStageRootClass);
  EXPECT_THAT(text.str(), HasSubstr("# stage root LookingGlass\nwidth: int32 320\nmusic: object List @1 {\n"));
  EXPECT_THAT(text.str(), HasSubstr("}\nagain: ref @1\nbytes 7461696c\n"));
  EXPECT_EQ(Build(text.str()), stage);
}

TEST(StagetoolRoundTrip, AStageNeedsTheStageRootClass) {
  std::istringstream in(WorkedExample());
  std::ostringstream text;
  EXPECT_FALSE(DumpStage(in, text));
  EXPECT_EQ(text.str(), "");
}

}  // namespace
