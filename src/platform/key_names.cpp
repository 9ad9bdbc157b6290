#include "platform/key_names.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

struct NamedKey {
  const char* name;
  ScanCode scan;
};

constexpr NamedKey kKeys[] = {
    {"Esc", {0x01, false}},
    {"Escape", {0x01, false}},
    {"Minus", {0x0C, false}},
    {"Equals", {0x0D, false}},
    {"Backspace", {0x0E, false}},
    {"Tab", {0x0F, false}},
    {"LeftBracket", {0x1A, false}},
    {"RightBracket", {0x1B, false}},
    {"Enter", {0x1C, false}},
    {"Ctrl", {0x1D, false}},
    {"LCtrl", {0x1D, false}},
    {"Semicolon", {0x27, false}},
    {"Quote", {0x28, false}},
    {"Backquote", {0x29, false}},
    {"LShift", {0x2A, false}},
    {"Shift", {0x2A, false}},
    {"Backslash", {0x2B, false}},
    {"Comma", {0x33, false}},
    {"Period", {0x34, false}},
    {"Slash", {0x35, false}},
    {"RShift", {0x36, false}},
    {"KpMultiply", {0x37, false}},
    {"Alt", {0x38, false}},
    {"LAlt", {0x38, false}},
    {"Space", {0x39, false}},
    {"CapsLock", {0x3A, false}},
    {"NumLock", {0x45, false}},
    {"ScrollLock", {0x46, false}},
    {"Kp7", {0x47, false}},
    {"Kp8", {0x48, false}},
    {"Kp9", {0x49, false}},
    {"KpMinus", {0x4A, false}},
    {"Kp4", {0x4B, false}},
    {"Kp5", {0x4C, false}},
    {"Kp6", {0x4D, false}},
    {"KpPlus", {0x4E, false}},
    {"Kp1", {0x4F, false}},
    {"Kp2", {0x50, false}},
    {"Kp3", {0x51, false}},
    {"Kp0", {0x52, false}},
    {"KpPeriod", {0x53, false}},
    {"F11", {0x57, false}},
    {"F12", {0x58, false}},
    // The grey keys: same codes as their keypad twins, behind E0h.
    {"KpEnter", {0x1C, true}},
    {"RCtrl", {0x1D, true}},
    {"KpDivide", {0x35, true}},
    {"RAlt", {0x38, true}},
    {"Home", {0x47, true}},
    {"Up", {0x48, true}},
    {"PageUp", {0x49, true}},
    {"PgUp", {0x49, true}},
    {"Left", {0x4B, true}},
    {"Right", {0x4D, true}},
    {"End", {0x4F, true}},
    {"Down", {0x50, true}},
    {"PageDown", {0x51, true}},
    {"PgDn", {0x51, true}},
    {"Insert", {0x52, true}},
    {"Delete", {0x53, true}},
};

constexpr const char* kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr uint8_t kRowStarts[] = {0x02, 0x10, 0x1E, 0x2C};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Upper(x) == Upper(y); });
}

std::optional<ScanCode> ParseNumber(std::string_view text) {
  if (text.size() < 3 || text.size() > 6 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  std::string digits(text.substr(2));
  char* end = nullptr;
  unsigned long value = std::strtoul(digits.c_str(), &end, 16);
  if (end != digits.c_str() + digits.size() || digits.find_first_of("+- ") != std::string::npos) return std::nullopt;
  if (value >= 0x01 && value <= 0x7F) return ScanCode{uint8_t(value), false};
  if ((value >> 8) == 0xE0 && (value & 0xFF) >= 0x01 && (value & 0xFF) <= 0x7F)
    return ScanCode{uint8_t(value & 0xFF), true};
  return std::nullopt;
}

}  // namespace

std::optional<ScanCode> ScanCodeByName(std::string_view name) {
  if (auto number = ParseNumber(name)) return number;
  for (const NamedKey& key : kKeys)
    if (SameIgnoringCase(name, key.name)) return key.scan;
  if (name.size() == 1) {
    char c = Upper(name[0]);
    for (size_t row = 0; row < std::size(kRows); ++row)
      if (const char* at = std::strchr(kRows[row], c); at != nullptr && c != '\0')
        return ScanCode{uint8_t(kRowStarts[row] + (at - kRows[row])), false};
  }
  // F1-F10 run 3Bh-44h.
  if (name.size() >= 2 && name.size() <= 3 && Upper(name[0]) == 'F') {
    std::string digits(name.substr(1));
    if (digits.find_first_not_of("0123456789") == std::string::npos) {
      int n = std::atoi(digits.c_str());
      if (n >= 1 && n <= 10) return ScanCode{uint8_t(0x3B + n - 1), false};
    }
  }
  return std::nullopt;
}

void AppendScanBytes(ScanCode key, bool press, std::vector<uint8_t>& bytes) {
  if (key.extended) bytes.push_back(0xE0);
  bytes.push_back(press ? key.code : uint8_t(key.code | 0x80));
}

}  // namespace platform
