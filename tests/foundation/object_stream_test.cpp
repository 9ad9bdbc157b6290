/*
 * Checks the binary object format in both directions: objects are written to bytes and compared
 * with bytes put together by hand, and bytes are read back into objects. Objects are numbered as
 * they appear, so a repeated object becomes a back reference and sharing survives a round trip.
 * Further cases cover the state bits at the end of data, members and counted references, and
 * malformed input that the reader must report and refuse. They also hold the rules of ownership:
 * an owned object has one owner, is not among its own owners, and is not shared by count.
 */
#include "foundation/object_stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/factory.h"
#include "foundation/list.h"
#include "foundation/matrices.h"
#include "foundation/ordered_collection.h"
#include "foundation/pairs.h"
#include "foundation/reference_count.h"
#include "report_capture.h"
#include "stream_bytes.h"

// A streamable class of the tests (at global scope: its name is its stream name): one int32, and a count of deletions.
class Probe : public Object {
 public:
  explicit Probe(int32_t value) : value(value) {}
  // Used for an object that is about to be read: value stays -1 until ReadFrom fills it.
  explicit Probe(StreamableInit) {}
  ~Probe() override { ++Deleted(); }
  void PrintOn(std::ostream&) const override {}
  Object* Clone() const override { return new Probe(value); }
  void ReadFrom(ObjectInput& in) override { in.Field(value, "value"); }
  void WriteTo(ObjectOutput& out) const override { out.Field(value, "value"); }
  // The counter lives across tests, so a test that relies on it sets it to 0 first.
  static int& Deleted() {
    static int deleted = 0;
    return deleted;
  }
  int32_t value = -1;
};

// Lets ReadObject create a Probe from the name it finds in the bytes; an unregistered name ends in
// the FACTORY report tested below.
REGISTER_STREAMABLE(Probe);

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The owner of what a test reads.
void Dispose(Object* object) {
  // ReadObject gives NILOBJECT where it has nothing to return, and deleting that is reported.
  if (object == NILOBJECT) return;
  // The elements go first, while the container can still reach them. FlushDestroy also copes with
  // an element held twice, as in the worked example.
  if (auto* container = dynamic_cast<Container*>(object)) container->FlushDestroy();
  delete object;
}

// The writing and the reading test share these bytes, so both directions are held to one format.
ByteString WorkedExample() {
  const uint8_t bytes[] = {0x5B, 0x4C, 0x69, 0x73, 0x74, 0x00, 0x02, 0x00, 0x00, 0x00, 0x50, 0x61,
                           0x69, 0x72, 0x53, 0x74, 0x72, 0x69, 0x6E, 0x67, 0x54, 0x6F, 0x4F, 0x62,
                           0x6A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x61, 0x62,
                           0x63, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x5D};
  return ByteString(std::begin(bytes), std::end(bytes));
}

TEST(ObjectStream, WritesTheListOfOnePairTwiceByteForByte) {
  PairStringToObj pair(ObjString("abc"), NILOBJECT);
  List list;
  list.Add(&pair);
  // The same pair is added again, so the writer has to emit a back reference instead of a second
  // copy.
  list.Add(&pair);
  EXPECT_THAT(WriteBytes([&](ObjectOutput& out) { out.WriteObject(&list); }), ElementsAreArray(WorkedExample()));
}

TEST(ObjectStream, ReadsTheWorkedExampleIntoOnePairReferencedTwice) {
  std::istringstream is(AsString(WorkedExample()));
  ObjectStreamInput in(is);
  Object* object = in.ReadObject();
  auto* list = dynamic_cast<List*>(object);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemsInContainer(), 2);
  // One address at both ends proves that the back reference was resolved to the first pair and not
  // to an equal one.
  EXPECT_EQ(list->First(), list->Last());
  auto* pair = dynamic_cast<PairStringToObj*>(list->First());
  ASSERT_NE(pair, nullptr);
  EXPECT_STREQ(pair->KeyString().Text(), "abc");
  EXPECT_EQ(pair->KeyString().Capacity(), 8u);
  EXPECT_EQ(pair->Value(), NILOBJECT);
  EXPECT_EQ(pair->OwnsObjects(), 0);
  // This fits the numbers 0 for NILOBJECT, 1 for the list and 2 for the pair; the repeated pair
  // takes no new number.
  EXPECT_EQ(in.ObjectsRead(), 3);
  Dispose(object);
}

