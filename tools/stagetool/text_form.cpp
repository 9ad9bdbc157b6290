/*
 * Turns bytes and floating-point bits into text that reads back to exactly the same bits, and
 * parses integers within given limits. Hex pairs with ParseHex, Quote with ParseQuoted, and the
 * float writers with their parsers. A parser returns an empty optional unless the whole text fits
 * its form, and no function keeps state between calls.
 */
#include "stagetool/text_form.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace text_form {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Copying the bytes is the defined way to see a float's bits; a pointer cast would break the
// aliasing rules. Both types must have the same size.
template <class Bits, class Value>
Bits BitsOf(Value value) {
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

template <class Value, class Bits>
Value ValueOf(Bits bits) {
  Value value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// "bits:0x..." with exactly the width's hex digits.
template <class Bits>
std::optional<Bits> ParseBits(std::string_view text) {
  constexpr std::string_view prefix = "bits:0x";
  // A 32-bit value takes 7 + 8 = 15 characters and a 64-bit one 23. With the length fixed, the
  // shifts below cannot push digits out.
  if (text.substr(0, prefix.size()) != prefix || text.size() != prefix.size() + 2 * sizeof(Bits)) return {};
  Bits bits = 0;
  for (char c : text.substr(prefix.size())) {
    int d = HexDigit(c);
    if (d < 0) return {};
    bits = static_cast<Bits>((bits << 4) | static_cast<Bits>(d));
  }
  return bits;
}

template <class Bits>
std::string BitsText(Bits bits) {
  char text[32];
  // Padded with zeros to the full width that ParseBits asks for: 1.0f as bits is
  // "bits:0x3F800000".
  std::snprintf(text, sizeof text, "bits:0x%0*" PRIX64, static_cast<int>(2 * sizeof(Bits)), uint64_t{bits});
  return text;
}

// The whole of text as a number for strtof/strtod; nullopt when anything is left over.
template <class Value>
std::optional<Value> ParseDecimal(std::string_view text, Value (*parse)(const char*, char**)) {
  if (text.empty() || text.size() > 64) return {};
  // strtof and strtod need a terminating zero, which a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  Value value = parse(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return {};
  return value;
}

}  // namespace

std::string Hex(const uint8_t* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  // Sized once: pictures and palettes make blocks of many kilobytes.
  std::string text(size == 0 ? 0 : 2 * size + (size - 1) / 32, ' ');
  char* out = text.data();
  for (size_t i = 0; i < size; ++i) {
    // The text starts out as spaces, so stepping over one character leaves a gap after each 32
    // bytes; 33 bytes make 66 digits and one gap.
    if (i > 0 && i % 32 == 0) ++out;
    *out++ = digits[data[i] >> 4];
    *out++ = digits[data[i] & 15];
  }
  return text;
}

std::optional<std::vector<uint8_t>> ParseHex(std::string_view text) {
  std::vector<uint8_t> bytes;
  // The first digit of a byte waiting for its second, or -1. Blanks are skipped even between the
  // two.
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    int d = HexDigit(c);
    if (d < 0) return {};
    if (high < 0) {
      high = d;
    } else {
      bytes.push_back(static_cast<uint8_t>(high << 4 | d));
      high = -1;
    }
  }
  // An odd number of digits is refused.
  if (high >= 0) return {};
  return bytes;
}

std::string Quote(const uint8_t* data, size_t size) {
  std::string text = "\"";
  for (size_t i = 0; i < size; ++i) {
    uint8_t c = data[i];
    if (c == '"' || c == '\\') {
      text += '\\';
      text += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      text += static_cast<char>(c);
    } else {
      char escape[5];
      // Always two digits, so a digit that follows is not drawn in: byte 1 and then '2' give
      // "\x012". The buffer holds these four characters and the terminator.
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      text += escape;
    }
  }
  return text + "\"";
}

std::optional<std::vector<uint8_t>> ParseQuoted(std::string_view text) {
  // The length test keeps a lone quote from serving as both the opening and the closing one.
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return {};
  text = text.substr(1, text.size() - 2);
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') return {};
    if (c != '\\') {
      bytes.push_back(static_cast<uint8_t>(c));
      continue;
    }
    // A backslash with nothing after it is refused, as in a text whose closing quote is itself
    // escaped.
    if (++i >= text.size()) return {};
    if (text[i] == '"' || text[i] == '\\') {
      bytes.push_back(static_cast<uint8_t>(text[i]));
    } else if (text[i] == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      bytes.push_back(static_cast<uint8_t>(HexDigit(text[i + 1]) << 4 | HexDigit(text[i + 2])));
      i += 2;
    } else {
      return {};
    }
  }
  return bytes;
}

// Nine significant digits bring any finite float back. The result is parsed again and compared as
// bits, since a NaN never equals itself; whatever does not return exactly is written in the bits
// form.
std::string Float32(uint32_t bits) {
  float value = ValueOf<float>(bits);
  char text[48];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  auto back = ParseDecimal<float>(text, std::strtof);
  if (back && BitsOf<uint32_t>(*back) == bits) return text;
  return BitsText(bits);
}

// Works like Float32, with the 17 digits a double needs.
std::string Float64(uint64_t bits) {
  double value = ValueOf<double>(bits);
  char text[48];
  std::snprintf(text, sizeof text, "%.17g", value);
  auto back = ParseDecimal<double>(text, std::strtod);
  if (back && BitsOf<uint64_t>(*back) == bits) return text;
  return BitsText(bits);
}

// The bits form is tried first, then decimal: "0.5" gives 0x3F000000.
std::optional<uint32_t> ParseFloat32(std::string_view text) {
  if (auto bits = ParseBits<uint32_t>(text)) return bits;
  auto value = ParseDecimal<float>(text, std::strtof);
  if (!value) return {};
  return BitsOf<uint32_t>(*value);
}

std::optional<uint64_t> ParseFloat64(std::string_view text) {
  if (auto bits = ParseBits<uint64_t>(text)) return bits;
  auto value = ParseDecimal<double>(text, std::strtod);
  if (!value) return {};
  return BitsOf<uint64_t>(*value);
}

std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max) {
  bool negative = !text.empty() && text.front() == '-';
  // The sign comes off before the base is chosen, so "-0x10" is read as -16.
  if (negative) text.remove_prefix(1);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty() || text.size() > 20) return {};
  uint64_t magnitude = 0;
  for (char c : text) {
    int d = HexDigit(c);
    if (d < 0 || d >= base) return {};
    // Tested before multiplying, because unsigned arithmetic would wrap without a sign of it.
    if (magnitude > (UINT64_MAX - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base)) return {};
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  // Past this test the magnitude fits int64_t, so neither the cast nor the negation can overflow.
  if (magnitude > static_cast<uint64_t>(INT64_MAX)) return {};
  int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (value < min || value > max) return {};
  return value;
}

}  // namespace text_form
