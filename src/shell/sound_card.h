#pragma once

#include <optional>

#include "shell/settings_file.h"

class SoundPlayer;

namespace shell {

// Whether a Sound Blaster can be set to these values (ports 210h to 280h,
// IRQ 2, 3, 5, 7 or 10, 8-bit DMA channel 0, 1 or 3). Others could take over
// the timer's or the keyboard's interrupt.
bool IsSoundBlasterSetting(const SoundCardSettings& card);

// The game's sound player: a Sound Blaster player at 22050 samples a second
// for a card the settings name, else (or when its DMA memory cannot be had)
// a silent player. The virtual PC gets the card the player set up.
SoundPlayer* CreateSoundPlayer(const std::optional<SoundCardSettings>& card);

}  // namespace shell