// NILOBJECT is written as a back reference to index 0: an empty name, then four bytes of index,
// between the brackets.
TEST(ObjectStream, NilObjectAtDepthZeroIsSevenBytes) {
  const ByteString expected = {0x5B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5D};
  EXPECT_EQ(WriteBytes([](ObjectOutput& out) { out.WriteObject(NILOBJECT); }), expected);
  std::istringstream is(AsString(expected));
  ObjectStreamInput in(is);
  EXPECT_EQ(in.ReadObject(), NILOBJECT);

  // A null pointer is reported but written like NILOBJECT, so the output remains readable.
  ReportCapture capture;
  EXPECT_EQ(WriteBytes([](ObjectOutput& out) { out.WriteObject(nullptr); }), expected);
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Precondition violated: object != NULL, file OBJECTIO")));
}

// The numbering goes on from one WriteObject call to the next: the list is 1 and the probe inside
// it 2, so the second call writes only an empty name and the index 2. Brackets enclose each
// outermost object, while the nested Probe has none.
TEST(ObjectStream, TwoDepthZeroCallsShareBackReferences) {
  Probe probe(42);
  List list;
  list.Add(&probe);
  const ByteString bytes = WriteBytes([&](ObjectOutput& out) {
    out.WriteObject(&list);
    out.WriteObject(&probe);
  });
  ByteString expected = {'['};
  AppendName(expected, "List");
  AppendInt(expected, 1);
  AppendName(expected, "Probe");
  AppendInt(expected, 42);
  Append(expected, "][");
  expected.push_back(0);
  AppendInt(expected, 2);
  Append(expected, "]");
  EXPECT_EQ(bytes, expected);

  std::istringstream is(AsString(bytes));
  ObjectStreamInput in(is);
  Object* first = in.ReadObject();
  Object* second = in.ReadObject();
  ASSERT_NE(dynamic_cast<List*>(first), nullptr);
  EXPECT_EQ(static_cast<List*>(first)->First(), second);
  EXPECT_EQ(static_cast<Probe*>(second)->value, 42);
  // The list holds the probe as well, so disposing of the list deletes both; deleting second too
  // would free it twice.
  Dispose(first);
}

// Two int32 values take all eight bytes. The second read succeeds, yet already finds that nothing
// follows and sets EndOfData; only the third read, which gets no bytes, adds OperationFailed. A
// caller therefore cannot take EndOfData alone as a sign of a failed field.
TEST(ObjectStream, EndOfDataExactlyAfterTheLastFieldSetsOnlyBitOne) {
  ByteString bytes;
  AppendInt(bytes, 7);
  AppendInt(bytes, 8);
  std::istringstream is(AsString(bytes));
  ObjectStreamInput in(is);
  int32_t a = 0, b = 0, c = 99;
  in.Field(a, "a");
  EXPECT_EQ(in.State(), 0u);
  in.Field(b, "b");
  EXPECT_EQ(in.State(), ObjectIO::EndOfData);
  EXPECT_EQ(b, 8);
  in.Field(c, "c");
  EXPECT_EQ(in.State(), ObjectIO::EndOfData | ObjectIO::OperationFailed);
  EXPECT_EQ(in.Get(), -1);
}

// Only two of the four bytes are there, so the field fails. Broken stays false: running out of
// data in a plain field sets state bits but does not count as refused input.
TEST(ObjectStream, ATruncatedFieldSetsBitsOneAndTwo) {
  std::istringstream is(std::string("\x01\x02", 2));
  ObjectStreamInput in(is);
  int32_t value = 0;
  in.Field(value, "value");
  EXPECT_EQ(in.State(), ObjectIO::EndOfData | ObjectIO::OperationFailed);
  EXPECT_FALSE(in.Broken());
}

// Takes nothing: every byte overflows.
class FullBuffer : public std::streambuf {
 protected:
  // With no buffer set, each byte put goes through overflow, and returning eof tells the ostream
  // that the byte was not taken.
  int overflow(int) override { return traits_type::eof(); }
};

