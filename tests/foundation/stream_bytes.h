#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/object_stream.h"
#include "fuzz_seed.h"

using ByteString = std::vector<uint8_t>;

// Writes through fn on a fresh output stream and answers the bytes.
template <class Fn>
ByteString WriteBytes(Fn fn) {
  std::ostringstream os(std::ios::binary);
  {
    ObjectStreamOutput out(os);
    fn(out);
  }
  const std::string s = os.str();
  SaveFuzzSeed("pause", s);
  return ByteString(s.begin(), s.end());
}

inline std::string AsString(const ByteString& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Bytes from a mix of text and values, little-endian for int32.
inline void Append(ByteString& bytes, const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
inline void AppendName(ByteString& bytes, const std::string& name) {
  Append(bytes, name);
  bytes.push_back(0);
}
inline void AppendInt(ByteString& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// The bytes of one outermost WriteObject of object.
inline std::string Written(const Object& object) {
  std::ostringstream os(std::ios::binary);
  {
    ObjectStreamOutput out(os);
    out.WriteObject(&object);
  }
  SaveFuzzSeed("pause", os.str());
  return os.str();
}

// The object those bytes hold; reading them must end soundly (end of data only).
inline std::unique_ptr<Object> ReadBack(const std::string& bytes) {
  std::istringstream is(bytes);
  ObjectStreamInput reader(is);
  std::unique_ptr<Object> object(reader.ReadObject());
  EXPECT_EQ(reader.State() & ~uint32_t{ObjectIO::EndOfData}, 0u);
  return object;
}

// A row of a table of classes to round-trip: how to make one, and what the
// read object must hold besides writing the same bytes (may be empty).
struct StreamCase {
  const char* className;
  std::function<Object*()> make;
  std::function<void(const Object&)> check;
};

template <class T>
const T& As(const Object& o) {
  return dynamic_cast<const T&>(o);
}
