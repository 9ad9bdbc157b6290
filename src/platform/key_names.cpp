/*
 * Translates between key names and set-1 scan codes, and turns a key into the bytes a keyboard
 * sends for it. Both directions read the same data: a table of named keys, the rows of digits and
 * letters, and the block of F1 to F10. ScanCodeByName tries a hexadecimal number first and then
 * those three sources, while KeyName searches the sources in the same order and falls back to a
 * number. The key scripts rely on the two agreeing, since what KeyName writes is read back by
 * ScanCodeByName.
 */
#include "platform/key_names.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/scan_codes.h"

namespace platform {

namespace {

struct NamedKey {
  const char* name;
  ScanCode scan;
};

// Order matters where several names share a code: KeyName returns the first match, so Esc, Ctrl,
// LShift, Alt, PageUp and PageDown are the names written, and the later aliases are only read.
constexpr NamedKey kKeys[] = {
    {"Esc", {scan::kEsc, false}},
    {"Escape", {scan::kEsc, false}},
    {"Minus", {scan::kMinus, false}},
    {"Equals", {scan::kEquals, false}},
    {"Backspace", {scan::kBackspace, false}},
    {"Tab", {scan::kTab, false}},
    {"LeftBracket", {scan::kLeftBracket, false}},
    {"RightBracket", {scan::kRightBracket, false}},
    {"Enter", {scan::kEnter, false}},
    {"Ctrl", {scan::kCtrl, false}},
    {"LCtrl", {scan::kCtrl, false}},
    {"Semicolon", {scan::kSemicolon, false}},
    {"Quote", {scan::kQuote, false}},
    {"Backquote", {scan::kBackquote, false}},
    {"LShift", {scan::kLeftShift, false}},
    {"Shift", {scan::kLeftShift, false}},
    {"Backslash", {scan::kBackslash, false}},
    {"Comma", {scan::kComma, false}},
    {"Period", {scan::kPeriod, false}},
    {"Slash", {scan::kSlash, false}},
    {"RShift", {scan::kRightShift, false}},
    {"KpMultiply", {scan::kKpMultiply, false}},
    {"Alt", {scan::kAlt, false}},
    {"LAlt", {scan::kAlt, false}},
    {"Space", {scan::kSpace, false}},
    {"CapsLock", {scan::kCapsLock, false}},
    {"NumLock", {scan::kNumLock, false}},
    {"ScrollLock", {scan::kScrollLock, false}},
    {"Kp7", {scan::kKp7, false}},
    {"Kp8", {scan::kKp8, false}},
    {"Kp9", {scan::kKp9, false}},
    {"KpMinus", {scan::kKpMinus, false}},
    {"Kp4", {scan::kKp4, false}},
    {"Kp5", {scan::kKp5, false}},
    {"Kp6", {scan::kKp6, false}},
    {"KpPlus", {scan::kKpPlus, false}},
    {"Kp1", {scan::kKp1, false}},
    {"Kp2", {scan::kKp2, false}},
    {"Kp3", {scan::kKp3, false}},
    {"Kp0", {scan::kKp0, false}},
    {"KpPeriod", {scan::kKpPeriod, false}},
    {"F11", {scan::kF11, false}},
    {"F12", {scan::kF12, false}},
    // The grey keys: same codes as their keypad twins, behind E0h.
    {"KpEnter", {scan::kEnter, true}},
    {"RCtrl", {scan::kCtrl, true}},
    {"KpDivide", {scan::kSlash, true}},
    {"RAlt", {scan::kAlt, true}},
    {"Home", {scan::kHome, true}},
    {"Up", {scan::kUp, true}},
    {"PageUp", {scan::kPageUp, true}},
    {"PgUp", {scan::kPageUp, true}},
    {"Left", {scan::kLeft, true}},
    {"Right", {scan::kRight, true}},
    {"End", {scan::kEnd, true}},
    {"Down", {scan::kDown, true}},
    {"PageDown", {scan::kPageDown, true}},
    {"PgDn", {scan::kPageDown, true}},
    {"Insert", {scan::kInsert, true}},
    {"Delete", {scan::kDelete, true}},
};

constexpr const char* kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// Runs parallel to kRows: each row's keys have consecutive codes from the start given here. E is
// at offset 2 in the second row, so its code is scan::kQ + 2.
constexpr int32_t kRowStarts[] = {scan::k1, scan::kQ, scan::kA, scan::kZ};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form of std::equal also compares lengths, so "Page" does not match "PageUp".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Upper(x) == Upper(y); });
}

