#pragma once
// The port's own settings, "jadeflip.ini" in the game directory: scaling,
// focus pause, volume, the host keys and gamepad inputs as game keys. Plain
// text with comments; the game's own "Setup.ini" is never touched.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/key_names.h"

namespace platform {

inline constexpr char kPortSettingsFile[] = "jadeflip.ini";

enum class Scaling { kInteger, kFit };

// A gamepad input: an SDL game controller button, or a trigger after them.
inline constexpr int kLeftTrigger = 100;
inline constexpr int kRightTrigger = 101;

struct PortSettings {
  Scaling scaling = Scaling::kInteger;
  bool focusPause = true;
  int volume = 100;  // percent
  bool mute = false;
  // Host key (by the game key it stands for by default) -> game key.
  std::map<uint16_t, ScanCode> keys;
  // Gamepad input -> game key.
  std::map<int, ScanCode> gamepad;

  // The game key a host key gives.
  ScanCode Remapped(ScanCode host) const;
};

// A host key's place in the key map.
inline uint16_t KeyIndex(ScanCode key) { return uint16_t((key.extended ? 0x100 : 0) | key.code); }

// The file with every default spelled out, as written on first run.
std::string DefaultPortSettingsText();

// Reads the settings from `text`; a line it cannot use is skipped and
// described in `problems` as "line N: reason".
PortSettings ParsePortSettings(const std::string& text, std::vector<std::string>& problems);

// Reads `path`, writing the defaults there first when it does not exist.
// Problems name the file and the line.
PortSettings LoadPortSettings(const std::string& path, std::vector<std::string>& problems);

// Writes the volume and mute into `path` in place, keeping every other line.
bool SaveSoundSettings(const std::string& path, int volume, bool mute);

}  // namespace platform
