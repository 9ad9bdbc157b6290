#include "platform/entry.h"
#include "setup/my_app.h"

int main(int argc, char** argv) {
  platform::StartPlatform(argc, argv);
  int status = 0;
  {
    MyApp app;
    app.Run();
    status = app.ExitStatus();
  }
  return status;
}