std::optional<ScanCode> ParseNumber(std::string_view text) {
  // Allows one to four digits after 0x, enough for a prefix byte and a code byte.
  if (text.size() < 3 || text.size() > 6 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  std::string digits(text.substr(2));
  char* end = nullptr;
  unsigned long value = std::strtoul(digits.c_str(), &end, 16);
  // strtoul stops quietly at a bad digit and accepts a leading sign or space, so the end pointer
  // and the characters are both checked. "0x1g" fails the first test and "0x-1" the second.
  if (end != digits.c_str() + digits.size() || digits.find_first_of("+- ") != std::string::npos) return std::nullopt;
  const auto isMake = [](unsigned long code) { return code >= 1 && code < unsigned{scan::kReleaseBit}; };
  if (isMake(value)) return ScanCode{uint8_t(value), false};
  // For 0xe048 the high byte is the prefix and the low byte 48h is the make code. A low byte of
  // zero, or one with the release bit set, is refused.
  if ((value >> 8) == unsigned{scan::kExtendedPrefix} && isMake(value & 0xFF))
    return ScanCode{uint8_t(value & 0xFF), true};
  return std::nullopt;
}

}  // namespace

std::optional<ScanCode> ScanCodeByName(std::string_view name) {
  // A lone digit such as "1" is too short to be a number here, so it reaches the row search and
  // means the key.
  if (auto number = ParseNumber(name)) return number;
  for (const NamedKey& key : kKeys)
    if (SameIgnoringCase(name, key.name)) return key.scan;
  if (name.size() == 1) {
    // strchr also finds a string's terminator, which is why the NUL character is ruled out below;
    // it would otherwise give the code one past the row's end.
    char c = Upper(name[0]);
    for (size_t row = 0; row < std::size(kRows); ++row)
      if (const char* at = std::strchr(kRows[row], c); at != nullptr && c != '\0')
        return ScanCode{uint8_t(kRowStarts[row] + (at - kRows[row])), false};
  }
  // F1-F10 run in one block.
  if (name.size() >= 2 && name.size() <= 3 && Upper(name[0]) == 'F') {
    std::string digits(name.substr(1));
    if (digits.find_first_not_of("0123456789") == std::string::npos) {
      // At most two digits get here, so atoi cannot overflow. "F0" and "F13" fail the range test;
      // F11 and F12 were already found in the table, as their codes lie outside this block.
      int n = std::atoi(digits.c_str());
      if (n >= 1 && n <= 10) return ScanCode{uint8_t(scan::kF1 + n - 1), false};
    }
  }
  return std::nullopt;
}

std::string KeyName(ScanCode key) {
  for (const NamedKey& named : kKeys)
    if (named.scan == key) return named.name;
  if (!key.extended) {
    for (size_t row = 0; row < std::size(kRows); ++row) {
      // Signed arithmetic makes a code below the row's start negative, so that it fails the range
      // test instead of wrapping.
      const int32_t at = int32_t(key.code) - kRowStarts[row];
      if (at >= 0 && at < int32_t(std::strlen(kRows[row]))) return std::string(1, kRows[row][at]);
    }
    if (key.code >= scan::kF1 && key.code < scan::kF1 + 10) return "F" + std::to_string(key.code - scan::kF1 + 1);
  }
  // The longer form, such as 0xe05b, takes six characters and the terminator. ScanCodeByName reads
  // the number back only for a code from 1 up to below the release bit.
  char number[8];
  std::snprintf(number, sizeof number, key.extended ? "0xe0%02x" : "0x%02x", key.code);
  return number;
}

void AppendScanBytes(ScanCode key, bool press, std::vector<uint8_t>& bytes) {
  // The prefix goes before the release byte as well as the press byte, so an extended key adds two
  // bytes either way.
  if (key.extended) bytes.push_back(scan::kExtendedPrefix);
  bytes.push_back(uint8_t(press ? key.code : scan::Break(key.code)));
}

}  // namespace platform
