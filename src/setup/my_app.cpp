/*
 * Opens the settings store on construction, runs the main dialog over it, and after the message
 * loop ends asks whether changed settings are to be written.
 */
#include "setup/my_app.h"

#include <cstdio>

#include "setup/end_dialog.h"
#include "setup/main_dialog.h"
#include "setup/settings_chunks.h"

MyApp::MyApp() {
  // Damage is reported but does not stop the program; fields that cannot be read show their
  // defaults.
  const OpenReport report = store_.Open(kSettingsFile, kSettingsMagic);
  if (report.damaged && report.soundBytes <= 4) {
    std::fprintf(stderr, "setup: %s: %s; its settings are ignored\n", kSettingsFile, report.reason.c_str());
  } else if (report.damaged) {
    std::fprintf(stderr, "setup: %s: %s; what follows byte %lld is ignored\n", kSettingsFile, report.reason.c_str(),
                 static_cast<long long>(report.soundBytes));
  }
}

void MyApp::InitMainWindow() { mainWindow_ = std::make_unique<MainDialog>(store_); }

void MyApp::Run() {
  TApplication::Run();
  if (!store_.Changed()) return;
  TEndDialog question;
  // A refusal leaves before Close with exit status 0; only a failed write sets it to 1.
  if (!question.Execute(Messages())) return;
  std::string error;
  if (!store_.Close(error)) {
    std::fprintf(stderr, "setup: the settings were not saved: %s\n", error.c_str());
    exitStatus_ = 1;
  }
}
