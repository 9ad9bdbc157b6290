// stagetool dump: a stage when the data does not open with a bracket (stage
// files begin with the stage root's own fields), otherwise an object file.

#include <cstddef>
#include <cstdint>
#include <sstream>

#include "harness.h"
#include "stagetool/dump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream binary(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream text;
  if (size > 0 && data[0] == '[') {
    DumpObjects(binary, text);
  } else {
    DumpStage(binary, text);
  }
  return 0;
}
