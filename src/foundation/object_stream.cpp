/*
 * Carries the bytes of ObjectInput and ObjectOutput over a standard stream's buffer. Calls go
 * straight to the streambuf, so the stream's own eof and fail flags are not updated; callers must
 * look at State() instead.
 */
#include "foundation/object_stream.h"

#include <cstdint>
#include <limits>

// The stream must have a buffer, and that buffer must outlive this reader, which keeps a reference
// to it.
ObjectStreamInput::ObjectStreamInput(std::istream& stream) : ObjectInput(stream), buffer_(*stream.rdbuf()) {}

int32_t ObjectStreamInput::Get() {
  int c = buffer_.sbumpc();
  if (c == std::char_traits<char>::eof()) {
    SetState(EndOfData | OperationFailed);
    return -1;
  }
  return c;
}

void ObjectStreamInput::Read(void* buffer, uint32_t count) {
  auto got = static_cast<uint32_t>(buffer_.sgetn(static_cast<char*>(buffer), count));
  if (got < count) {
    // A short read leaves the rest of the caller's buffer as it was.
    SetState(EndOfData | OperationFailed);
  } else if (buffer_.sgetc() == std::char_traits<char>::eof()) {
    // sgetc only peeks, so the next byte stays unread.
    SetState(EndOfData);
  }
}

uint64_t ObjectStreamInput::Remaining() const {
  const std::streampos unknown(-1);
  auto here = buffer_.pubseekoff(0, std::ios::cur, std::ios::in);
  // A buffer that cannot seek gives the largest number, so Holds does not turn counts away for
  // lack of data.
  if (here == unknown) return std::numeric_limits<uint64_t>::max();
  // The end is looked up once: a file does not change while it is read.
  if (end_ == unknown) {
    end_ = buffer_.pubseekoff(0, std::ios::end, std::ios::in);
    // Finding the end moved the read position, so it must go back before the next Get or Read.
    buffer_.pubseekpos(here, std::ios::in);
    if (end_ == unknown) return std::numeric_limits<uint64_t>::max();
  }
  return end_ > here ? static_cast<uint64_t>(end_ - here) : 0;
}

ObjectStreamOutput::ObjectStreamOutput(std::ostream& stream) : ObjectOutput(stream), buffer_(*stream.rdbuf()) {}

void ObjectStreamOutput::Put(int32_t byte) {
  if (buffer_.sputc(static_cast<char>(byte)) == std::char_traits<char>::eof()) SetState(StreamBad);
}

void ObjectStreamOutput::Write(const void* buffer, uint32_t count) {
  // EndOfData alone does not stop writing.
  if ((State() & (OperationFailed | StreamBad | HardFailure)) != 0) return;
  auto put = buffer_.sputn(static_cast<const char*>(buffer), count);
  if (put < static_cast<std::streamsize>(count)) SetState(StreamBad);
}
