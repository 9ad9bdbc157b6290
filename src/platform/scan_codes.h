/*
 * Names keyboard codes and converts between the byte for a key going down and the byte for its
 * release. The key codes here stay below 80h, which leaves bit 7 free to mark a release. Several
 * names share one value, so a code alone cannot tell a grey key from its keypad twin.
 */
#pragma once

// Set-1 make codes of the keys the game and its tools name. Extended keys
// (arrows, grey Enter) arrive without their E0h prefix, as their keypad twins.

#include <cstdint>

namespace scan {

inline constexpr int32_t kEsc = 0x01;
inline constexpr int32_t k1 = 0x02;
inline constexpr int32_t k2 = 0x03;
inline constexpr int32_t k3 = 0x04;
inline constexpr int32_t k4 = 0x05;
inline constexpr int32_t k5 = 0x06;
inline constexpr int32_t k6 = 0x07;
inline constexpr int32_t k7 = 0x08;
inline constexpr int32_t k8 = 0x09;
inline constexpr int32_t k9 = 0x0A;
// Zero follows nine, as on the keyboard's top row: digits 1 to 9 are k1 + digit - 1, but 0 needs
// its own case.
inline constexpr int32_t k0 = 0x0B;
inline constexpr int32_t kMinus = 0x0C;
inline constexpr int32_t kEquals = 0x0D;
inline constexpr int32_t kBackspace = 0x0E;
inline constexpr int32_t kTab = 0x0F;
// Letters run along the keyboard's rows, not through the alphabet, so a code cannot be computed
// from a character.
inline constexpr int32_t kQ = 0x10;
inline constexpr int32_t kW = 0x11;
inline constexpr int32_t kE = 0x12;
inline constexpr int32_t kR = 0x13;
inline constexpr int32_t kT = 0x14;
inline constexpr int32_t kY = 0x15;
inline constexpr int32_t kU = 0x16;
inline constexpr int32_t kI = 0x17;
inline constexpr int32_t kO = 0x18;
inline constexpr int32_t kP = 0x19;
inline constexpr int32_t kLeftBracket = 0x1A;
inline constexpr int32_t kRightBracket = 0x1B;
inline constexpr int32_t kEnter = 0x1C;
// Right Ctrl differs from the left one only by the E0h prefix, so without it both are this code;
// the same goes for Alt.
inline constexpr int32_t kCtrl = 0x1D;
inline constexpr int32_t kA = 0x1E;
inline constexpr int32_t kS = 0x1F;
inline constexpr int32_t kD = 0x20;
inline constexpr int32_t kF = 0x21;
inline constexpr int32_t kG = 0x22;
inline constexpr int32_t kH = 0x23;
inline constexpr int32_t kJ = 0x24;
inline constexpr int32_t kK = 0x25;
inline constexpr int32_t kL = 0x26;
inline constexpr int32_t kSemicolon = 0x27;
inline constexpr int32_t kQuote = 0x28;
inline constexpr int32_t kBackquote = 0x29;
inline constexpr int32_t kLeftShift = 0x2A;
inline constexpr int32_t kBackslash = 0x2B;
inline constexpr int32_t kZ = 0x2C;
inline constexpr int32_t kX = 0x2D;
inline constexpr int32_t kC = 0x2E;
inline constexpr int32_t kV = 0x2F;
inline constexpr int32_t kB = 0x30;
inline constexpr int32_t kN = 0x31;
inline constexpr int32_t kM = 0x32;
inline constexpr int32_t kComma = 0x33;
inline constexpr int32_t kPeriod = 0x34;
inline constexpr int32_t kSlash = 0x35;
// The shifts have separate codes without any prefix, so left and right can be told apart.
inline constexpr int32_t kRightShift = 0x36;
inline constexpr int32_t kKpMultiply = 0x37;
inline constexpr int32_t kAlt = 0x38;
inline constexpr int32_t kSpace = 0x39;
inline constexpr int32_t kCapsLock = 0x3A;
inline constexpr int32_t kF1 = 0x3B;
inline constexpr int32_t kF2 = 0x3C;
inline constexpr int32_t kF3 = 0x3D;
inline constexpr int32_t kF4 = 0x3E;
inline constexpr int32_t kF5 = 0x3F;
inline constexpr int32_t kF6 = 0x40;
inline constexpr int32_t kF7 = 0x41;
inline constexpr int32_t kF8 = 0x42;
inline constexpr int32_t kF9 = 0x43;
inline constexpr int32_t kF10 = 0x44;
inline constexpr int32_t kNumLock = 0x45;
inline constexpr int32_t kScrollLock = 0x46;
inline constexpr int32_t kKp7 = 0x47;
inline constexpr int32_t kKp8 = 0x48;
inline constexpr int32_t kKp9 = 0x49;
inline constexpr int32_t kKpMinus = 0x4A;
inline constexpr int32_t kKp4 = 0x4B;
inline constexpr int32_t kKp5 = 0x4C;
inline constexpr int32_t kKp6 = 0x4D;
inline constexpr int32_t kKpPlus = 0x4E;
inline constexpr int32_t kKp1 = 0x4F;
inline constexpr int32_t kKp2 = 0x50;
inline constexpr int32_t kKp3 = 0x51;
inline constexpr int32_t kKp0 = 0x52;
inline constexpr int32_t kKpPeriod = 0x53;
// F11 and F12 do not continue the run from F1 to F10 (3Bh to 44h), so kF1 + 10 is kNumLock, not
// F11.
inline constexpr int32_t kF11 = 0x57;
inline constexpr int32_t kF12 = 0x58;

// The grey keys, as their keypad twins.
inline constexpr int32_t kHome = kKp7;
// Being equal to kKp8, this cannot stand beside it as a second case in one switch; that holds for
// each pair here.
inline constexpr int32_t kUp = kKp8;
inline constexpr int32_t kPageUp = kKp9;
inline constexpr int32_t kLeft = kKp4;
inline constexpr int32_t kRight = kKp6;
inline constexpr int32_t kEnd = kKp1;
inline constexpr int32_t kDown = kKp2;
inline constexpr int32_t kPageDown = kKp3;
inline constexpr int32_t kInsert = kKp0;
inline constexpr int32_t kDelete = kKpPeriod;

// The flipper keys of the shipped tables.
inline constexpr int32_t kLeftFlipper = kLeftShift;
inline constexpr int32_t kRightFlipper = kRightShift;

// On the wire: a grey key's bytes follow this prefix, and a release is its
// make code with this bit set.
inline constexpr int32_t kExtendedPrefix = 0xE0;
inline constexpr int32_t kReleaseBit = 0x80;

// A key's release byte (its break code), and the key a byte is about.
constexpr int32_t Break(int32_t make) { return make | kReleaseBit; }
// Leaves a make code unchanged, so it can be used on either kind of byte: 81h and 01h both give
// kEsc.
constexpr int32_t MakeOf(int32_t byte) { return byte & ~kReleaseBit; }
// Also true for kExtendedPrefix, which has bit 7 set; a reader of raw bytes must test for the
// prefix first.
constexpr bool IsBreak(int32_t byte) { return (byte & kReleaseBit) != 0; }

}  // namespace scan
