// Stage music and sound effects heard through the recording of what the
// virtual Sound Blaster played: the first stage plays its module until it
// ends, the second is silent, so the recording shows the music, its fade at
// the stage's end and the silence after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sample_file.h"
#include "kernel/message_codes.h"
#include "setup/settings_bytes.h"
#include "support/game_run.h"
#include "support/module_builder.h"
#include "support/stage_files.h"

namespace {

constexpr int32_t kBlock = 1024;
// The stage's end fades its music out over 16 × 4 mixed blocks.
constexpr int32_t kFadeBlocks = 64;
constexpr int32_t kMusicTicks = 120;
constexpr int32_t kRunTicks = 420;
// Samples the card plays per timer tick: 1000000 / (256 - 210) over 59.42.
constexpr double kSamplesPerTick = 21739.0 / 59.42;
constexpr char kModuleName[] = ".\\music\\STAGE.MOD";

const Bytes kSettings = Concat({kMagic, Chunk("SB__", {0x20, 0x02, 0x05, 0x00, 0x01, 0x00})});

// A held note of a square wave, +100 and -100 by turns, on one channel.
std::string Music() {
  ModuleBuilder module;
  std::vector<int8_t> wave(64, 100);
  std::fill(wave.begin() + 32, wave.end(), -100);
  const int instrument = module.AddInstrument(wave, 64, 0, 64);
  module.SetCell(0, 0, 0, 428, static_cast<uint8_t>(instrument));
  return module.Bytes();
}

void WriteFile(const TempDir& dir, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories((dir.Path() / name).parent_path());
  dir.Write(name, Bytes(bytes.begin(), bytes.end()));
}

// Runs "logo.stg" (given) and then a silent "begin.stg" with the card
// recorded; answers the recorded samples.
std::vector<uint8_t> PlayRecorded(const TempDir& dir, stage_files::StageSpec logo) {
  dir.Write("Setup.ini", kSettings);
  stage_files::WritePauseFile("pause.res", 200);
  logo.answer = Code(StageIndex::Begin);
  stage_files::WriteStage("logo.stg", logo);
  stage_files::WriteStage("begin.stg", {});
  const GameRun run = RunGame(dir, "--wav sound.wav --ticks " + std::to_string(kRunTicks));
  EXPECT_EQ(run.status, 0) << run.errors;
  const Bytes wav = dir.Read("sound.wav");
  if (wav.size() < 44) {
    ADD_FAILURE() << "no WAV file";
    return {};
  }
  return {wav.begin() + 44, wav.end()};
}

// How far each card block strays from the silence level at most.
std::vector<int32_t> BlockLoudness(const std::vector<uint8_t>& samples, uint8_t silence) {
  std::vector<int32_t> loudness;
  for (size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
    int32_t most = 0;
    for (size_t i = at; i < at + kBlock; ++i) most = std::max(most, std::abs(samples[i] - silence));
    loudness.push_back(most);
  }
  return loudness;
}

TEST(AudioRunTest, StageMusicPlaysUntilTheStageEndsAndThenFadesOut) {
  TempDir dir;
  WriteFile(dir, "music/STAGE.MOD", Music());
  stage_files::StageSpec logo;
  logo.module = kModuleName;
  logo.repeat = -1;
  logo.ticks = kMusicTicks;
  const std::vector<uint8_t> samples = PlayRecorded(dir, logo);
  ASSERT_GT(samples.size(), static_cast<size_t>(kRunTicks * kSamplesPerTick * 0.95));

  // The card starts on a silent buffer, and the run ends in silence.
  const uint8_t silence = samples.front();
  const std::vector<int32_t> loudness = BlockLoudness(samples, silence);
  const auto sounding = [](int32_t l) { return l > 0; };
  const auto first = std::find_if(loudness.begin(), loudness.end(), sounding);
  ASSERT_NE(first, loudness.end()) << "no music";
  const auto start = static_cast<int32_t>(first - loudness.begin());
  const int32_t full = *first;
  const auto fadeStart = static_cast<int32_t>(
      std::find_if(first, loudness.end(), [full](int32_t l) { return l < full; }) - loudness.begin());
  const auto end = static_cast<int32_t>(std::find(loudness.begin() + fadeStart, loudness.end(), 0) - loudness.begin());
  ASSERT_LT(end, static_cast<int32_t>(loudness.size())) << "the music never fell silent";

  // The music starts with the stage and plays at one loudness, above and
  // below the silence, for as long as the stage runs.
  EXPECT_LE(start, 3);
  EXPECT_GT(full, 10);
  const auto music = samples.begin() + start * kBlock;
  EXPECT_GT(*std::max_element(music, music + kBlock), silence);
  EXPECT_LT(*std::min_element(music, music + kBlock), silence);
  // The fade is heard once the blocks mixed ahead have played, and its first
  // block is still mixed at full loudness.
  const double stageBlocks = kMusicTicks * kSamplesPerTick / kBlock;
  EXPECT_GE(fadeStart - start, stageBlocks) << start << " " << fadeStart << " " << end;
  EXPECT_LE(fadeStart - start, stageBlocks + 4) << start << " " << fadeStart << " " << end;

  // Then it grows quieter block by block and is cut off after the fade.
  for (int32_t block = fadeStart; block < end; ++block) {
    EXPECT_LE(loudness[block], loudness[block - 1]) << "block " << block;
  }
  EXPECT_GE(end - fadeStart, kFadeBlocks - 4);
  EXPECT_LE(end - fadeStart, kFadeBlocks + 1);
  EXPECT_TRUE(
      std::all_of(samples.begin() + end * kBlock, samples.end(), [silence](uint8_t s) { return s == silence; }));
}

TEST(AudioRunTest, AStageWhoseMusicCannotPlayRunsSilently) {
  struct Case {
    const char* name;
    std::string file;  // empty: no file at all
  };
  const Case cases[] = {
      {"a missing module", ""},
      {"a file that is not a module", std::string(2000, 'x')},
      {"a module cut short in its patterns", Music().substr(0, 1200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (!c.file.empty()) WriteFile(dir, "music/STAGE.MOD", c.file);
    stage_files::StageSpec logo;
    logo.module = kModuleName;
    logo.repeat = -1;
    logo.ticks = 60;
    const std::vector<uint8_t> samples = PlayRecorded(dir, logo);
    ASSERT_GT(samples.size(), static_cast<size_t>(kRunTicks * kSamplesPerTick * 0.95));
    const uint8_t silence = samples.front();
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [silence](uint8_t s) { return s == silence; }));
  }
}

TEST(AudioRunTest, ASoundEffectOfTheStagePlaysOnceFromItsFile) {
  // At the card's own rate every sample of the file is one sample played.
  constexpr int32_t kLength = 2000;
  TempDir dir;
  WriteFile(dir, "sound/HIT.WAU", SampleFile(22050, std::vector<int8_t>(kLength, 80)));
  stage_files::StageSpec logo;
  logo.sound = ".\\sound\\HIT.WAU";
  logo.ticks = 60;
  const std::vector<uint8_t> samples = PlayRecorded(dir, logo);
  ASSERT_FALSE(samples.empty());

  const uint8_t silence = samples.front();
  const auto loud = std::find_if(samples.begin(), samples.end(), [silence](uint8_t s) { return s != silence; });
  ASSERT_NE(loud, samples.end()) << "nothing was heard";
  EXPECT_GT(*loud, silence);
  EXPECT_TRUE(std::all_of(loud, loud + kLength, [&](uint8_t s) { return s == *loud; }));
  EXPECT_TRUE(std::all_of(loud + kLength, samples.end(), [silence](uint8_t s) { return s == silence; }));
}

}  // namespace
