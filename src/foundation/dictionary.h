#pragma once

#include "foundation/pairs.h"
#include "foundation/set.h"

// A set of pairs that the dictionary owns.
class Dictionary : public Container {
 public:
  explicit Dictionary(uint32_t request = Set::kDefaultRequest) : pairs_(request) {}
  explicit Dictionary(StreamableInit) {}
  Dictionary(const Dictionary& other) : Container(), pairs_(other.pairs_) {}
  Dictionary& operator=(const Dictionary&) = delete;
  ~Dictionary() override;

  // Deletes the pairs; each deletes its objects only when it owns them.
  void Flush() override;
  // Deletes the pairs and their objects.
  void FlushDestroy() override;
  int32_t GetItemsInContainer() const override { return pairs_.GetItemsInContainer(); }
  // Answers the values of the pairs, in set order.
  Iterator* InitIterator() const override;
  // Only pairs: its iterators and owners take every element as one.
  void ReadFrom(ObjectInput& in) override { ReadPairs(in, &IsA<SetOf2>); }
  void WriteTo(ObjectOutput& out) const override { pairs_.WriteTo(out); }

  const Set& Pairs() const { return pairs_; }

 protected:
  // The pairs are the dictionary's to delete.
  void ReadPairs(ObjectInput& in, bool (*admits)(const Object& pair));

  Set pairs_;
};

// From a key object (the very same object) to a value.
class IdentityMap : public Dictionary {
 public:
  using Dictionary::Dictionary;
  Object* Lookup(const Object& key) const;
  // The value slot for key; an absent key is added with NILOBJECT first.
  Object*& ValueRef(Object& key);
  void ReadFrom(ObjectInput& in) override { ReadPairs(in, &IsA<IdentityPair>); }
  void PrintOn(std::ostream& os) const override { pairs_.PrintOn(os); }
  Object* Clone() const override { return new IdentityMap(*this); }
};

// From a name (equal text) to a value.
class MapStringToObj : public Dictionary {
 public:
  using Dictionary::Dictionary;
  Object* Lookup(const ObjString& name) const;
  // Adds (copy of name, value), or replaces the stored value without deleting it.
  void Assign(const ObjString& name, Object* value);
  void ReadFrom(ObjectInput& in) override { ReadPairs(in, &IsA<PairStringToObj>); }
  void PrintOn(std::ostream& os) const override { pairs_.PrintOn(os); }
  Object* Clone() const override { return new MapStringToObj(*this); }
};

// Walks the pairs of a dictionary; Current and Next answer values.
class MapIterator : public Iterator {
 public:
  explicit MapIterator(const Dictionary& dictionary) : pairs_(dictionary.Pairs()) {}
  Object* Current() override;
  int HasMore() override { return pairs_.HasMore(); }
  Object* Next() override;
  void Restart() override { pairs_.Restart(); }
  // The key of the current pair.
  const Object& CurrentKey();

 private:
  SetIterator pairs_;
};
