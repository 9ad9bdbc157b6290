/*
 * Keeps object pointers in order in an array that grows as needed. The adding methods all go
 * through AddAfter, and removal by value goes through IndexOf and RemoveAt. Only the first count_
 * slots are in use, and the capacity is the size of items_. Removing or flushing elements does not
 * delete them, and NILOBJECT is the answer where nothing is found.
 */
#include "foundation/ordered_collection.h"

#include "foundation/factory.h"
#include "foundation/report.h"

REPORT_SOURCE("ORDCOLCT");

REGISTER_STREAMABLE(OrderedCollection);

// A negative capacity counts as 0; the first Add then makes room.
OrderedCollection::OrderedCollection(int32_t capacity) : items_(static_cast<uint32_t>(capacity > 0 ? capacity : 0)) {}

OrderedCollection::OrderedCollection(StreamableInit) {}

OrderedCollection::OrderedCollection(const OrderedCollection&) : SequenceCollection() { PRECONDITION(0); }

OrderedCollection& OrderedCollection::operator=(const OrderedCollection&) {
  PRECONDITION(0);
  return *this;
}

bool OrderedCollection::InRange(int32_t index) const {
  return PRECONDITION((index >= 0) && (index < GetItemsInContainer()));
}

// On an empty collection count_ - 1 is -1, which AddAfter takes as the place before the first
// element.
Object* OrderedCollection::Add(Object* p) { return AddAfter(count_ - 1, p); }
Object* OrderedCollection::AddAtTail(Object* p) { return AddAfter(count_ - 1, p); }
Object* OrderedCollection::AddAtHead(Object* p) { return AddAfter(-1, p); }

Object* OrderedCollection::AddAfter(int32_t index, Object* p) {
  if (index < -1 || index >= count_) return NILOBJECT;
  if (count_ == Capacity()) Reserve(Capacity() + kDefaultCapacity);
  // Moves from the tail down, so no element is overwritten before it is copied. Adding p after
  // index 0 of a, b, c moves c and then b, giving a, p, b, c.
  for (int32_t i = count_; i > index + 1; --i) items_[i] = items_[i - 1];
  items_[index + 1] = p;
  ++count_;
  return p;
}

Object* OrderedCollection::RemoveAt(int32_t index) {
  if (!InRange(index)) return NILOBJECT;
  Object* removed = items_[index];
  // Closes the gap from the front, so later elements move down by one index.
  for (int32_t i = index; i < count_ - 1; ++i) items_[i] = items_[i + 1];
  --count_;
  return removed;
}

// Asks the stored element, not x, whether they are equal, and the first match wins.
int32_t OrderedCollection::IndexOf(const Object& x) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (items_[i]->IsEqual(x)) return i;
  }
  return -1;
}

Object* OrderedCollection::Find(const Object& x) const {
  int32_t index = IndexOf(x);
  return index < 0 ? NILOBJECT : items_[index];
}

Object* OrderedCollection::Detach(const Object& x) {
  int32_t index = IndexOf(x);
  return index < 0 ? NILOBJECT : RemoveAt(index);
}

Object* OrderedCollection::First() const { return count_ > 0 ? items_[0] : NILOBJECT; }
Object* OrderedCollection::Last() const { return count_ > 0 ? items_[count_ - 1] : NILOBJECT; }

// A bad index is reported. NILOBJECT can also be a stored element, so the answer alone does not
// tell the two apart.
Object* OrderedCollection::At(int32_t index) const { return InRange(index) ? items_[index] : NILOBJECT; }

Object*& OrderedCollection::ItemRef(int32_t index) {
  // Out of range, the array's own check guards the slot.
  InRange(index);
  return items_[static_cast<uint32_t>(index)];
}

Object* OrderedCollection::LastThat(CondFuncType cond, void* arg) const {
  for (int32_t i = count_ - 1; i >= 0; --i) {
    if (cond(*items_[i], arg) != 0) return items_[i];
  }
  return NILOBJECT;
}

void OrderedCollection::Flush() {
  // Must come first: Reserve refuses a size below count_, so the array would not shrink.
  count_ = 0;
  if (Capacity() > kDefaultCapacity) Reserve(kDefaultCapacity);
}

void OrderedCollection::Reserve(int32_t n) {
  // Ignores a size that would cut off elements, and 0, so a caller may pass a count unchecked.
  if (n >= count_ && n != Capacity() && n > 0) items_.Resize(static_cast<uint32_t>(n));
}

void OrderedCollection::PrepareFor(int32_t count) { Reserve(count); }

bool OrderedCollection::IsEqual(const Object& other) const {
  // Compares the name pointers, not their text, and so guards the cast below.
  if (other.NameOf() != NameOf()) return false;
  const auto& that = static_cast<const OrderedCollection&>(other);
  if (that.count_ != count_) return false;
  for (int32_t i = 0; i < count_; ++i) {
    Object* mine = items_[i];
    Object* theirs = that.items_[i];
    if (mine == NILOBJECT || theirs == NILOBJECT) {
      // NILOBJECT equals only itself, and is settled here without calling IsEqual on it.
      if (mine != theirs) return false;
    } else if (!mine->IsEqual(*theirs)) {
      return false;
    }
  }
  return true;
}

Iterator* OrderedCollection::InitIterator() const { return new OrderedIterator(*this); }

// Goes through the copy constructor, so it reports and gives an empty collection.
Object* OrderedCollection::Clone() const { return new OrderedCollection(*this); }

Object* OrderedIterator::Current() {
  return position_ < collection_.GetItemsInContainer() ? collection_.At(position_) : NILOBJECT;
}

int OrderedIterator::HasMore() { return position_ >= 0 && position_ < collection_.GetItemsInContainer(); }

// Moves on even past the end, where At reports and returns NILOBJECT, so ask HasMore first.
Object* OrderedIterator::Next() { return collection_.At(position_++); }

// Copies items along with the stack, so this too reports and gives an empty one.
Object* Stack::Clone() const { return new Stack(*this); }
