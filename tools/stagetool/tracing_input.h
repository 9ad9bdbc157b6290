#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "foundation/object_stream.h"

// Reads an object stream like the game does and prints each item it reads as
// one line of text: the classes' own ReadFrom decides what the bytes mean.
class TracingInput : public ObjectStreamInput {
 public:
  TracingInput(std::istream& stream, std::ostream& text);

  int32_t Get() override;
  void Read(void* buffer, uint32_t count) override;

  // Prints bytes read but not yet claimed by an item.
  void FlushPending();
  // The classes of every object and member read so far.
  const std::set<std::string>& ClassesMet() const { return classes_; }

 protected:
  void TraceStart() override { FlushPending(); }
  void TraceField(FieldKind kind, const char* name) override;
  void TraceObjectBegin(const char* name, const char* className) override;
  void TraceReference(const char* name, int32_t index) override;
  void TraceReferenceEnd(bool created) override;
  void TraceMemberBegin(const char* name, const char* className) override;
  void TraceMemberEnd() override;

 private:
  void Line(const char* name, const std::string& item);

  std::ostream& text_;
  std::vector<uint8_t> pending_;
  int indent_ = 0;
  std::set<std::string> classes_;
};
