/*
 * Builds the common container operations on the iterator and the few methods that a concrete class
 * supplies. Searches answer NILOBJECT when nothing matches. WriteTo and ReadFrom mirror each
 * other: a count, then that many references. Elements are only borrowed, so deleting them is left
 * to FlushDestroy and Destroy, which the owner calls.
 */
#include "foundation/container.h"

#include <memory>
#include <ostream>

#include "foundation/object_io.h"
#include "foundation/report.h"
#include "foundation/set.h"

REPORT_SOURCE("CONTAINR");

void Container::FlushDestroy() {
  IdentitySet seen(2 * static_cast<uint32_t>(GetItemsInContainer()));
  // Entered as if already deleted, so that the callback passes over it.
  seen.Add(NILOBJECT);
  // ForEach rather than an iterator: a List's iterator stops at a NILOBJECT item.
  ForEach(
      [](Object& element, void* arg) {
        auto& deleted = *static_cast<IdentitySet*>(arg);
        // An element held twice is already gone at its second visit, so this test has to go by
        // address and must not call into the element.
        if (deleted.Contains(element)) return;
        deleted.Add(&element);
        delete &element;
      },
      &seen);
  Flush();
}

void Container::ForEach(IterFuncType fn, void* arg) {
  std::unique_ptr<Iterator> it(InitIterator());
  while (it->HasMore()) fn(*it->Next(), arg);
}

Object* Container::FirstThat(CondFuncType cond, void* arg) const {
  std::unique_ptr<Iterator> it(InitIterator());
  while (it->HasMore()) {
    Object* element = it->Next();
    if (cond(*element, arg) != 0) return element;
  }
  return NILOBJECT;
}

Object* Container::LastThat(CondFuncType cond, void* arg) const {
  Object* last = NILOBJECT;
  std::unique_ptr<Iterator> it(InitIterator());
  while (it->HasMore()) {
    Object* element = it->Next();
    // The iterator only goes forward, so the walk runs to the end and the latest match wins.
    if (cond(*element, arg) != 0) last = element;
  }
  return last;
}

void Container::PrintHeader(std::ostream& os) const { os << NameOf() << " { "; }
void Container::PrintSeparator(std::ostream& os) const { os << ",\n    "; }
void Container::PrintTrailer(std::ostream& os) const { os << " }\n"; }

// A sum does not depend on the order of the elements; it simply wraps at 32 bits, and an empty
// container gives 0.
uint32_t Container::HashValue() const {
  uint32_t sum = 0;
  std::unique_ptr<Iterator> it(InitIterator());
  while (it->HasMore()) sum += it->Next()->HashValue();
  return sum;
}

bool Container::IsEqual(const Object& other) const {
  // The cast below relies on this test. Elements are then compared in pairs in iteration order, so
  // for unequal a and b the sequences a, b and b, a differ although their hashes agree.
  if (other.NameOf() != NameOf()) return false;
  const auto& that = static_cast<const Container&>(other);
  if (that.GetItemsInContainer() != GetItemsInContainer()) return false;
  std::unique_ptr<Iterator> mine(InitIterator());
  std::unique_ptr<Iterator> theirs(that.InitIterator());
  while (mine->HasMore() && theirs->HasMore()) {
    if (!mine->Next()->IsEqual(*theirs->Next())) return false;
  }
  return true;
}

void Container::PrintOn(std::ostream& os) const {
  PrintHeader(os);
  std::unique_ptr<Iterator> it(InitIterator());
  bool first = true;
  while (it->HasMore()) {
    if (!first) PrintSeparator(os);
    first = false;
    it->Next()->PrintOn(os);
  }
  PrintTrailer(os);
}

void Container::WriteTo(ObjectOutput& out) const {
  out.Field(GetItemsInContainer(), "count");
  // ForEach visits every element the count promises, NILOBJECT items included.
  const_cast<Container*>(this)->ForEach(
      [](Object& element, void* arg) {
        auto& output = *static_cast<ObjectOutput*>(arg);
        // Once the output is broken, the remaining elements are visited but no longer written.
        if (!output.Broken()) output.WriteObject(&element, "element");
      },
      &out);
}

Object* Collection::Find(const Object& x) const {
  return FirstThat(
      [](const Object& element, void* arg) { return element.IsEqual(*static_cast<const Object*>(arg)) ? 1 : 0; },
      const_cast<Object*>(&x));
}

bool Collection::HasMember(const Object& x) const { return Find(x) != NILOBJECT; }

int32_t Collection::OccurrencesOf(const Object& x) const {
  int32_t occurrences = 0;
  std::unique_ptr<Iterator> it(InitIterator());
  while (it->HasMore()) {
    if (it->Next()->IsEqual(x)) ++occurrences;
  }
  return occurrences;
}

void Collection::Destroy(const Object& x) {
  // Detaching comes first so that the collection is not left with a pointer to a deleted object.
  // The object deleted is the one Detach answers, which need not be x itself.
  Object* detached = Detach(x);
  if (detached != NILOBJECT) delete detached;
}

void Collection::PrepareFor(int32_t) {}

void Collection::ReadFrom(ObjectInput& in) {
  ReadFrom(in, [](const Object&) { return true; });
}

void Collection::ReadFrom(ObjectInput& in, bool (*admits)(const Object& element)) {
  int32_t count = 0;
  in.Field(count, "count");
  // Every element takes at least one byte: a count beyond the data is broken.
  if (!CHECK(in.Holds(count, 1))) {
    in.SetState(ObjectIO::StreamBad);
    return;
  }
  // Comes after the check, so a subclass does not prepare for a count that the data cannot hold.
  PrepareFor(count);
  for (int32_t i = 0; i < count && !in.Broken(); ++i) {
    Object* element = in.ReadObject("element");
    // A reference the stream broke in the middle of is no element.
    if (element == NILOBJECT && in.Broken()) return;
    if (!CHECK_TEXT(admits(*element), "element of a class the collection takes")) {
      in.SetState(ObjectIO::StreamBad);
      return;
    }
    // Elements added before the stream breaks stay in the collection.
    Add(element);
  }
}

Object* IndexedCollection::First() const { return At(0); }

int32_t IndexedCollection::IndexOf(const Object& x) const {
  int32_t index = 0;
  std::unique_ptr<Iterator> it(InitIterator());
  while (it->HasMore()) {
    if (it->Next()->IsEqual(x)) return index;
    ++index;
  }
  return -1;
}

// An empty collection asks for index -1 here, which At answers with NILOBJECT.
Object* IndexedCollection::Last() const { return At(GetItemsInContainer() - 1); }

// Walks from the start, so the cost grows with the index: index 2 takes three calls of Next. An
// index past the end gives NILOBJECT.
Object* IndexedCollection::At(int32_t index) const {
  if (index < 0) return NILOBJECT;
  std::unique_ptr<Iterator> it(InitIterator());
  for (int32_t i = 0; it->HasMore(); ++i) {
    Object* element = it->Next();
    if (i == index) return element;
  }
  return NILOBJECT;
}
