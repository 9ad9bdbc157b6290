#include "shell/settings_file.h"

#include <cstring>
#include <fstream>

#include "platform/dos_file.h"

namespace shell {

namespace {

constexpr char kSoundBlasterTag[4] = {'S', 'B', '_', '_'};
constexpr int32_t kSoundBlasterPayload = 6;

template <class T>
bool ReadLittleEndian(std::istream& in, T& value) {
  unsigned char bytes[sizeof(T)];
  if (!in.read(reinterpret_cast<char*>(bytes), sizeof(T))) return false;
  value = 0;
  for (size_t i = sizeof(T); i-- > 0;) value = static_cast<T>(value << 8 | bytes[i]);
  return true;
}

}  // namespace

std::optional<SoundCardSettings> ReadSoundCardSettings(const char* fileName) {
  std::ifstream file;
  if (!platform::DosOpenInput(file, fileName)) return std::nullopt;
  uint32_t magic = 0;
  if (!ReadLittleEndian(file, magic) || magic != kSettingsMagic) return std::nullopt;
  while (file.good()) {
    char tag[4];
    int32_t length = 0;
    if (!file.read(tag, sizeof tag) || !ReadLittleEndian(file, length)) break;
    if (std::memcmp(tag, kSoundBlasterTag, sizeof tag) == 0) {
      // A payload too short for the three values would borrow them from
      // whatever follows it.
      if (length < kSoundBlasterPayload) return std::nullopt;
      SoundCardSettings card;
      if (!ReadLittleEndian(file, card.port) || !ReadLittleEndian(file, card.irq) ||
          !ReadLittleEndian(file, card.dmaChannel)) {
        return std::nullopt;
      }
      return card;
    }
    // A negative length would lead back to chunks already read, for ever.
    if (length < 0) break;
    file.seekg(length, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace shell
