/*
 * Implements pairs of a key and a value, which may own the objects they point to. owns_ decides
 * this in every step: an owning pair clones on copying and deletes on destruction, while any other
 * pair just shares its pointers. Hashing and equality look at the key alone. For streaming, one
 * Fields template serves both directions, so the order of fields cannot differ between reading and
 * writing.
 */
#include "foundation/pairs.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("OBJPAIRS");

REGISTER_STREAMABLE(PairObjectToInt);
REGISTER_STREAMABLE(PairStringToObj);

namespace {

Object* CopyIfOwned(Object* object, int32_t owns) { return owns ? CloneObject(object) : object; }

void DeleteIfOwned(Object* object, int32_t owns) {
  // NILOBJECT is one shared object that stands for a missing one, so an owning pair must not
  // delete it.
  if (owns && object != NILOBJECT) delete object;
}

// What an owning pair holds is its own to delete, unless it lies in a tree
// whose owner deletes all of it (the frames of a map of sequences share
// their pictures, and the map deletes each once).
Object* ReadHeld(ObjectInput& in, const Object& pair, int32_t owns, const char* name) {
  // Inside an owned tree a plain read leaves the object to the tree's owner. A scope opened here
  // would name the pair as owner instead, and a second pair sharing the object would be refused.
  if (owns == 0 || in.InOwnedTree()) return in.ReadObject(name);
  // Makes the pair the owner of the one reference read next, so an object that already has another
  // owner is refused rather than deleted twice.
  ObjectInput::Owning held(in, pair, ObjectInput::Owning::Elements);
  return in.ReadObject(name);
}

}  // namespace

// Takes the key only, in step with IsEqual: pairs with equal keys hash alike whatever their
// values.
uint32_t SetOf2::HashValue() const { return Key().HashValue(); }

bool SetOf2::IsEqual(const Object& other) const {
  return other.NameOf() == NameOf() && Key().IsEqual(static_cast<const SetOf2&>(other).Key());
}

// Value() is dereferenced, so a missing value must be NILOBJECT, not null.
void SetOf2::PrintOn(std::ostream& os) const { os << "{" << Key() << ", " << *Value() << "}"; }

Pair::Pair(Object* first, Object* second, int32_t owns) : ShouldDeleteObject(owns), first_(first), second_(second) {}

// Each half of an owning pair is cloned by a call of its own, even where both point to one object.
Pair::Pair(const Pair& other)
    : SetOf2(),
      ShouldDeleteObject(other.owns_),
      first_(CopyIfOwned(other.first_, other.owns_)),
      second_(CopyIfOwned(other.second_, other.owns_)) {}

Pair::~Pair() {
  // A pair that holds one object twice deletes it once.
  if (second_ != first_) DeleteIfOwned(second_, owns_);
  // Comes last, since the test above needs both pointers before either object is gone.
  DeleteIfOwned(first_, owns_);
}

template <class Self, class IO>
void Pair::Fields(Self& self, IO& io) {
  io.Field(self.owns_, "owns");
  io.Reference(self.first_, "first");
  io.Reference(self.second_, "second");
}

void Pair::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Pair::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

bool IdentityPair::IsEqual(const Object& other) const {
  // Compares the first objects by address, so two equal but separate objects make different pairs.
  return other.NameOf() == NameOf() && First() == static_cast<const IdentityPair&>(other).First();
}

PairStringToObj::PairStringToObj(const ObjString& key, Object* value, int32_t owns)
    : ShouldDeleteObject(owns), key_(key), value_(value) {}

PairStringToObj::PairStringToObj(const PairStringToObj& other)
    : SetOf2(), ShouldDeleteObject(other.owns_), key_(other.key_), value_(CopyIfOwned(other.value_, other.owns_)) {}

// Only the value can be owned through a pointer; the key is a member and goes with the pair.
PairStringToObj::~PairStringToObj() { DeleteIfOwned(value_, owns_); }

template <class Self, class IO>
void PairStringToObj::Fields(Self& self, IO& io) {
  // Must come before the value, because ReadHeld needs the flag just read to choose the owner.
  io.Field(self.owns_, "owns");
  io.Member(self.key_, "key");
  // Only reading has an ownership to settle. Both branches stream an ordinary reference, so the
  // bytes match.
  if constexpr (IO::kReading) {
    self.value_ = ReadHeld(io, self, self.owns_, "value");
  } else {
    io.Reference(self.value_, "value");
  }
}

void PairStringToObj::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void PairStringToObj::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

PairObjectToInt::PairObjectToInt(Object* key, int32_t value, int32_t owns)
    : ShouldDeleteObject(owns), key_(key), value_(value) {}

PairObjectToInt::PairObjectToInt(const PairObjectToInt& other)
    : SetOf2(),
      ShouldDeleteObject(other.owns_),
      key_(CopyIfOwned(other.key_, other.owns_)),
      value_(other.value_.Value()) {}

PairObjectToInt::~PairObjectToInt() { DeleteIfOwned(key_, owns_); }

template <class Self, class IO>
void PairObjectToInt::Fields(Self& self, IO& io) {
  // Read first for ReadHeld's sake; here it is the key that may be owned.
  io.Field(self.owns_, "owns");
  if constexpr (IO::kReading) {
    self.key_ = ReadHeld(io, self, self.owns_, "key");
  } else {
    io.Reference(self.key_, "key");
  }
  // Streamed in place as a member, without a class name or an index.
  io.Member(self.value_, "value");
}

void PairObjectToInt::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void PairObjectToInt::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
