/*
 * Checks how a sound card's port, interrupt and DMA channel are read from a settings file, which
 * is a magic followed by tagged chunks. Each case writes its bytes into a fresh directory and
 * compares the answer, where nullopt means that no card was found.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "setup/settings_bytes.h"
#include "support/temp_dir.h"

namespace {

using shell::ReadSoundCardSettings;
using shell::SoundCardSettings;

// Three 16-bit values, low byte first: 0x40, 0x02 is port 0x240, then come interrupt 5 and DMA
// channel 3.
const Bytes kCard = Chunk("SB__", {0x40, 0x02, 0x05, 0x00, 0x03, 0x00});
const SoundCardSettings kCardValues{0x240, 5, 3};

struct SettingsCase {
  const char* name;
  std::optional<Bytes> file;  // nothing: no settings file at all
  std::optional<SoundCardSettings> expected;
};

TEST(SettingsFileTest, TheFirstSoundBlasterChunkNamesTheCard) {
  // A third argument to Chunk gives a size that differs from the data: 4 + kCard.size() swallows
  // the card behind the chunk, and 6 promises more than the 3 bytes present.
  const SettingsCase cases[] = {
      {"no file", std::nullopt, std::nullopt},
      {"an empty file", Bytes{}, std::nullopt},
      {"only the magic", kMagic, std::nullopt},
      {"only the card", Concat({kMagic, kCard}), kCardValues},
      {"the card after other chunks", Concat({kMagic, kVide, Chunk("MIX ", {0x02, 0x16, 0x00}), kCard}), kCardValues},
      {"a second card is never read", Concat({kMagic, kCard, Chunk("SB__", {0x20, 0x02, 0x07, 0x00, 0x01, 0x00})}),
       kCardValues},
      {"a longer card chunk", Concat({kMagic, Chunk("SB__", {0x20, 0x02, 0x07, 0x00, 0x01, 0x00, 0xEE, 0xEE}), kVide}),
       SoundCardSettings{0x220, 7, 1}},
      {"a two-byte magic followed by a tag", Concat({{0x12, 0x34}, kCard}), std::nullopt},
      {"a wrong magic", Concat({{0x34, 0x12, 0x00, 0x00}, kCard}), std::nullopt},
      {"a chunk running past the end hides what follows it",
       Concat({kMagic, Chunk("Vide", {'V', 'G', 'A', ' '}, 4 + kCard.size()), kCard}), std::nullopt},
      {"a chunk running back ends the chunks", Concat({kMagic, Chunk("Vide", {}, -8), kCard}), std::nullopt},
      {"a card chunk too short for its values", Concat({kMagic, Chunk("SB__", {0x20, 0x02}), kVide}), std::nullopt},
      {"a file that ends inside the card", Concat({kMagic, Chunk("SB__", {0x20, 0x02, 0x07}, 6)}), std::nullopt},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // An empty optional leaves the directory without the file, while empty Bytes make a file of
    // length zero.
    if (c.file) dir.Write("setup.ini", *c.file);
    EXPECT_EQ(ReadSoundCardSettings("setup.ini"), c.expected);
  }
}

TEST(SettingsFileTest, TheFileTheSetupProgramNamesIsFoundWhateverItsCase) {
  TempDir dir;
  dir.Write("Setup.ini", Concat({kMagic, kVide, kCard}));
  EXPECT_EQ(ReadSoundCardSettings("setup.ini"), kCardValues);
}

}  // namespace
