/*
 * Reads an object stream while writing an indented text line for each item. Get and Read pass
 * through to the base reader and also gather the bytes in pending_. The Trace hooks turn those
 * bytes into a line, or drop them where the line already tells what they meant. Bytes that no hook
 * has claimed come out as a raw "bytes" line when FlushPending runs, so it must also run after the
 * last item for trailing bytes to show.
 */
#include "stagetool/tracing_input.h"

#include <cstring>

#include "stagetool/text_form.h"

TracingInput::TracingInput(std::istream& stream, std::ostream& text) : ObjectStreamInput(stream), text_(text) {}

int32_t TracingInput::Get() {
  int32_t c = ObjectStreamInput::Get();
  // A negative result is no byte, so it must not reach pending_.
  if (c >= 0) pending_.push_back(static_cast<uint8_t>(c));
  return c;
}

void TracingInput::Read(void* buffer, uint32_t count) {
  // Only what the stream really held is recorded.
  const uint64_t available = Remaining();
  ObjectStreamInput::Read(buffer, count);
  // With count 4 and 2 bytes remaining, got is 2, and TraceField then prints an Int32 as "bytes".
  const auto got = static_cast<size_t>(available < count ? available : count);
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  pending_.insert(pending_.end(), bytes, bytes + got);
}

void TracingInput::Line(const char* name, const std::string& item) {
  text_ << std::string(2 * static_cast<size_t>(indent_), ' ');
  if (name != nullptr) text_ << name << ": ";
  text_ << item << '\n';
}

void TracingInput::FlushPending() {
  if (pending_.empty()) return;
  Line(nullptr, "bytes " + text_form::Hex(pending_.data(), pending_.size()));
  pending_.clear();
}

void TracingInput::TraceField(FieldKind kind, const char* name) {
  const uint8_t* data = pending_.data();
  const size_t size = pending_.size();
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  std::string item;
  // A short read (the data ended) is printed as the bytes there were.
  switch (kind) {
    case FieldKind::Int32:
    case FieldKind::UInt32:
    case FieldKind::Float32:
      if (size == 4) {
        std::memcpy(&u32, data, 4);
      } else {
        kind = FieldKind::Bytes;
      }
      break;
    case FieldKind::Float64:
      if (size == 8) {
        std::memcpy(&u64, data, 8);
      } else {
        kind = FieldKind::Bytes;
      }
      break;
    default:
      break;
  }
  switch (kind) {
    case FieldKind::Int32:
      // The cast restores the sign: 0xFFFFFFFF prints as -1 here, but as 4294967295 under UInt32.
      item = "int32 " + std::to_string(static_cast<int32_t>(u32));
      break;
    case FieldKind::UInt32:
      item = "uint32 " + std::to_string(u32);
      break;
    case FieldKind::Float32:
      item = "float32 " + text_form::Float32(u32);
      break;
    case FieldKind::Float64:
      item = "float64 " + text_form::Float64(u64);
      break;
    case FieldKind::Bytes:
      item = "bytes " + text_form::Hex(data, size);
      break;
    case FieldKind::Chars:
      item = "chars " + text_form::Quote(data, size);
      break;
  }
  Line(name, item);
  // Cleared only now, because data points into pending_ while item is built.
  pending_.clear();
}

void TracingInput::TraceObjectBegin(const char* name, const char* className) {
  classes_.insert(className);
  // The object must already be counted here: with ObjectsRead() at 1 it is labelled @0.
  Line(name, std::string("object ") + className + " @" + std::to_string(ObjectsRead() - 1) + " {");
  pending_.clear();
  ++indent_;
}

void TracingInput::TraceReference(const char* name, int32_t index) {
  Line(name, "ref @" + std::to_string(index));
  pending_.clear();
}

void TracingInput::TraceReferenceEnd(bool created) {
  pending_.clear();
  // Only a created object opened a brace and raised indent_, so closing otherwise would unbalance
  // the nesting.
  if (!created) return;
  --indent_;
  Line(nullptr, "}");
}

void TracingInput::TraceMemberBegin(const char* name, const char* className) {
  classes_.insert(className);
  Line(name, std::string("member ") + className + " {");
  ++indent_;
}

void TracingInput::TraceMemberEnd() {
  --indent_;
  Line(nullptr, "}");
}
