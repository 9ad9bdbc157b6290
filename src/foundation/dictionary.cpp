/*
 * Keeps maps as a set of pair objects and answers questions about a key by searching that set.
 * Lookup, ValueRef and Assign build a temporary pair around the key with NILOBJECT as its value,
 * and whatever the set finds for it is the stored pair. MapIterator walks the same set but hands
 * out values, with CurrentKey giving the matching key.
 */
#include "foundation/dictionary.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("DICTNARY");

REGISTER_STREAMABLE(MapStringToObj);

Dictionary::~Dictionary() { Flush(); }

void Dictionary::ReadPairs(ObjectInput& in, bool (*admits)(const Object& pair)) {
  ObjectInput::Owning pairs(in, pairs_, ObjectInput::Owning::Elements);
  pairs_.ReadFrom(in, admits);
}

void Dictionary::Flush() {
  // Pairs are owned here; each deletes its objects only when it owns them.
  pairs_.FlushDestroy();
}

// Ownership is switched on in the pairs first, because the flush that follows deletes the pairs
// and they alone then decide about their key and value.
void Dictionary::FlushDestroy() {
  pairs_.ForEach(
      [](Object& pair, void*) {
        if (auto* owner = dynamic_cast<ShouldDeleteObject*>(&pair)) owner->SetOwnsObjects(1);
      },
      nullptr);
  Flush();
}

Iterator* Dictionary::InitIterator() const { return new MapIterator(*this); }

Object* IdentityMap::Lookup(const Object& key) const {
  IdentityPair probe(const_cast<Object*>(&key), NILOBJECT);
  Object* pair = pairs_.Find(probe);
  return pair == NILOBJECT ? NILOBJECT : static_cast<IdentityPair*>(pair)->Value();
}

// The reference points into the stored pair, so it must not be used after that pair is deleted.
Object*& IdentityMap::ValueRef(Object& key) {
  IdentityPair probe(&key, NILOBJECT);
  Object* pair = pairs_.Find(probe);
  if (pair == NILOBJECT) pair = pairs_.Add(new IdentityPair(&key, NILOBJECT));
  return static_cast<IdentityPair*>(pair)->ValueRef();
}

Object* MapStringToObj::Lookup(const ObjString& name) const {
  PairStringToObj probe(name, NILOBJECT);
  Object* pair = pairs_.Find(probe);
  return pair == NILOBJECT ? NILOBJECT : static_cast<PairStringToObj*>(pair)->Value();
}

void MapStringToObj::Assign(const ObjString& name, Object* value) {
  PairStringToObj probe(name, NILOBJECT);
  Object* pair = pairs_.Find(probe);
  if (pair == NILOBJECT) {
    pairs_.Add(new PairStringToObj(name, value));
  } else {
    static_cast<PairStringToObj*>(pair)->ValueRef() = value;
  }
}

namespace {

// NILOBJECT is no SetOf2, so it has to be caught before the cast.
SetOf2* CheckedPair(Object* get) {
  if (!CHECK(get != NILOBJECT)) return nullptr;
  return static_cast<SetOf2*>(get);
}

}  // namespace

Object* MapIterator::Current() {
  SetOf2* pair = CheckedPair(pairs_.Current());
  return pair ? pair->Value() : NILOBJECT;
}

Object* MapIterator::Next() {
  SetOf2* pair = CheckedPair(pairs_.Next());
  return pair ? pair->Value() : NILOBJECT;
}

const Object& MapIterator::CurrentKey() {
  SetOf2* pair = CheckedPair(pairs_.Current());
  // A reference cannot be null, so the shared null object stands in for the key.
  return pair ? pair->Key() : *NILOBJECT;
}
