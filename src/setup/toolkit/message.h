#pragma once

#include <cstdint>

// Key messages carry set-1 scan codes.
#include "platform/scan_codes.h"

// One message of the toolkit: a key, a command of a control, or an answer.
struct TMessageData {
  std::int16_t type;
  std::int32_t value;
  bool operator==(const TMessageData&) const = default;
};

inline constexpr std::int16_t kKeyPressed = 1;   // value: set-1 scan code
inline constexpr std::int16_t kKeyReleased = 2;  // value: scan code without the release bit
inline constexpr std::int16_t kCommand = 16;     // value: id of the control that issued it
inline constexpr std::int16_t kQuit = -1;
inline constexpr std::int16_t kAnswerYes = static_cast<std::int16_t>(0xE000);
inline constexpr std::int16_t kAnswerNo = static_cast<std::int16_t>(0xE001);
// A left click on the screen; value: x | y << 16, in screen pixels.
inline constexpr std::int16_t kMouseClick = 32;
// The player closed the program's window.
inline constexpr std::int16_t kCloseWindow = 33;

inline TMessageData ClickMessage(int x, int y) { return {kMouseClick, x | y << 16}; }
inline int ClickX(const TMessageData& m) { return m.value & 0xFFFF; }
inline int ClickY(const TMessageData& m) { return (m.value >> 16) & 0xFFFF; }

inline bool IsRelease(const TMessageData& m, std::int32_t key) { return m.type == kKeyReleased && m.value == key; }
inline bool IsPress(const TMessageData& m, std::int32_t key) { return m.type == kKeyPressed && m.value == key; }
inline bool IsCommand(const TMessageData& m, std::int32_t id) { return m.type == kCommand && m.value == id; }
