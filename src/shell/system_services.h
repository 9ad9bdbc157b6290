#pragma once

#include <cstdint>

#include "audio/sound_player.h"
#include "graphics/buffer_medium.h"
#include "graphics/video_medium.h"
#include "kernel/score_card.h"
#include "shell/interrupt_keyboard.h"
#include "shell/resource_registry.h"
#include "shell/timer.h"

namespace shell {

// Protected-mode selectors of the real-mode segments the game reaches.
struct RealModeSelectors {
  uint16_t biosData = 0;  // 0040h
  uint16_t video = 0;     // A000h
  uint16_t mono = 0;      // B000h
  uint16_t text = 0;      // B800h
};

// Everything that lives as long as the program. Constructing it brings the
// machine up from the settings file and arranges for the teardown at exit;
// from then on a failed check ends the program with its report and status 1.
class SystemServices {
 public:
  explicit SystemServices(const char* settingsFileName);

  // The services alone, without the failure handler, the exit-time teardown
  // and the out-of-memory handler the constructor adds to them.
  static void StartServices(const char* settingsFileName);
  // Deletes the services in the order that restores the machine; each one
  // that exists, once.
  static void Teardown();
  // The timer's callback: the pending screen window, then the sound.
  static void TickService();

  static RealModeSelectors selectors;
  static VideoMedium* screen;
  static BufferMedium* canvas;
  static InterruptKeyboard* keyboard;
  static SoundPlayer* soundPlayer;
  static VerticalNonDisplayTimer* timer;
  static ScoreCard* scoreCard;
  static ResourceRegistry* resources;
};

}  // namespace shell
