/*
 * Turns the text form of object data back into bytes, one line at a time, without knowing the
 * classes. BuildObjects numbers the lines and hands them to a Builder, which writes each value at
 * once and keeps only a stack of open blocks and a count of objects. The stack decides where the
 * outer brackets go, and the count checks indexes and references. An error text stops the run at
 * its line; Finish must come last to catch blocks left open.
 */
#include "stagetool/build.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "stagetool/text_form.h"

namespace {

constexpr size_t kMaxClassName = 127;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Field names may name a part of a member, as "velocity.x" does.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Splits "keyword rest" and drops a leading "name: ".
std::string_view DropFieldName(std::string_view line) {
  // The scan stops at the first character a name cannot hold. In chars "a: b" that is the space
  // after chars, so the colon inside the quotes is not taken for a field name's.
  size_t i = 0;
  while (i < line.size() && IsNameChar(line[i])) ++i;
  if (i > 0 && i + 1 < line.size() && line[i] == ':' && line[i + 1] == ' ') return Trim(line.substr(i + 2));
  return line;
}

class Builder {
 public:
  explicit Builder(std::ostream& out) : out_(out) {}

  // Answers an error text, or nothing when the line is fine.
  std::optional<std::string> Line(std::string_view line, int number);
  std::optional<std::string> Finish();

 private:
  struct Block {
    bool object;
    int line;
  };

  void Put(const void* data, size_t size) {
    out_.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  void Put(uint8_t byte) { Put(&byte, 1); }
  template <class T>
  void PutValue(T value) {
    // Copies the value in the machine's own byte order, and the argument's type sets how many
    // bytes are written.
    Put(&value, sizeof value);
  }
  int ObjectDepth() const;
  std::optional<std::string> ObjectLine(std::string_view rest);
  std::optional<std::string> ReferenceLine(std::string_view rest);
  std::optional<std::string> Close();
  std::optional<std::string> Value(std::string_view keyword, std::string_view value);

  std::ostream& out_;
  std::vector<Block> blocks_;
  int32_t objects_ = 0;
  int lineNumber_ = 0;
};

// Members are not counted: an object inside a member at the top level is still outermost and gets
// brackets.
int Builder::ObjectDepth() const {
  int depth = 0;
  for (const Block& b : blocks_) depth += b.object ? 1 : 0;
  return depth;
}

std::optional<std::string> Builder::Line(std::string_view line, int number) {
  lineNumber_ = number;
  line = Trim(line);
  if (line.empty() || line.front() == '#') return {};
  if (line == "}") return Close();
  line = DropFieldName(line);
  size_t space = line.find(' ');
  std::string_view keyword = line.substr(0, space);
  // Without the check for npos, adding 1 would wrap to 0 and a lone keyword would be passed on as
  // its own value.
  std::string_view rest = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space + 1));
  if (keyword == "object") return ObjectLine(rest);
  if (keyword == "ref") return ReferenceLine(rest);
  if (keyword == "member") {
    if (rest.empty() || rest.back() != '{') return "a member line ends with '{'";
    blocks_.push_back({false, number});
    return {};
  }
  return Value(keyword, rest);
}

std::optional<std::string> Builder::ObjectLine(std::string_view rest) {
  if (rest.empty() || rest.back() != '{') return "an object line ends with '{'";
  rest = Trim(rest.substr(0, rest.size() - 1));
  size_t at = rest.rfind(" @");
  if (at != std::string_view::npos) {
    auto index = text_form::ParseInteger(rest.substr(at + 2), 1, INT32_MAX);
    if (!index) return "bad object index '" + std::string(rest.substr(at + 1)) + "'";
    // The index is optional, but when given it must be the next in order of opening lines. With
    // two objects written, only @3 is accepted, so references in edited text cannot silently shift
    // to another object.
    if (*index != objects_ + 1) {
      return "object index @" + std::to_string(*index) + " should be @" + std::to_string(objects_ + 1);
    }
    rest = Trim(rest.substr(0, at));
  }
  // An empty name would write just the zero byte that begins a reference.
  if (rest.empty()) return "an object needs a class name";
  if (rest.size() > kMaxClassName) return "class name longer than 127 bytes";
  // The name is written with a NUL at its end, so one inside would cut it short.
  if (rest.find('\0') != std::string_view::npos) return "class name holds a NUL";
  // This has to come before the new block is pushed, while depth 0 still means that nothing
  // encloses the object.
  if (ObjectDepth() == 0) Put(uint8_t{'['});
  Put(rest.data(), rest.size());
  Put(uint8_t{0});
  // Counted on opening, not on closing, so that a field inside the object may already refer to it.
  ++objects_;
  blocks_.push_back({true, lineNumber_});
  return {};
}

