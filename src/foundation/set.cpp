#include "foundation/set.h"

#include <algorithm>

#include "foundation/report.h"

REPORT_SOURCE("HASHSETS");

uint32_t TableSize(uint32_t n) {
  if (n <= 2) return 11;
  if (n % 2 == 0) ++n;
  while (n % 3 == 0 || n % 5 == 0 || n % 7 == 0) n += 2;
  return n;
}

Set::Set(uint32_t request) { Allocate(request); }

Set::Set(const Set& other) : Collection() {
  Allocate(other.size_);
  CopyElements(other);
}

void Set::CopyElements(const Set& other) {
  for (uint32_t i = 0; i < other.size_; ++i) {
    if (other.states_[i] == Occupied) Add(CloneObject(other.slots_[i]));
  }
}

// Its own copy, so that the copies go in through the identity probe.
IdentitySet::IdentitySet(const IdentitySet& other) : Set(other.TablePositions()) { CopyElements(other); }

Set& Set::operator=(const Set&) {
  PRECONDITION(0);
  return *this;
}

Set::~Set() = default;

void Set::Allocate(uint32_t request) {
  size_ = TableSize(request);
  threshold_ = size_ * 2 / 3;
  count_ = 0;
  slots_ = std::make_unique<Object*[]>(size_);
  states_ = std::make_unique<uint8_t[]>(size_);
}

template <class Matches>
uint32_t Set::Probe(uint32_t h, Matches matches) const {
  uint32_t step = 0;
  bool sawDeleted = false;
  uint32_t firstDeleted = 0;
  // The step (1 to 8) shares no factor with a table size, so size probes
  // visit every position once; a table with no empty position ends there.
  for (uint32_t probes = 0; probes < size_; ++probes) {
    if (states_[h] == Empty) return sawDeleted ? firstDeleted : h;
    if (states_[h] == Occupied) {
      if (matches(slots_[h])) return h;
    } else if (!sawDeleted) {
      sawDeleted = true;
      firstDeleted = h;
    }
    if (step == 0) step = 8 - (h % 8);
    h = (h + step) % size_;
  }
  return firstDeleted;
}

uint32_t Set::FindSlot(const Object& x) const {
  const Object* target = &x;
  // No position (size) when the precondition fails and the handler returns.
  if (!PRECONDITION_TEXT(target != NILOBJECT, "target != ZERO")) return size_;
  return Probe(x.HashValue() % size_, [&x](const Object* element) { return element->IsEqual(x); });
}

uint32_t IdentitySet::FindSlot(const Object& x) const {
  // Every bit of the address stirred into the position: objects made one
  // after another lie evenly apart, and folding their low bits alone put long
  // runs of them on neighbouring positions, as far as the heap's placement
  // had it.
  uint64_t a = reinterpret_cast<uintptr_t>(&x);
  a ^= a >> 33;
  a *= 0xFF51AFD7ED558CCDull;
  a ^= a >> 33;
  return Probe(static_cast<uint32_t>(a % TablePositions()), [&x](const Object* element) { return element == &x; });
}

Object* Set::Find(const Object& x) const {
  uint32_t i = FindSlot(x);
  return i < size_ && states_[i] == Occupied ? slots_[i] : NILOBJECT;
}

Object* Set::Add(Object* p) {
  uint32_t i = FindSlot(*p);
  if (i >= size_) return NILOBJECT;
  if (states_[i] == Occupied) return slots_[i];
  slots_[i] = p;
  states_[i] = Occupied;
  if (++count_ > threshold_) Rehash();
  return p;
}

Object* Set::Detach(const Object& x) {
  uint32_t i = FindSlot(x);
  if (i >= size_ || states_[i] != Occupied) return NILOBJECT;
  states_[i] = Deleted;
  --count_;
  return slots_[i];
}

bool Set::Contains(const Object& x) const {
  uint32_t i = FindSlot(x);
  return i < size_ && states_[i] == Occupied;
}

int32_t Set::OccurrencesOf(const Object& x) const { return Contains(x) ? 1 : 0; }

void Set::Flush() {
  std::fill(states_.get(), states_.get() + size_, uint8_t{Empty});
  count_ = 0;
}

void Set::Rehash() {
  std::unique_ptr<Object*[]> oldSlots = std::move(slots_);
  std::unique_ptr<uint8_t[]> oldStates = std::move(states_);
  uint32_t oldSize = size_;
  Allocate(3 * count_);
  for (uint32_t i = 0; i < oldSize; ++i) {
    if (oldStates[i] == Occupied) Add(oldSlots[i]);
  }
}

void Set::PrepareFor(int32_t count) { Allocate(static_cast<uint32_t>(count)); }

Iterator* Set::InitIterator() const { return new SetIterator(*this); }

Object* Set::Clone() const { return new Set(*this); }

SetIterator::SetIterator(const Set& set) : set_(set) { SkipFree(); }

void SetIterator::SkipFree() {
  while (position_ < set_.TablePositions() && set_.StateAt(position_) != Set::Occupied) ++position_;
}

Object* SetIterator::Current() {
  return HasMore() && set_.StateAt(position_) == Set::Occupied ? set_.SlotAt(position_) : NILOBJECT;
}

int SetIterator::HasMore() { return position_ < set_.TablePositions() ? 1 : 0; }

Object* SetIterator::Next() {
  Object* element = Current();
  if (HasMore()) ++position_;
  SkipFree();
  return element;
}

void SetIterator::Restart() {
  position_ = 0;
  SkipFree();
}
