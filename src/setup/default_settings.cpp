/*
 * Resets three chunks to their blank payloads in the settings file, carrying over the other chunks
 * Open could read.
 */
#include "setup/default_settings.h"

#include "setup/file_class.h"
#include "setup/settings_chunks.h"

bool WriteDefaultSettings(std::string& error) {
  FileClass store;
  store.Open(kSettingsFile, kSettingsMagic);
  store.Store(kVideoTag, kVideoBlank, 0, kVideoBlank);
  store.Store(kSoundBlasterTag, kSoundBlasterBlank, 0, kSoundBlasterBlank);
  store.Store(kMixTag, kMixBlank, 0, kMixBlank);
  return store.Close(error);
}
