// stagetool build: any text is either transcoded or refused with its line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "harness.h"
#include "stagetool/build.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream binary(std::ios::binary);
  std::string error;
  // A refusal must say where.
  if (!BuildObjects(text, binary, error) && error.empty()) std::abort();
  return 0;
}
