// A video driver module for the tests, built in several variants: which
// functions it claims (MODULE_CAPABILITY) and whether it exports them.

#include <cstdint>
#include <cstring>

extern "C" {

// What the host did with the module, read back through GetProcAddress.
struct ModuleLog {
  int powerOns;
  int shutDowns;
  int puts;
  uint8_t info[12];
};

#ifndef MODULE_WITHOUT_CAPABILITY
int Capability() { return MODULE_CAPABILITY; }
#endif

#ifdef MODULE_WITH_EXPORTS
ModuleLog moduleLog;

int PowerOn(const void* info) {
  ++moduleLog.powerOns;
  std::memcpy(moduleLog.info, info, sizeof moduleLog.info);
  return 1;
}

int ShutDown() {
  ++moduleLog.shutDowns;
  return 1;
}

void PutBufferToVRAM(int, int, int, int, const uint8_t*) { ++moduleLog.puts; }
#endif
}
