/*
 * Starts the platform, then either stores the default settings and exits or runs the interactive
 * program. The label language is chosen before the application object exists, because LabelImage
 * reads that choice at each call.
 */
#include <cstdio>
#include <string>

#include "platform/entry.h"
#include "platform/program_hooks.h"
#include "setup/default_settings.h"
#include "setup/labels.h"
#include "setup/my_app.h"
#include "setup/toolkit/message_queue.h"

namespace {
// Closing the window is answered like leaving with Esc: the save question first.
void CloseRequested() { PostMessage({kCloseWindow, 0}); }
}  // namespace

int main(int argc, char** argv) {
  platform::StartPlatform(argc, argv, platform::Program::kSetup);
  if (platform::ProgramOptions().defaults) {
    std::string error;
    if (WriteDefaultSettings(error)) return 0;
    std::fprintf(stderr, "setup: the settings were not saved: %s\n", error.c_str());
    return 1;
  }
  UseEnglishLabels(WantsEnglish(platform::ProgramOptions().language));
  platform::SetCloseRequest(&CloseRequested);
  int status = 0;
  {
    // The block destroys the application before main returns, so its status is copied out first.
    MyApp app;
    app.Run();
    status = app.ExitStatus();
  }
  return status;
}
