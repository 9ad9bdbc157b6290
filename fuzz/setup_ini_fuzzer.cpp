// "Setup.ini" as the setup program reads it: the chunks, the values its
// dialogs show, and the file written back after a change.

#include <cstddef>
#include <cstdint>
#include <string>

#include "harness.h"
#include "setup/settings_chunks.h"

namespace {

// The fields the dialogs show and change.
constexpr ChunkField kFields[] = {
    {kSoundBlasterTag, 0, 2}, {kSoundBlasterTag, 2, 2}, {kSoundBlasterTag, 4, 2},
    {kMixTag, 0, 1},          {kMixTag, 1, 2},          {kVideoTag, 0, 1},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = fuzz::AsFile(data, size);
  FileClass store;
  store.Open(path, kSettingsMagic);
  for (const ChunkField& field : kFields) {
    int value = 0;
    if (ReadField(store, field, value)) StoreField(store, field, value + 1);
  }
  store.Remove(kVideoTag);
  std::string error;
  store.Close(error);
  return 0;
}
