#pragma once
// Set-1 scan codes by key name; the grey keys carry the E0h prefix.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScanCode {
  uint8_t code;  // make code, below 80h
  bool extended;
  bool operator==(const ScanCode&) const = default;
};

// Names are matched regardless of case: "Enter", "Left", "P", "Space", "F1",
// "KpEnter"...; a number "0x1c" is a plain code and "0xe048" an extended one.
std::optional<ScanCode> ScanCodeByName(std::string_view name);

// A name ScanCodeByName takes back: the key's first name, or its number.
std::string KeyName(ScanCode key);

// The bytes the keyboard sends for a press or a release.
void AppendScanBytes(ScanCode key, bool press, std::vector<uint8_t>& bytes);

}  // namespace platform