TEST(ObjectStream, AStreamThatTakesNothingMarksTheWriterBadAndWritesStop) {
  FullBuffer full;
  std::ostream os(&full);
  ObjectStreamOutput out(os);
  out.Field(int32_t{1}, "one");
  EXPECT_EQ(out.State(), ObjectIO::StreamBad);
  // Clearing the state does not mend the stream below, so the very next byte sets StreamBad again.
  out.ClearState();
  out.Put('x');
  EXPECT_EQ(out.State(), ObjectIO::StreamBad);
  EXPECT_TRUE(out.Broken());
}

// Member writes the table without a class name or brackets of its own: width, height, then the
// cells as outermost objects, each in brackets. The order is (0,0), (0,1), (1,0), (1,1), hence 0,
// 1, 10, 11.
TEST(ObjectStream, MatricesStreamColumnsWithTheRowIndexFastest) {
  Probe cells[4] = {Probe(0), Probe(1), Probe(10), Probe(11)};  // value = 10x + y
  Matrices m(2, 2);
  m.ItemRef(0, 0) = &cells[0];
  m.ItemRef(0, 1) = &cells[1];
  m.ItemRef(1, 0) = &cells[2];
  m.ItemRef(1, 1) = &cells[3];
  const ByteString bytes = WriteBytes([&](ObjectOutput& out) { out.Member(m, "m"); });
  ByteString expected;
  AppendInt(expected, 2);
  AppendInt(expected, 2);
  for (int32_t value : {0, 1, 10, 11}) {
    expected.push_back('[');
    AppendName(expected, "Probe");
    AppendInt(expected, value);
    expected.push_back(']');
  }
  EXPECT_EQ(bytes, expected);

  std::istringstream is(AsString(bytes));
  ObjectStreamInput in(is);
  // Reading needs a Matrices without a table; one built with a size is refused, as the last test
  // shows.
  Matrices read(streamableInit);
  in.Member(read, "m");
  ASSERT_EQ(read.Width(), 2u);
  // Looking at (1,0) and (0,1) would reveal swapped axes, which the square size alone would hide.
  EXPECT_EQ(static_cast<Probe*>(read.At(1, 0))->value, 10);
  EXPECT_EQ(static_cast<Probe*>(read.At(0, 1))->value, 1);
  // The cells read were created on the heap and are deleted here; those written live in the array
  // on the stack.
  read.FlushDestroy();
}

// The holders first share one Probe, and leaving their scope deletes it once. Reading the bytes
// then builds a second Probe: the first ReadFrom creates the count object and the other finds it
// by back reference, so the count is 2 and the deletions go from 1 to 2, not 3.
TEST(ObjectStream, AReferenceCountReadByTwoHoldersIsCountedTwiceAndDeletedOnce) {
  Probe::Deleted() = 0;
  ByteString bytes;
  {
    RefCount<Probe> holder(new Probe(5));
    RefCount<Probe> other(holder);
    bytes = WriteBytes([&](ObjectOutput& out) {
      holder.WriteTo(out, "picture");
      other.WriteTo(out, "picture");
    });
  }
  EXPECT_EQ(Probe::Deleted(), 1);
  std::istringstream is(AsString(bytes));
  ObjectStreamInput in(is);
  {
    RefCount<Probe> first;
    RefCount<Probe> second;
    first.ReadFrom(in, "picture");
    second.ReadFrom(in, "picture");
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first.Count(), 2u);
    EXPECT_EQ(first->value, 5);
  }
  EXPECT_EQ(Probe::Deleted(), 2);
}

std::string Repeated(const std::string& part, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += part;
  return all;
}

