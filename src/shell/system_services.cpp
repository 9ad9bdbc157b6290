/*
 * Owns the program's services in static pointers, so that the timer callback and the exit
 * handlers, which are plain functions, can reach them. StartServices builds them in order and
 * lends raw pointers to the stage host, the sound effects and the game state; Teardown takes those
 * pointers back before it deletes anything. A failed check or exhausted memory goes through
 * EndProgram, a normal exit through TeardownAtExit, and both run Teardown. The ending flag keeps a
 * failure during that work from starting it again.
 */
#include "shell/system_services.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "audio/sound_effect_track.h"
#include "foundation/report.h"
#include "platform/dpmi.h"
#include "shell/services_host.h"
#include "shell/settings_file.h"
#include "shell/sound_card.h"

namespace shell {

RealModeSelectors SystemServices::selectors_;
std::unique_ptr<VideoMedium> SystemServices::screen_;
std::unique_ptr<BufferMedium> SystemServices::canvas_;
std::unique_ptr<InterruptKeyboard> SystemServices::keyboard_;
std::unique_ptr<SoundPlayer> SystemServices::soundPlayer_;
std::unique_ptr<VerticalNonDisplayTimer> SystemServices::timer_;
std::unique_ptr<ScoreCard> SystemServices::scoreCard_;
std::unique_ptr<ResourceRegistry> SystemServices::resources_;
std::unique_ptr<GameState> SystemServices::gameState_;
std::unique_ptr<ServicesHost> SystemServices::host_;
TimerCallback SystemServices::timerCallbackBefore_ = nullptr;

namespace {

constexpr unsigned kCanvasBytes = 320 * 240;
constexpr int32_t kNewGameLives = 3;

// Set once the program is on its way out.
bool ending = false;

// The report is written after the teardown, on the restored text screen,
// so that the player sees why the game stopped.
[[noreturn]] void EndProgram(const char* report) {
  // Set before the teardown, so that a check failing inside it is only printed. The exit call
  // below runs TeardownAtExit and with it a second Teardown, which finds the pointers already
  // empty.
  ending = true;
  SystemServices::Teardown();
  std::fprintf(stderr, "%s\n", report);
  std::exit(1);
}

void GameFailureHandler(std::ostringstream& report) {
  const std::string text = report.str();
  // A failure on the way out can only be written down.
  if (ending) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  EndProgram(text.c_str());
}

void OutOfMemory() {
  // Leaves without running the exit handlers, since the teardown is already under way and must not
  // be entered again.
  if (ending) std::_Exit(1);
  EndProgram("Out of memory");
}

void TeardownAtExit() {
  ending = true;
  SystemServices::Teardown();
}

uint16_t Selector(uint16_t segment) {
  uint16_t selector = 0;
  platform::DpmiSegmentToDescriptor(segment, selector);
  return selector;
}

}  // namespace

SystemServices::SystemServices(const char* settingsFileName) {
  StartServices(settingsFileName);
  SetFailureHandler(&GameFailureHandler);
  std::atexit(&TeardownAtExit);
  std::set_new_handler(&OutOfMemory);
}

void SystemServices::StartServices(const char* settingsFileName) {
  selectors_ = {Selector(0x0040), Selector(0xA000), Selector(0xB000), Selector(0xB800)};
  screen_ = std::make_unique<VideoMedium>(nullptr);
  canvas_ = std::make_unique<BufferMedium>(kCanvasBytes);
  keyboard_ = std::make_unique<InterruptKeyboard>();
  soundPlayer_.reset(CreateSoundPlayer(ReadSoundCardSettings(settingsFileName)));
  timer_ = std::make_unique<VerticalNonDisplayTimer>();
  // The sound player must exist by now: from here on a tick may run TickService, which uses it
  // without a null check.
  timerCallbackBefore_ = timer_->SetCallback(&TickService);
  scoreCard_ = std::make_unique<ScoreCard>(kNewGameLives);
  resources_ = std::make_unique<ResourceRegistry>();
  gameState_ = std::make_unique<GameState>();
  // Only lent; gameState_ keeps the ownership, and Teardown uninstalls the pointer before deleting
  // the object.
  GameState::Install(gameState_.get());
  host_ = std::make_unique<ServicesHost>();
  StageHost::Install(host_.get());
  SoundEffectTrack::SetResources(host_.get());
}

void SystemServices::Teardown() {
  StageHost::Install(nullptr);
  SoundEffectTrack::SetResources(nullptr);
  GameState::Install(nullptr);
  // The timer's callback outlives it; it must not call into services that are gone.
  if (timer_ != nullptr) timer_->SetCallback(timerCallbackBefore_);
  // Goes before the sound player, which the tick callback uses; the timer's destructor also puts
  // back the old interrupt vector and rate.
  timer_.reset();
  soundPlayer_.reset();
  keyboard_.reset();
  canvas_.reset();
  screen_.reset();
  scoreCard_.reset();
  resources_.reset();
  gameState_.reset();
  host_.reset();
}

void SystemServices::TickService() {
  VideoMedium::ApplyPendingWindow();
  // Runs inside the timer interrupt's handler, once for each tick that does not find the callback
  // still busy.
  soundPlayer_->Update();
}

}  // namespace shell
