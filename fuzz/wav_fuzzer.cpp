// WAVE files as stagetool makes sound effects of them, and sample files as
// it writes them out as WAVE files.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "harness.h"
#include "stagetool/sample_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string wau, error;
  sample_files::WavToWau(fuzz::AsFile(data, size), 11025, wau, error);
  uint32_t rate = 0;
  std::vector<uint8_t> samples;
  sample_files::ReadWau(std::vector<uint8_t>(data, data + size), rate, samples, error);
  return 0;
}
