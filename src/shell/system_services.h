#pragma once

#include <cstdint>
#include <memory>

#include "audio/sound_player.h"
#include "graphics/buffer_medium.h"
#include "graphics/video_medium.h"
#include "kernel/game_state.h"
#include "kernel/score_card.h"
#include "shell/interrupt_keyboard.h"
#include "shell/resource_registry.h"
#include "shell/timer.h"

namespace shell {

class ServicesHost;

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

  // The services, each nullptr outside StartServices .. Teardown. The score
  // card is reached as every stage reaches it, through ScoreCard::Current.
  static VideoMedium* Screen() { return screen_.get(); }
  static InterruptKeyboard* Keyboard() { return keyboard_.get(); }
  static SoundPlayer* Player() { return soundPlayer_.get(); }
  static VerticalNonDisplayTimer* Timer() { return timer_.get(); }
  static ResourceRegistry* Resources() { return resources_.get(); }

 private:
  static RealModeSelectors selectors_;
  static std::unique_ptr<VideoMedium> screen_;
  static std::unique_ptr<BufferMedium> canvas_;
  static std::unique_ptr<InterruptKeyboard> keyboard_;
  static std::unique_ptr<SoundPlayer> soundPlayer_;
  static std::unique_ptr<VerticalNonDisplayTimer> timer_;
  static std::unique_ptr<ScoreCard> scoreCard_;
  static std::unique_ptr<ResourceRegistry> resources_;
  static std::unique_ptr<GameState> gameState_;
  // What the stages and the sound effects reach the services through.
  static std::unique_ptr<ServicesHost> host_;
  // The timer's callback before the services set theirs.
  static TimerCallback timerCallbackBefore_;
};

}  // namespace shell
