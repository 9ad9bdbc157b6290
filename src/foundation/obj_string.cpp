/*
 * Manages a text in a heap buffer of its own, with editing, comparison, hashing and streaming. The
 * buffer ends in a NUL that length_ does not count, so length_ stays below capacity_, and
 * capacities are multiples of 8. Assign builds a fresh buffer of the fitting size and is the
 * common path for construction, joining and shrinking.
 */
#include "foundation/obj_string.h"

#include <climits>
#include <cstring>
#include <ostream>

#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("OBJSTRNG");

ObjString::ObjString() { Assign("", 0); }

ObjString::ObjString(StreamableInit) : ObjString() {}

ObjString::ObjString(const char* text) {
  if (text == nullptr) text = "";
  Assign(text, static_cast<uint32_t>(std::strlen(text)));
}

ObjString::ObjString(const ObjString& other) : Sortable() { Assign(other.text_, other.length_); }

ObjString& ObjString::operator=(const ObjString& other) {
  if (this != &other) {
    // The copy is complete before anything is swapped, and its destructor then frees the old
    // buffer.
    ObjString copy(other);
    std::swap(capacity_, copy.capacity_);
    std::swap(length_, copy.length_);
    std::swap(text_, copy.text_);
  }
  return *this;
}

ObjString::~ObjString() { delete[] text_; }

// The old buffer is deleted only after copying, because DeleteAt passes text_ itself as the
// source. Length 7 gets capacity 8, and length 8 gets 16 to leave room for the NUL.
void ObjString::Assign(const char* text, uint32_t length) {
  char* buffer = new char[CapacityFor(length)];
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  delete[] text_;
  text_ = buffer;
  length_ = length;
  capacity_ = CapacityFor(length);
}

ObjString operator+(const ObjString& a, const ObjString& b) {
  // The limit of 65535 applies to the sum of capacities, not lengths: two capacities of 32768 are
  // already refused, and the result is then a copy of a.
  uint64_t totalsize = uint64_t{a.capacity_} + b.capacity_;
  if (!CHECK(totalsize <= USHRT_MAX)) return a;
  ObjString joined;
  uint32_t length = a.length_ + b.length_;
  char* text = new char[length + 1];
  std::memcpy(text, a.text_, a.length_);
  std::memcpy(text + a.length_, b.text_, b.length_ + 1);
  joined.Assign(text, length);
  delete[] text;
  return joined;
}

// Removing 3 at position 2 from "abcdefgh" moves "fgh" down and gives "abfgh". Its capacity of 16
// then exceeds the length 5 by more than 8, so the text is reassigned into 8 bytes.
void ObjString::DeleteAt(uint32_t position, uint32_t count) {
  if (position >= length_) return;
  // The sum is made in 64 bits so that a huge count cannot wrap and pass for a small one.
  if (uint64_t{position} + count >= length_) {
    length_ = position;
  } else {
    std::memmove(text_ + position, text_ + position + count, length_ - position - count);
    length_ -= count;
  }
  text_[length_] = '\0';
  if (capacity_ - length_ > 8) Assign(text_, length_);
}

void ObjString::InsertAt(uint32_t position, char character) {
  if (position > length_) return;
  // The buffer is full when only the NUL takes the last byte, as with length 7 in capacity 8.
  if (length_ + 1 == capacity_) {
    char* text = new char[capacity_ + 8];
    std::memcpy(text, text_, length_ + 1);
    delete[] text_;
    text_ = text;
    capacity_ += 8;
  }
  // The extra byte moves the NUL along with the tail.
  std::memmove(text_ + position + 1, text_ + position, length_ - position + 1);
  text_[position] = character;
  ++length_;
}

char ObjString::CharAt(uint32_t index) const { return index < length_ ? text_[index] : '\0'; }

int32_t ObjString::Compare(const Sortable& other) const {
  const Sortable* test = &other;
  if (!PRECONDITION(test->NameOf() == NameOf())) return 0;
  const auto* a = reinterpret_cast<const unsigned char*>(text_);
  const auto* b = reinterpret_cast<const unsigned char*>(static_cast<const ObjString&>(other).text_);
  // Bytes compare as unsigned, and the NUL ends the shorter text: "ab" against "abc" gives 0 - 99
  // = -99.
  for (;; ++a, ++b) {
    if (*a != *b) return int32_t{*a} - int32_t{*b};
    if (*a == '\0') return 0;
  }
}

// Each byte is sign-extended, so one from 0x80 up also flips the upper 24 bits, then the hash
// rotates left by one. For "ab": 97 rotates to 194, 194 ^ 98 is 160, and that rotates to 320.
uint32_t ObjString::HashOf(const char* text, uint32_t length) {
  uint32_t h = 0;
  for (uint32_t i = 0; i < length; ++i) {
    h ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(text[i])));
    h = (h << 1) | (h >> 31);
  }
  return h;
}

uint32_t ObjString::HashValue() const { return HashOf(text_, length_); }

void ObjString::PrintOn(std::ostream& os) const { os << text_; }

Object* ObjString::Clone() const { return new ObjString(*this); }

void ObjString::ReadFrom(ObjectInput& in) {
  int32_t length = 0;
  in.Field(length, "length");
  // The length comes from the stream, so it is checked against the data there before memory is
  // allocated for it.
  if (!CHECK(in.Holds(length, 1))) {
    in.SetState(ObjectIO::StreamBad);
    return;
  }
  char* text = new char[CapacityFor(static_cast<uint32_t>(length))];
  in.Chars(text, static_cast<uint32_t>(length), "text");
  text[length] = '\0';
  delete[] text_;
  text_ = text;
  length_ = static_cast<uint32_t>(length);
  capacity_ = CapacityFor(length_);
}

void ObjString::WriteTo(ObjectOutput& out) const {
  out.Field(static_cast<int32_t>(length_), "length");
  out.Chars(text_, length_, "text");
}
