#include "shell/system_services.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "audio/sound_effect_track.h"
#include "foundation/report.h"
#include "platform/dpmi.h"
#include "shell/services_host.h"
#include "shell/settings_file.h"
#include "shell/sound_card.h"

namespace shell {

RealModeSelectors SystemServices::selectors;
VideoMedium* SystemServices::screen = nullptr;
BufferMedium* SystemServices::canvas = nullptr;
InterruptKeyboard* SystemServices::keyboard = nullptr;
SoundPlayer* SystemServices::soundPlayer = nullptr;
VerticalNonDisplayTimer* SystemServices::timer = nullptr;
ScoreCard* SystemServices::scoreCard = nullptr;
ResourceRegistry* SystemServices::resources = nullptr;

namespace {

constexpr unsigned kCanvasBytes = 320 * 240;
constexpr int32_t kNewGameLives = 3;

ServicesHost host;
TimerCallback timerCallbackBefore = nullptr;
// Set once the program is on its way out.
bool ending = false;

// The report is written after the teardown, on the restored text screen,
// so that the player sees why the game stopped.
[[noreturn]] void EndProgram(const char* report) {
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
  selectors = {Selector(0x0040), Selector(0xA000), Selector(0xB000), Selector(0xB800)};
  screen = new VideoMedium(nullptr);
  canvas = new BufferMedium(kCanvasBytes);
  keyboard = new InterruptKeyboard;
  soundPlayer = CreateSoundPlayer(ReadSoundCardSettings(settingsFileName));
  timer = new VerticalNonDisplayTimer;
  timerCallbackBefore = timer->SetCallback(&TickService);
  scoreCard = new ScoreCard(kNewGameLives);
  resources = new ResourceRegistry;
  StageHost::Install(&host);
  SoundEffectTrack::SetResources(&host);
}

void SystemServices::Teardown() {
  StageHost::Install(nullptr);
  SoundEffectTrack::SetResources(nullptr);
  // The timer's callback outlives it; it must not call into services that are gone.
  if (timer != nullptr) timer->SetCallback(timerCallbackBefore);
  delete std::exchange(timer, nullptr);
  delete std::exchange(soundPlayer, nullptr);
  delete std::exchange(keyboard, nullptr);
  delete std::exchange(canvas, nullptr);
  delete std::exchange(screen, nullptr);
  delete std::exchange(scoreCard, nullptr);
  delete std::exchange(resources, nullptr);
}

void SystemServices::TickService() {
  VideoMedium::ApplyPendingWindow();
  soundPlayer->Update();
}

}  // namespace shell
