// The sound card the game drives, heard through the recording of what the
// virtual card played: a Sound Blaster plays block after block at the rate
// its time constant gives; without one nothing is recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/message_codes.h"
#include "setup/settings_bytes.h"
#include "support/game_run.h"
#include "support/stage_files.h"

namespace {

struct Recording {
  uint32_t rate = 0;
  uint32_t samples = 0;
};

uint32_t Le32(const Bytes& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// A short stage in the directory, played with its sound recorded.
Recording PlayRecorded(const TempDir& dir) {
  stage_files::WritePauseFile("pause.res", 200);
  stage_files::WriteStage("logo.stg", stage_files::Answering(Code(StageIndex::Quit), 30));
  const GameRun run = RunGame(dir, "--wav sound.wav");
  EXPECT_EQ(run.status, 0) << run.errors;
  const Bytes wav = dir.Read("sound.wav");
  if (wav.size() < 44) {
    ADD_FAILURE() << "no WAV file";
    return {};
  }
  return {Le32(wav, 24), Le32(wav, 40)};
}

// 1000000 / (256 - 210): what the card plays for 22050 samples a second.
constexpr uint32_t kCardRate = 21739;
// Half a second of blocks: only a player whose handler sits on the card's
// IRQ keeps restarting them.
constexpr uint32_t kManyBlocks = 8 * 1024;

const Bytes kCard = Chunk("SB__", {0x20, 0x02, 0x05, 0x00, 0x01, 0x00});

TEST(SettingsRunTest, TheSettingsFileChoosesTheSoundCard) {
  struct Case {
    const char* name;
    std::optional<Bytes> file;
    bool sound;
  };
  const Case cases[] = {
      {"no settings file", std::nullopt, false},
      {"only the magic", kMagic, false},
      {"the card after other chunks", Concat({kMagic, kVide, Chunk("MIX ", {0x02, 0x16, 0x00}), kCard}), true},
      {"a second card chunk is never read",
       Concat({kMagic, kCard, Chunk("SB__", {0x20, 0x00, 0x00, 0x00, 0x02, 0x00})}), true},
      {"a longer card chunk", Concat({kMagic, Chunk("SB__", {0x20, 0x02, 0x05, 0x00, 0x01, 0x00, 0, 0}), kVide}), true},
      {"a two-byte magic followed by a tag", Concat({{0x12, 0x34}, kCard}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.file) dir.Write("Setup.ini", *c.file);
    const Recording recording = PlayRecorded(dir);
    if (c.sound) {
      EXPECT_EQ(recording.rate, kCardRate);
      EXPECT_GT(recording.samples, kManyBlocks);
    } else {
      EXPECT_EQ(recording.samples, 0u);
    }
  }
}

TEST(SettingsRunTest, TheGameDrivesTheCardTheSetupProgramWasToldOf) {
  TempDir dir;
  // Video confirmed; port 240h, IRQ 5, DMA 3, 22 kHz and 2 channels chosen;
  // leave and save. Each key pressed and released on ticks of its own.
  std::vector<std::string> keys = {"Enter", "Enter", "Down", "Enter", "Down", "Enter", "Down",
                                   "Down",  "Enter", "Up",   "Enter", "Down", "Enter"};
  keys.insert(keys.end(), 11, "Up");
  keys.insert(keys.end(), {"Enter", "Down", "Down", "Enter", "Esc", "Esc", "Y"});
  std::ostringstream script;
  int tick = 2;
  for (const std::string& key : keys) {
    script << tick << " press " << key << "\n" << tick + 1 << " release " << key << "\n";
    tick += 2;
  }
  dir.WriteText("keys.txt", script.str());
  const GameRun setup = RunProgram(dir, "setup", "--keys keys.txt --ticks " + std::to_string(tick + 40));
  ASSERT_EQ(setup.status, 0) << setup.errors;
  const Bytes settings = dir.Read("Setup.ini");
  ASSERT_EQ(settings.size(), 41u);
  const Bytes card = Chunk("SB__", {0x40, 0x02, 0x05, 0x00, 0x03, 0x00});
  ASSERT_NE(std::search(settings.begin(), settings.end(), card.begin(), card.end()), settings.end());

  const Recording recording = PlayRecorded(dir);
  EXPECT_EQ(recording.rate, kCardRate);
  EXPECT_GT(recording.samples, kManyBlocks);
}

}  // namespace
