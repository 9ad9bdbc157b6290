/*
 * Wraps a 32-bit integer as a sortable, streamable object whose value also serves as its hash.
 */
#include "foundation/object_int.h"

#include <ostream>

#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("OBJCTINT");

int32_t ObjectInt::Compare(const Sortable& other) const {
  const Sortable* test = &other;
  if (!PRECONDITION(test->NameOf() == NameOf())) return 0;
  // Subtracting as unsigned avoids undefined signed overflow; 3 against 5 gives -2.
  return static_cast<int32_t>(static_cast<uint32_t>(value_) -
                              static_cast<uint32_t>(static_cast<const ObjectInt&>(other).value_));
}

uint32_t ObjectInt::HashValue() const { return static_cast<uint32_t>(value_); }

void ObjectInt::PrintOn(std::ostream& os) const { os << value_; }

Object* ObjectInt::Clone() const { return new ObjectInt(value_); }

// Reading and writing share this one field list, so their order and names cannot drift apart. Self
// is const when writing.
template <class Self, class IO>
void ObjectInt::Fields(Self& self, IO& io) {
  io.Field(self.value_, "value");
}

void ObjectInt::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ObjectInt::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
