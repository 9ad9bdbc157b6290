#pragma once

#include <istream>
#include <ostream>

#include "foundation/object_io.h"

// Reads objects from a stream's buffer; never closes the stream.
class ObjectStreamInput : public ObjectInput {
 public:
  explicit ObjectStreamInput(std::istream& stream);

  int32_t Get() override;
  void Read(void* buffer, uint32_t count) override;
  uint64_t Remaining() const override;

 private:
  std::streambuf& buffer_;
  mutable std::streampos end_{-1};
};

// Writes objects to a stream's buffer; never closes the stream.
class ObjectStreamOutput : public ObjectOutput {
 public:
  explicit ObjectStreamOutput(std::ostream& stream);

  void Put(int32_t byte) override;
  void Write(const void* buffer, uint32_t count) override;

 private:
  std::streambuf& buffer_;
};
