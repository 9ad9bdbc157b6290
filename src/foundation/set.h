#pragma once

#include <memory>

#include "foundation/container.h"

// The table size for a size request n: 11 up to 2, otherwise n made odd and
// raised by 2 while divisible by 3, 5 or 7.
uint32_t TableSize(uint32_t n);

// A hash set with open addressing; equal elements are stored once.
class Set : public Collection {
 public:
  static constexpr uint32_t kDefaultRequest = 101;
  enum SlotState : uint8_t { Empty = 0, Occupied = 1, Deleted = 2 };

  explicit Set(uint32_t request = kDefaultRequest);
  explicit Set(StreamableInit) : Set() {}
  // Every element copied through CloneObject.
  Set(const Set& other);
  // Not supported: reported, nothing changes.
  Set& operator=(const Set& other);
  ~Set() override;

  // Where x is, or where it would go.
  virtual uint32_t FindSlot(const Object& x) const;

  Object* Find(const Object& x) const override;
  // Whether x is in the set; unlike Find, this tells a held NILOBJECT from none.
  bool Contains(const Object& x) const;
  Object* Add(Object* p) override;
  Object* Detach(const Object& x) override;
  int32_t OccurrencesOf(const Object& x) const override;
  void Flush() override;

  int32_t GetItemsInContainer() const override { return static_cast<int32_t>(count_); }
  Iterator* InitIterator() const override;
  Object* Clone() const override;

  uint32_t TablePositions() const { return size_; }
  uint32_t Threshold() const { return threshold_; }
  SlotState StateAt(uint32_t position) const { return static_cast<SlotState>(states_[position]); }
  Object* SlotAt(uint32_t position) const { return slots_[position]; }

 protected:
  void PrepareFor(int32_t count) override;
  // Adds a CloneObject copy of every element of other.
  void CopyElements(const Set& other);
  // The probe shared by Set and IdentitySet.
  template <class Matches>
  uint32_t Probe(uint32_t start, Matches matches) const;

 private:
  void Allocate(uint32_t request);
  void Rehash();

  std::unique_ptr<Object*[]> slots_;
  std::unique_ptr<uint8_t[]> states_;
  uint32_t count_ = 0;
  uint32_t size_ = 0;
  uint32_t threshold_ = 0;
};

// Keys compared and hashed by address; it accepts NILOBJECT.
class IdentitySet : public Set {
 public:
  explicit IdentitySet(uint32_t request = kDefaultRequest) : Set(request) {}
  IdentitySet(const IdentitySet& other);
  uint32_t FindSlot(const Object& x) const override;
  Object* Clone() const override { return new IdentitySet(*this); }
};

// Visits the occupied positions in table order.
class SetIterator : public Iterator {
 public:
  explicit SetIterator(const Set& set);
  Object* Current() override;
  int HasMore() override;
  Object* Next() override;
  void Restart() override;

 private:
  void SkipFree();

  const Set& set_;
  uint32_t position_ = 0;
};
