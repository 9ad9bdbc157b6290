#pragma once
// The DOS extender's dynamic-library loader, over dlopen. Module names are
// DOS names (resolved through the DOS file layer) or plain host paths.

namespace platform {

using HMODULE = void*;
using FARPROC = void*;

HMODULE LoadLibraryA(const char* name);  // nullptr on failure
FARPROC GetProcAddress(HMODULE module, const char* name);
bool FreeLibrary(HMODULE module);

}  // namespace platform
