/*
 * Assembles a complete sample file in memory as a string of bytes, with PutLittle writing the
 * header's numbers lowest byte first whatever the machine's own byte order.
 */
#include "sound/wau_file.h"

namespace sound {

namespace {

constexpr uint32_t kHeaderSize = 44;

void PutLittle(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WauFile(int32_t rate, const std::vector<int8_t>& samples) {
  const auto size = static_cast<uint32_t>(samples.size());
  std::string out;
  out.reserve(kHeaderSize + size);
  out += "RIFF";
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together: 100 samples give
  // 136.
  PutLittle(out, kHeaderSize - 8 + size, 4);
  out += "WAVEfmt ";
  PutLittle(out, 16, 4);                           // format chunk size
  PutLittle(out, 1, 2);                            // PCM
  PutLittle(out, 1, 2);                            // mono
  PutLittle(out, static_cast<uint32_t>(rate), 4);  // samples a second
  PutLittle(out, static_cast<uint32_t>(rate), 4);  // bytes a second
  PutLittle(out, 1, 2);                            // bytes a sample
  PutLittle(out, 8, 2);                            // bits a sample
  out += "data";
  PutLittle(out, size, 4);
  for (int8_t s : samples) out += static_cast<char>(s);
  return out;
}

}  // namespace sound
