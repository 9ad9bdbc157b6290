// The game: services from the settings file, the two pause components from
// "pause.res", then the stages.

#include <fstream>

#include "foundation/object_stream.h"
#include "kernel/score_card.h"
#include "platform/dos_file.h"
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
  std::ifstream pauseFile;
  // A missing file fails the first object's bracket check, which is reported.
  platform::DosOpenData(pauseFile, "pause.res");
  ObjectStreamInput pauseReader(pauseFile);
  Object* first = pauseReader.ReadOwned("pause");
  Object* second = pauseReader.ReadOwned("pause");
  shell::SetPauseComponents(first, second);
  shell::FillStageTable();
  ScoreCard::Current()->NewGame();
  shell::RunStages();
  return 0;
}
