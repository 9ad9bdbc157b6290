// The game: services from the settings file, the two pause components from
// "pause.res", then the stages.

#include "kernel/score_card.h"
#include "platform/entry.h"
#include "platform/program_hooks.h"
#include "shell/autoplayer.h"
#include "shell/stage_sequencer.h"
#include "shell/system_services.h"

int main(int argc, char** argv) {
  platform::StartPlatform(argc, argv, platform::Program::kGame);
  platform::SetFocusPauseGate(&shell::PWouldPause);
  shell::Autoplayer::Start(platform::ProgramOptions());
  shell::SystemServices services("setup.ini");
  shell::ReadPauseComponents("pause.res");
  shell::FillStageTable();
  ScoreCard::Current()->NewGame();
  shell::RunStages();
  return 0;
}
