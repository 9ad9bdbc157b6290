// Each streamed class reads back exactly what it wrote: read a file, write
// what was read, and the bytes are the same.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/dictionary.h"
#include "foundation/list.h"
#include "foundation/ordered_collection.h"
#include "foundation/pairs.h"
#include "foundation/reference_count.h"
#include "stream_bytes.h"

namespace {

using Objects = std::vector<Object*>;

// One class or sharing pattern to round-trip. The two functions differ in ownership: write may use
// objects on its stack, while whatever is read back lives on the heap and dispose must free it.
struct Case {
  const char* name;
  std::function<ByteString()> write;
  // Deletes what was read, as its owner would.
  std::function<void(const Objects&)> dispose;
};

// Puts all objects on one stream, so an object that occurs twice can be read back as one shared
// object.
ByteString WriteAll(const Objects& objects) {
  return WriteBytes([&](ObjectOutput& out) {
    for (Object* o : objects) out.WriteObject(o);
  });
}

TEST(StreamRoundTrip, WhatIsReadWritesTheSameBytes) {
  const Case cases[] = {
      {"List of one pair twice",
       [] {
         PairStringToObj pair(ObjString("abc"), NILOBJECT);
         List list;
         list.Add(&pair);
         list.Add(&pair);
         return WriteAll({&list});
       },
       [](const Objects& read) {
         static_cast<List*>(read[0])->FlushDestroy();
         delete read[0];
       }},
      {"OrderedCollection with NILOBJECT, then one of its elements",
       [] {
         List inner;
         OrderedCollection ordered;
         ordered.Add(&inner);
         ordered.Add(NILOBJECT);
         ordered.Add(&inner);
         // The second object is already an element of the first, so read[1] points into read[0]
         // and dispose must not delete it separately.
         return WriteAll({&ordered, &inner});
       },
       [](const Objects& read) {
         static_cast<OrderedCollection*>(read[0])->FlushDestroy();
         delete read[0];
       }},
      {"MapStringToObj",
       [] {
         List value;
         // Sized as reading sizes it (for its 2 pairs), so the table order is the same.
         MapStringToObj map(2);
         map.Assign(ObjString("first"), &value);
         map.Assign(ObjString("second"), NILOBJECT);
         ByteString bytes = WriteAll({&map});
         // The bytes are taken first, since this empties the map. Flush is used and not
         // FlushDestroy because value is on the stack.
         map.Flush();
         return bytes;
       },
       [](const Objects& read) {
         static_cast<MapStringToObj*>(read[0])->FlushDestroy();
         delete read[0];
       }},
      {"PairObjectToInt",
       [] {
         List key;
         PairObjectToInt pair(&key, -5);
         return WriteAll({&pair});
       },
       [](const Objects& read) {
         // Makes the pair delete the key that was read with it. The writing side leaves this off,
         // as its key is on the stack.
         static_cast<PairObjectToInt*>(read[0])->SetOwnsObjects(1);
         delete read[0];
       }},
      {"ReferenceCount written twice",
       [] {
         auto* shared = new ReferenceCount(new List());
         ByteString bytes = WriteAll({shared, shared});
         // Brings the count to 0, which the destructor requires. The object read back is deleted
         // without this step, because it starts with no count; its two entries in read are one
         // object, so one delete is enough.
         shared->Decrement();
         delete shared;
         return bytes;
       },
       [](const Objects& read) { delete read[0]; }},
  };
  for (const Case& c : cases) {
    const ByteString bytes = c.write();
    std::istringstream is(AsString(bytes));
    ObjectStreamInput in(is);
    // The loop also stops on a broken stream, which might otherwise leave bytes remaining forever.
    Objects read;
    while (in.Remaining() > 0 && !in.Broken()) read.push_back(in.ReadObject());
    // Reaching the end may set EndOfData, so that bit is masked out; any other bit is a failure.
    EXPECT_EQ(in.State() & ~uint32_t{ObjectIO::EndOfData}, 0u) << c.name;
    // Has to come before dispose, because it writes from the objects just read.
    EXPECT_EQ(WriteAll(read), bytes) << c.name;
    c.dispose(read);
  }
}

}  // namespace
