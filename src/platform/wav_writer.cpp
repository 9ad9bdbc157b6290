/*
 * Builds a 44-byte header in memory, with numbers stored low byte first, then writes it and the
 * samples to the file.
 */
#include "platform/wav_writer.h"

#include <cstdio>

namespace platform {

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WriteWav(const std::string& path, uint32_t rate, const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> header;
  PutTag(header, "RIFF");
  // The RIFF size leaves out its own tag and size field: 4 bytes for WAVE, 24 for the format chunk
  // and 8 for the data chunk's head make 36.
  Put32(header, uint32_t(36 + samples.size()));
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  Put32(header, 16);
  Put16(header, 1);  // PCM
  Put16(header, 1);  // mono
  Put32(header, rate);
  Put32(header, rate);  // bytes per second
  Put16(header, 1);     // block align
  Put16(header, 8);     // bits per sample
  PutTag(header, "data");
  Put32(header, uint32_t(samples.size()));
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
            (samples.empty() || std::fwrite(samples.data(), 1, samples.size(), file) == samples.size());
  // Closing comes before `&& ok` so that it happens even after a failed write; a failed flush here
  // also counts as failure.
  if (file != nullptr) ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "Cannot write the sound file \"%s\".\n", path.c_str());
  return ok;
}

}  // namespace platform