std::optional<std::string> Builder::ReferenceLine(std::string_view rest) {
  if (rest.size() < 2 || rest.front() != '@') return "a reference is 'ref @N'";
  auto index = text_form::ParseInteger(rest.substr(1), 0, INT32_MAX);
  if (!index) return "bad reference '" + std::string(rest) + "'";
  // Index 0 passes even before any object is written; otherwise only objects already opened can be
  // named.
  if (*index > objects_) {
    return "reference @" + std::to_string(*index) + " to an object not yet written (last is @" +
           std::to_string(objects_) + ")";
  }
  const bool outermost = ObjectDepth() == 0;
  if (outermost) Put(uint8_t{'['});
  Put(uint8_t{0});
  PutValue(static_cast<int32_t>(*index));
  if (outermost) Put(uint8_t{']'});
  return {};
}

std::optional<std::string> Builder::Close() {
  if (blocks_.empty()) return "'}' without an open object or member";
  const bool object = blocks_.back().object;
  blocks_.pop_back();
  // The block is popped first, so depth 0 now means that the closed object was the outermost one.
  if (object && ObjectDepth() == 0) Put(uint8_t{']'});
  return {};
}

std::optional<std::string> Builder::Value(std::string_view keyword, std::string_view value) {
  const std::string bad = "bad " + std::string(keyword) + " value '" + std::string(value) + "'";
  if (keyword == "int32") {
    auto v = text_form::ParseInteger(value, INT32_MIN, INT32_MAX);
    if (!v) return bad;
    // The cast fixes the size at four bytes, since PutValue goes by the type it is given.
    PutValue(static_cast<int32_t>(*v));
  } else if (keyword == "uint32") {
    auto v = text_form::ParseInteger(value, 0, UINT32_MAX);
    if (!v) return bad;
    PutValue(static_cast<uint32_t>(*v));
  } else if (keyword == "float32") {
    auto v = text_form::ParseFloat32(value);
    if (!v) return bad;
    PutValue(*v);
  } else if (keyword == "float64") {
    auto v = text_form::ParseFloat64(value);
    if (!v) return bad;
    PutValue(*v);
  } else if (keyword == "bytes") {
    auto v = text_form::ParseHex(value);
    if (!v) return bad;
    Put(v->data(), v->size());
  } else if (keyword == "chars") {
    auto v = text_form::ParseQuoted(value);
    if (!v) return bad;
    Put(v->data(), v->size());
  } else {
    return "unknown item '" + std::string(keyword) + "'";
  }
  return {};
}

std::optional<std::string> Builder::Finish() {
  if (blocks_.empty()) return {};
  return std::to_string(blocks_.back().line) + ": " + (blocks_.back().object ? "object" : "member") +
         " is never closed";
}

}  // namespace

bool BuildObjects(std::istream& text, std::ostream& binary, std::string& error) {
  Builder builder(binary);
  std::string line;
  int number = 0;
  while (std::getline(text, line)) {
    ++number;
    if (auto problem = builder.Line(line, number)) {
      // Bytes from earlier lines have already gone to the output, so a caller must discard it on
      // failure.
      error = std::to_string(number) + ": " + *problem;
      return false;
    }
  }
  if (auto problem = builder.Finish()) {
    // Finish puts the line where the innermost open block began in front itself; the current
    // number would only point at the end.
    error = *problem;
    return false;
  }
  return true;
}
