#pragma once

#include "setup/file_class.h"
#include "setup/toolkit/application.h"

// The setup program: the main dialog over the settings store, which is saved at the end
// once the player agrees.
class MyApp : public TApplication {
 public:
  MyApp();

  void InitMainWindow() override;
  void Run() override;
  // 0, or 1 when the settings could not be written.
  int ExitStatus() const { return exitStatus_; }

 private:
  FileClass store_;
  int exitStatus_ = 0;
};
