#include "platform/library_loader.h"

#include <dlfcn.h>

#include <string>

#include "platform/dos_file.h"

namespace platform {

HMODULE LoadLibraryA(const char* name) {
  if (name == nullptr) return nullptr;
  std::string path = DosFindPath(name);
  // dlopen searches the system for a bare name; a module sits beside the game.
  if (path.find('/') == std::string::npos) path = "./" + path;
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (module == nullptr || name == nullptr) return nullptr;
  return dlsym(module, name);
}

bool FreeLibrary(HMODULE module) { return module != nullptr && dlclose(module) == 0; }

}  // namespace platform
