// "hiscore.res" as the high-score table loads it.

#include <cstddef>
#include <cstdint>

#include "harness.h"
#include "table/high_score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  high_score_file::Load(fuzz::AsFile(data, size));
  return 0;
}
