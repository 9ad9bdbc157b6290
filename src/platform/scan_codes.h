#pragma once

// Set-1 make codes of the keys the game and its tools name. Extended keys
// (arrows, grey Enter) arrive without their E0h prefix, as their keypad twins.

#include <cstdint>

namespace scan {

inline constexpr int32_t kEsc = 0x01;
inline constexpr int32_t kBackspace = 0x0E;
inline constexpr int32_t kTab = 0x0F;
inline constexpr int32_t kQ = 0x10;
inline constexpr int32_t kY = 0x15;
inline constexpr int32_t kP = 0x19;
inline constexpr int32_t kEnter = 0x1C;
inline constexpr int32_t kCtrl = 0x1D;
inline constexpr int32_t kA = 0x1E;
inline constexpr int32_t kLeftShift = 0x2A;
inline constexpr int32_t kZ = 0x2C;
inline constexpr int32_t kN = 0x31;
inline constexpr int32_t kM = 0x32;
inline constexpr int32_t kSlash = 0x35;
inline constexpr int32_t kRightShift = 0x36;
inline constexpr int32_t kAlt = 0x38;
inline constexpr int32_t kSpace = 0x39;
inline constexpr int32_t kUp = 0x48;
inline constexpr int32_t kLeft = 0x4B;
inline constexpr int32_t kRight = 0x4D;
inline constexpr int32_t kDown = 0x50;

// The flipper keys of the shipped tables.
inline constexpr int32_t kLeftFlipper = kLeftShift;
inline constexpr int32_t kRightFlipper = kRightShift;

}  // namespace scan
