/*
 * Builds small object graphs, mostly on the stack, and writes each into a string through an
 * ObjectStreamOutput. Several graphs hold the same object more than once or contain NILOBJECT, so
 * the samples cover back-references and nil as well as plain fields. Write does the stream
 * handling for all of them.
 */
#include "samples.h"

#include <sstream>

#include "foundation/dictionary.h"
#include "foundation/factory.h"
#include "foundation/list.h"
#include "foundation/object_stream.h"
#include "foundation/ordered_collection.h"
#include "foundation/pairs.h"
#include "foundation/reference_count.h"

// Every field kind, for the text form of values that no foundation class has.
class FieldKinds : public Object {
 public:
  FieldKinds() = default;
  explicit FieldKinds(StreamableInit) {}
  void PrintOn(std::ostream&) const override {}
  Object* Clone() const override { return new FieldKinds(*this); }
  // Reads in the order of WriteTo. The two must change together, since the last value has no name
  // to be found by.
  void ReadFrom(ObjectInput& in) override {
    in.Field(i, "i");
    in.Field(u, "u");
    in.Field(f, "f");
    in.Field(d, "d");
    in.Bytes(raw, sizeof raw, "raw");
    in.Read(&unnamed, sizeof unnamed);
  }
  void WriteTo(ObjectOutput& out) const override {
    out.Field(i, "i");
    out.Field(u, "u");
    out.Field(f, "f");
    out.Field(d, "d");
    out.Bytes(raw, sizeof raw, "raw");
    out.Write(&unnamed, sizeof unnamed);
  }

  // The values are ones a careless text form would lose: a negative number, the largest uint32_t,
  // a zero whose sign shows only in its bits, and a fraction with no exact binary form.
  int32_t i = -7;
  uint32_t u = 0xFFFFFFFFu;
  float f = -0.0f;
  double d = 1.0 / 3.0;
  uint8_t raw[5] = {0, 0x5B, 0x5D, 0xFF, 7};
  uint16_t unnamed = 0x1234;
};

REGISTER_STREAMABLE(FieldKinds);

namespace {

template <class Fn>
std::string Write(Fn fn) {
  std::ostringstream os(std::ios::binary);
  {
    // The inner block ends the output object before the string is taken, so whatever it does on
    // destruction is included.
    ObjectStreamOutput out(os);
    fn(out);
  }
  return os.str();
}

}  // namespace

std::string WorkedExample() {
  PairStringToObj pair(ObjString("abc"), NILOBJECT);
  List list;
  list.Add(&pair);
  // The same pair again, which the file holds as a reference to the first.
  list.Add(&pair);
  return Write([&](ObjectOutput& out) { out.WriteObject(&list); });
}

std::map<std::string, std::string> SampleFilesByClass() {
  std::map<std::string, std::string> files;
  files["List"] = WorkedExample();

  List inner;
  OrderedCollection ordered;
  ordered.Add(&inner);
  ordered.Add(NILOBJECT);
  ordered.Add(&inner);
  files["OrderedCollection"] = Write([&](ObjectOutput& out) {
    out.WriteObject(&ordered);
    // Written after the collection on the same stream, where inner has already appeared.
    out.WriteObject(&inner);
  });

  MapStringToObj map;
  map.Assign(ObjString("first"), &inner);
  map.Assign(ObjString("se\"cond\x01"), &ordered);
  files["MapStringToObj"] = Write([&](ObjectOutput& out) { out.WriteObject(&map); });
  map.Flush();

  PairObjectToInt toInt(&inner, -5);
  files["PairObjectToInt"] = Write([&](ObjectOutput& out) { out.WriteObject(&toInt); });

  PairStringToObj toObj(ObjString(""), &toInt);
  files["PairStringToObj"] = Write([&](ObjectOutput& out) { out.WriteObject(&toObj); });

  {
    auto* counted = new ReferenceCount(new List());
    files["ReferenceCount"] = Write([&](ObjectOutput& out) {
      out.WriteObject(counted);
      out.WriteObject(counted);
    });
    counted->Decrement();
    delete counted;
  }

  FieldKinds kinds;
  files["FieldKinds"] = Write([&](ObjectOutput& out) { out.WriteObject(&kinds); });
  return files;
}
