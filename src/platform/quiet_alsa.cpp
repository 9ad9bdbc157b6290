#include "platform/quiet_alsa.h"

#include <dlfcn.h>

namespace platform {

namespace {
void Ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void QuietAlsa() {
  // The library SDL loads itself, so the handler reaches its calls; loading
  // it here costs nothing when SDL will load it anyway.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&Ignore);
}

}  // namespace platform