// Each case is a short malformed stream and the start of the first report it must cause. Later
// reports are not compared. What ReadObject returns goes through Dispose, so a partly built result
// must still be fit to delete.
TEST(ObjectStream, BrokenInputIsReportedWithoutHarm) {
  struct Case {
    const char* what;
    ByteString bytes;
    const char* firstReport;
  };
  // Joins the parts into one byte string. A string literal converted to std::string stops at its
  // first zero byte, so zero bytes have to be passed separately, as nul or through i32.
  auto bytes = [](std::initializer_list<std::string> parts) {
    ByteString b;
    for (const std::string& p : parts) Append(b, p);
    return b;
  };
  const std::string nul(1, '\0');
  auto i32 = [](int32_t value) {
    ByteString b;
    AppendInt(b, value);
    return AsString(b);
  };
  // Object numbers start at 1 with the outermost object and follow the order of appearance. In the
  // case of two owners of one object, the outer list is 1, the first ReferenceCount 2, the inner
  // list 3 and the second ReferenceCount 4, whose back reference to 3 is the fault. Integers have
  // their low byte first, so three zero bytes and 0x40 make a count of 1073741824, far more than
  // the data can hold.
  const Case cases[] = {
      {"empty", {}, "Check failed: magic == LEFT_BRACKET, file OBJECTIO"},
      {"no bracket", bytes({"List", nul}), "Check failed: magic == LEFT_BRACKET, file OBJECTIO"},
      {"unknown class", bytes({"[Nope", nul, "]"}), "Check failed: createobject != ZERO, file FACTORY"},
      {"index past the end", bytes({"[", nul, "\x05", nul, nul, nul, "]"}),
       "Precondition violated: (index >= 0) && (index < GetItemsInContainer()), file ORDCOLCT"},
      {"negative index", bytes({"[", nul, "\xff\xff\xff\xff]"}),
       "Precondition violated: (index >= 0) && (index < GetItemsInContainer()), file ORDCOLCT"},
      {"name without end", bytes({"[", std::string(300, 'A')}),
       "Check failed: nameLength + 1 < kNameSize, file OBJECTIO"},
      {"count beyond the data", bytes({"[List", nul, nul, nul, nul, "\x40]"}),
       "Check failed: in.Holds(count, 1), file CONTAINR"},
      {"negative count", bytes({"[OrderedCollection", nul, "\xff\xff\xff\xff]"}),
       "Check failed: in.Holds(count, 1), file CONTAINR"},
      {"string longer than the data", bytes({"[PairStringToObj", nul, nul, nul, nul, nul, "\xff\xff\xff\x7f"}),
       "Check failed: in.Holds(length, 1), file OBJSTRNG"},
      {"truncated inside the fields", bytes({"[List", nul, "\x01", nul, nul, nul, "[Pro"}),
       "Check failed: magic == RIGHT_BRACKET, file OBJECTIO"},
      {"missing closing bracket", bytes({"[List", nul, nul, nul, nul, nul, "["}),
       "Check failed: magic == RIGHT_BRACKET, file OBJECTIO"},
      // A ReferenceCount owns its object: here itself (object 1).
      {"an owner owning itself", bytes({"[ReferenceCount", nul, nul, "\x01", nul, nul, nul, "]"}),
       "Check failed: an owned object is not one of its owners, file OBJECTIO"},
      // Two of them owning one list (object 3), which both would delete.
      {"two owners of one object", bytes({"[List", nul,    "\x02", nul, nul, nul, "ReferenceCount", nul,
                                          "List",  nul,    nul,    nul, nul, nul, "ReferenceCount", nul,
                                          nul,     "\x03", nul,    nul, nul, "]"}),
       "Check failed: an owned object has no other owner, file OBJECTIO"},
      // A map takes only its pairs: not NILOBJECT.
      {"a map holding no pair", bytes({"[MapStringToObj", nul, "\x01", nul, nul, nul, nul, nul, nul, nul, nul, "]"}),
       "Check failed: element of a class the collection takes, file CONTAINR"},
      // A map owns its pairs, which deletes them: not the list around it (object 1).
      {"a map holding its own holder", bytes({"[List", nul, i32(1), "MapStringToObj", nul, i32(1), nul, i32(1), "]"}),
       "Check failed: an owned object is not one of its owners, file OBJECTIO"},
      // Nor a pair (object 3) that another map holds already.
      {"one pair in two maps",
       bytes({"[List", nul, i32(2), "MapStringToObj", nul, i32(1), "PairStringToObj", nul, i32(0), i32(1), "a", nul,
              i32(0), "MapStringToObj", nul, i32(1), nul, i32(3), "]"}),
       "Check failed: an owned object has no other owner, file OBJECTIO"},
      // Two owning pairs holding one probe (object 3), which both would delete.
      {"one object owned by two pairs",
       bytes({"[List", nul, i32(2), "PairObjectToInt", nul, i32(1), "Probe", nul, i32(7), i32(0), "PairObjectToInt",
              nul, i32(1), nul, i32(3), i32(0), "]"}),
       "Check failed: an owned object has no other owner, file OBJECTIO"},
      {"nesting deeper than any stage", bytes({"[", Repeated("ReferenceCount" + nul, 300)}),
       "Check failed: depth_ < kMaxDepth, file OBJECTIO"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the reports of one case out of the next.
    ReportCapture capture;
    std::istringstream is(AsString(c.bytes));
    ObjectStreamInput in(is);
    Dispose(in.ReadObject());
    // This has to be an ASSERT: front on an empty vector in the next line would be undefined.
    ASSERT_THAT(ReportCapture::Reports(), Not(IsEmpty())) << c.what;
    EXPECT_THAT(ReportCapture::Reports().front(), StartsWith(c.firstReport)) << c.what;
  }
}

// Where the failure handler returns, a reader that reported reads nothing
// more: a later back reference would reach what it refused.
TEST(ObjectStream, AfterAReportNothingMoreIsRead) {
  ReportCapture capture;
  ByteString bytes = {'['};
  AppendName(bytes, "ReferenceCount");  // object 1, owning itself: refused
  bytes.push_back(0);
  AppendInt(bytes, 1);
  Append(bytes, "][");
  // The second object is a back reference to the refused object 1, the third a well-formed Probe.
  // Neither may be read, although the Probe alone would be valid.
  bytes.push_back(0);
  AppendInt(bytes, 1);
  Append(bytes, "][");
  AppendName(bytes, "Probe");
  AppendInt(bytes, 3);
  bytes.push_back(']');
  std::istringstream is(AsString(bytes));
  ObjectStreamInput in(is);
  Dispose(in.ReadObject());
  ASSERT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Check failed: an owned object is not one of its owners")));
  EXPECT_EQ(in.ReadObject(), NILOBJECT);
  EXPECT_EQ(in.ReadObject(), NILOBJECT);
  EXPECT_TRUE(in.Broken());
  // The two later calls return NILOBJECT without a report of their own, so the first remains the
  // only one.
  EXPECT_EQ(ReportCapture::Reports().size(), 1u);
}

// What holders share by count (a ReferenceCount here) no owner may take,
// and the other way round: the owner and the last holder would both delete it.
TEST(ObjectStream, AnObjectIsEitherOwnedOrSharedNeverBoth) {
  // An owning pair; its key the ReferenceCount of a probe, or a back reference to one.
  auto owningPair = [](bool ofNewShare) {
    ByteString b = {'['};
    AppendName(b, "PairObjectToInt");
    AppendInt(b, 1);
    if (ofNewShare) {
      AppendName(b, "ReferenceCount");
      AppendName(b, "Probe");
      AppendInt(b, 5);
    } else {
      b.push_back(0);
      AppendInt(b, 1);
    }
    AppendInt(b, 0);
    b.push_back(']');
    return AsString(b);
  };
  // A share: of a new probe, or a back reference to the pair's (object 2).
  auto share = [](bool ofNewProbe) {
    ByteString b = {'['};
    if (ofNewProbe) {
      AppendName(b, "ReferenceCount");
      AppendName(b, "Probe");
      AppendInt(b, 5);
    } else {
      b.push_back(0);
      AppendInt(b, 2);
    }
    b.push_back(']');
    return AsString(b);
  };
  for (const bool shareFirst : {false, true}) {
    SCOPED_TRACE(shareFirst ? "shared, then owned" : "owned, then shared");
    ReportCapture capture;
    // Both parts lie in one stream read by one reader, so the numbering runs across them. The
    // reads below must follow the same order as the bytes.
    std::istringstream is(shareFirst ? share(true) + owningPair(false) : owningPair(true) + share(false));
    ObjectStreamInput in(is);
    RefCount<Probe> holder;
    std::unique_ptr<Object> pair;
    if (!shareFirst) pair.reset(in.ReadObject());
    holder.ReadFrom(in, "picture");
    if (shareFirst) pair.reset(in.ReadObject());
    // The first taker wins: a share already held stays set when the pair is refused, while a share
    // of an object the pair owns leaves the holder empty.
    EXPECT_EQ(holder.IsSet(), shareFirst);
    EXPECT_THAT(ReportCapture::Reports(),
                ElementsAre(StartsWith(shareFirst ? "Check failed: an owned object has no other owner, file OBJECTIO"
                                                  : "Check failed: a shared object has no owner, file OBJECTIO")));
  }
}

TEST(ObjectStream, AnEmptyOrderedCollectionReadHasNoStorageAndGoesSilently) {
  ReportCapture capture;
  ByteString bytes = {'['};
  AppendName(bytes, "OrderedCollection");
  AppendInt(bytes, 0);
  bytes.push_back(']');
  std::istringstream is(AsString(bytes));
  ObjectStreamInput in(is);
  Object* object = in.ReadObject();
  ASSERT_NE(dynamic_cast<OrderedCollection*>(object), nullptr);
  // A default-constructed collection starts with a capacity of 101. One read with a count of 0 has
  // no storage, and its destruction must cope with that.
  EXPECT_EQ(static_cast<OrderedCollection*>(object)->Capacity(), 0);
  delete object;
  EXPECT_THAT(ReportCapture::Reports(), IsEmpty());
}

// The reading loops run over each side, even one whose other side is 0.
TEST(ObjectStream, MatricesLargerThanTheDataAreRefusedBeforeAllocation) {
  // 65536 times 65536 is 2 to the 32nd, which a 32-bit product would turn into 0, and a side of 0
  // makes the product 0 as well. The sides therefore have to be checked themselves. The data ends
  // right after the two numbers, so no cells could follow.
  const int32_t sides[][2] = {{65536, 65536}, {INT32_MAX, 0}, {0, INT32_MAX}, {-1, 0}};
  for (const auto& side : sides) {
    ReportCapture capture;
    ByteString bytes;
    AppendInt(bytes, side[0]);
    AppendInt(bytes, side[1]);
    std::istringstream is(AsString(bytes));
    ObjectStreamInput in(is);
    Matrices m(streamableInit);
    in.Member(m, "m");
    // A refused size is not stored, so the table stays empty.
    EXPECT_EQ(m.Width(), 0u) << side[0] << " x " << side[1];
    EXPECT_TRUE(in.Broken());
    EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Check failed: in.Holds(width, 1)")));
  }
}

// Only owners are held to one owner: a plain reference may name its holder.
TEST(ObjectStream, APlainReferenceMayNameTheObjectHoldingIt) {
  ReportCapture capture;
  ByteString bytes = {'['};
  AppendName(bytes, "List");
  AppendInt(bytes, 1);
  bytes.push_back(0);
  AppendInt(bytes, 1);
  bytes.push_back(']');
  std::istringstream is(AsString(bytes));
  ObjectStreamInput in(is);
  // Only the list itself is deleted here. Dispose would flush it first and so delete the list as
  // its own element, then delete it again.
  std::unique_ptr<Object> list(in.ReadObject());
  EXPECT_EQ(static_cast<List&>(*list).First(), list.get());
  EXPECT_THAT(ReportCapture::Reports(), IsEmpty());
}

TEST(ObjectStream, ReadingAMatricesTwiceOrWritingOneWithoutTableIsReported) {
  ReportCapture capture;
  Matrices empty(streamableInit);
  WriteBytes([&](ObjectOutput& out) { out.Member(empty, "m"); });
  Matrices full(1, 1);
  // Eight zero bytes are a width and a height of 0. The size is harmless; the report comes from
  // full already having a table.
  std::istringstream is(std::string(8, '\0'));
  ObjectStreamInput in(is);
  in.Member(full, "m");
  EXPECT_THAT(ReportCapture::Reports(), ElementsAre(StartsWith("Check failed: _matrix != NULL, file MATRICES"),
                                                    StartsWith("Check failed: _matrix == NULL, file MATRICES")));
}

}  // namespace
