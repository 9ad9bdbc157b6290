/*
 * Plays small modules built in memory through ModuleSong and checks the samples, the channel state
 * and the moment the song ends. Most instruments hold one constant level, so a sum shows directly
 * which notes sound and at what volume. Time is counted in samples: the tests mix up to a tick or
 * row boundary and then look at the song, since its state moves on only when it is mixed. Damaged
 * files are tried both on the song itself and through a player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "audio/audio_test_support.h"
#include "audio/render_player.h"
#include "support/module_builder.h"

namespace {

// At tempo 125 there are 50 ticks a second, and 22050 / 50 is 441. The row length below assumes
// speed 6, so neither holds once an effect changes speed or tempo.
constexpr int32_t kTick = 441;
constexpr int32_t kRow = 6 * kTick;
constexpr uint16_t kPeriod = 428;

class ModuleSongTest : public ::testing::Test {
 protected:
  std::unique_ptr<ModuleSong> Song(const ModuleBuilder& module, int32_t repeat = 1) {
    std::istringstream file(module.Bytes());
    return std::make_unique<ModuleSong>(file, repeat);
  }

  // Creating the player sets the shared rate and tables before a song is built, so it must exist
  // even in tests that never call it.
  RenderPlayer player_{22050};
};

TEST_F(ModuleSongTest, Tempo125Speed6Gives441SamplesPerTickAnd2646PerRow) {
  ModuleBuilder module;
  // Level 64 at volume v sounds as v, so the slide shows every tick.
  const int ins = module.AddLevel(64);
  // The slide takes 1 off on each tick but the first, so the six ticks sound 64, 63, 62, 61, 60
  // and 59. The note on the next row names the instrument again and so restores 64.
  module.SetCell(0, 0, 0, kPeriod, ins, kVolumeSlide, 0x01);
  module.SetCell(0, 1, 0, kPeriod, ins);
  auto song = Song(module);
  EXPECT_EQ(song->PeekSamplesPerTick(), kTick);
  // A chunk of 100 does not divide 441, so ticks begin and end in the middle of a chunk.
  const std::vector<int16_t> sums = MixSamples(*song, 2 * kRow, 100);
  for (int32_t tick = 0; tick < 6; ++tick) {
    EXPECT_EQ(sums[tick * kTick], 64 - tick) << tick;
    EXPECT_EQ(sums[tick * kTick + kTick - 1], 64 - tick) << tick;
  }
  EXPECT_EQ(sums[kRow], 64);
  EXPECT_EQ(sums[2 * kRow - 1], 64);
}

// Each row's arpeggio starts from the pitch the last one reached; row after
// row that would multiply the step past what the mixer can take, or an int.
TEST_F(ModuleSongTest, ArpeggioOnEveryRowKeepsThePitchWithinOnePeriodPerSample) {
  ModuleBuilder module;
  const int ins = module.AddLevel(64);
  // Period 113 is a high note, and 0xFF asks for the largest offset in both halves of the
  // arpeggio.
  module.SetCell(0, 0, 0, 113, ins, 0x0, 0xFF);
  for (int row = 1; row < 64; ++row) module.SetCell(0, row, 0, 0, 0, 0x0, 0xFF);
  auto song = Song(module);
  int32_t highest = 0;
  for (int32_t tick = 0; tick < 64 * 6; ++tick) {
    MixSamples(*song, kTick, kTick);
    highest = std::max(highest, song->PeekChannel(0).PeekStep());
  }
  // The lower bound shows that the arpeggio did raise the pitch; without it a player that ignored
  // the effect would pass.
  EXPECT_GT(highest, SoftwarePlayer::PeriodConstant() / 113);
  EXPECT_LE(highest, SoftwarePlayer::PeriodConstant());
}

TEST_F(ModuleSongTest, TempoEffectChangesTheTickLength) {
  ModuleBuilder module;
  module.SetCell(0, 0, 1, 0, 0, kSetSpeed, 175);
  auto song = Song(module);
  int16_t sum = 0;
  song->Mix(&sum, 1);
  // The length is 22050 * 5 / (2 * 175) = 315. One mixed sample is enough, as the effect acts when
  // its row starts.
  EXPECT_EQ(song->PeekSamplesPerTick(), 315);
}

// A break or jump in channel 0 leaves the rest of its row to be played.
TEST_F(ModuleSongTest, BreakAndJumpTakeEffectAfterTheWholeRow) {
  struct Case {
    uint8_t effect, parameter;
    std::vector<uint8_t> orders;
    int32_t nextPosition;  // -1: the jump passes the end and the single pass ends
  } cases[] = {
      {kPatternBreak, 0x00, {0, 1, 2}, 1}, {kPositionJump, 0x02, {0, 1, 2}, 2}, {kPositionJump, 0x05, {0, 1}, -1}};
  for (const Case& c : cases) {
    ModuleBuilder module;
    const int ten = module.AddLevel(10);
    const int twenty = module.AddLevel(20);
    const int forty = module.AddLevel(40);
    module.SetOrders(c.orders);
    module.SetCell(0, 0, 0, 0, 0, c.effect, c.parameter);
    module.SetCell(0, 0, 1, kPeriod, ten);
    module.SetCell(0, 1, 2, kPeriod, forty);  // never reached
    for (int pattern = 1; pattern < static_cast<int>(c.orders.size()); ++pattern) {
      module.SetCell(pattern, 0, 2, kPeriod, twenty);
    }
    auto song = Song(module, 1);
    if (c.nextPosition < 0) {
      // The row must sound in full: kRow samples are mixed, and the next call answers 0.
      EXPECT_EQ(SamplesUntilEnd(*song, 2 * kRow), kRow) << int{c.effect};
      continue;
    }
    const std::vector<int16_t> sums = MixSamples(*song, kRow + 1);
    EXPECT_EQ(sums[kRow - 1], 10) << int{c.effect};
    EXPECT_EQ(song->PeekOrderPosition(), c.nextPosition) << int{c.effect};
    EXPECT_EQ(song->PeekRow(), 0) << int{c.effect};
    // The 10 begun in channel 1 still sounds under the new 20. Had row 1 been played first, the 40
    // in channel 2 would have been heard at this point.
    EXPECT_EQ(sums[kRow], 30) << int{c.effect};
  }
}

// The step is the period constant divided by the period, so half the period doubles it: 24856
// becomes 49712. With period 0 the row names no target and the pitch must stay where it was.
TEST_F(ModuleSongTest, TonePortamentoMovesOnlyTowardsANewNote) {
  const int32_t from = SoftwarePlayer::PeriodConstant() / kPeriod;
  const int32_t to = SoftwarePlayer::PeriodConstant() / (kPeriod / 2);
  struct Case {
    uint16_t period;
    bool moves;
  } cases[] = {{0, false}, {kPeriod / 2, true}};
  for (const Case& c : cases) {
    ModuleBuilder module;
    const int ins = module.AddLevel(10);
    module.SetCell(0, 0, 0, kPeriod, ins);
    module.SetCell(0, 1, 0, c.period, 0, kTonePortamento, 0x10);
    auto song = Song(module);
    MixSamples(*song, kRow + 1);
    const int32_t atRow = song->PeekChannel(0).PeekStep();
    // Together with the samples above this stops one short of the end of row 1, so the second
    // reading still belongs to the sliding row.
    MixSamples(*song, kRow - 2);
    const int32_t late = song->PeekChannel(0).PeekStep();
    if (c.moves) {
      EXPECT_GT(atRow, from);
      EXPECT_GT(late, atRow);
      EXPECT_LE(late, to);
    } else {
      EXPECT_EQ(atRow, from);
      EXPECT_EQ(late, from);
    }
  }
}

TEST_F(ModuleSongTest, SetVolumeDuringAFadeIsNotScaled) {
  ModuleBuilder module;
  const int ins = module.AddLevel(10, 64);
  module.SetCell(0, 0, 0, kPeriod, ins);
  module.SetCell(0, 0, 1, kPeriod, ins, kSetVolume, 0x40);
  module.SetCell(0, 0, 2, kPeriod, ins, kSetVolume, 0x50);
  auto song = Song(module);
  // The fade comes before the first row is played. The volume a note takes from its instrument is
  // halved to 32, while one set by the effect is used as given, and 0x50, which is 80, is limited
  // to 64.
  song->Fade(0.5f);
  EXPECT_FLOAT_EQ(song->PeekLoudness(), 0.5f);
  MixSamples(*song, 1);
  EXPECT_EQ(song->PeekChannel(0).PeekVolume(), 32);
  EXPECT_EQ(song->PeekChannel(1).PeekVolume(), 64);
  EXPECT_EQ(song->PeekChannel(2).PeekVolume(), 64);
}

TEST_F(ModuleSongTest, FadeLowersTheMusicLinearlyToSilence) {
  ModuleBuilder module;
  const int ins = module.AddLevel(64, 64);
  module.SetCell(0, 0, 0, kPeriod, ins);
  auto song = Song(module);
  MixSamples(*song, 1);
  int32_t previous = song->PeekChannel(0).PeekVolume();
  for (int step = 1; step <= 4; ++step) {
    // The fraction is of full volume, not of what is left: the steps give about 48, 32, 16 and 0.
    // Scaling the remainder would give 48, 36, 27 and never reach silence.
    song->Fade(0.25f);
    const int32_t volume = song->PeekChannel(0).PeekVolume();
    EXPECT_NEAR(volume, 64 - 16 * step, 1) << step;
    EXPECT_LT(volume, previous);
    previous = volume;
  }
  EXPECT_EQ(previous, 0);
}

TEST_F(ModuleSongTest, NonLoopingInstrumentFallsSilentUntilTheNextNote) {
  ModuleBuilder module;
  // At this period the 100 bytes last between 200 and 300 output samples, well within the row of
  // 2646, so the rest of the row must be silent.
  const int ins = module.AddInstrument(std::vector<int8_t>(100, 50), 64);
  module.SetCell(0, 0, 0, kPeriod, ins);
  module.SetCell(0, 1, 0, kPeriod, 0);  // the last instrument again
  auto song = Song(module);
  const std::vector<int16_t> sums = MixSamples(*song, kRow + 10, 7);
  EXPECT_EQ(sums[0], 50);
  const auto silentFrom = std::find(sums.begin(), sums.end(), 0) - sums.begin();
  EXPECT_GT(silentFrom, 200);
  EXPECT_LT(silentFrom, 300);
  for (int32_t i = static_cast<int32_t>(silentFrom); i < kRow; ++i) ASSERT_EQ(sums[i], 0) << i;
  EXPECT_EQ(sums[kRow], 50);
}

TEST_F(ModuleSongTest, LoopingInstrumentKeepsSounding) {
  ModuleBuilder module;
  std::vector<int8_t> data(100, 50);
  // The two levels tell the parts apart: 50 is heard before the loop and 20 inside it. A zero
  // anywhere would mean a gap where the loop starts over.
  std::fill(data.begin() + 60, data.end(), 20);
  const int ins = module.AddInstrument(data, 64, 60, 40);
  module.SetCell(0, 0, 0, kPeriod, ins);
  auto song = Song(module);
  const std::vector<int16_t> sums = MixSamples(*song, kRow);
  EXPECT_EQ(sums[0], 50);
  EXPECT_EQ(sums[kRow - 1], 20);
  EXPECT_EQ(std::count(sums.begin(), sums.end(), 0), 0);
}

TEST_F(ModuleSongTest, RepeatCountsWholePasses) {
  ModuleBuilder module;
  module.SetOrders({0, 0});
  // Two orders of 64 rows make one pass. A count of -1 repeats without end, so that case runs into
  // the limit of three passes, and 0 ends before the first sample.
  const int64_t pass = 2 * 64 * int64_t{kRow};
  struct Case {
    int32_t repeat;
    int64_t samples;
  } cases[] = {{1, pass}, {2, 2 * pass}, {0, 0}, {-1, 3 * pass}};
  for (const Case& c : cases) {
    auto song = Song(module, c.repeat);
    EXPECT_EQ(SamplesUntilEnd(*song, 3 * pass), c.samples) << c.repeat;
  }
}

TEST_F(ModuleSongTest, PrintsItsNameInstrumentsAndChannels) {
  ModuleBuilder module;
  module.AddLevel(1);
  module.AddLevel(2);
  std::ostringstream text;
  Song(module)->PrintOn(text);
  std::string expected =
      "The song name is test song\n"
      "The 1 instrument name is instr1\n"
      "The 2 instrument name is instr2\n";
  for (int channel = 0; channel < 4; ++channel) expected += "One Module Track\n";
  EXPECT_EQ(text.str(), expected);
}

// Files that are not whole modules must play nothing and never read past
// their end.
TEST_F(ModuleSongTest, BrokenFilesAreNotPlayable) {
  ModuleBuilder module;
  module.AddLevel(10, 64, 1000);
  module.SetCell(0, 0, 0, kPeriod, 1);
  const std::string whole = module.Bytes();
  // The header takes 1084 bytes, and one pattern has 64 rows of 4 channels with 4 bytes each, so
  // the samples start at 2108. Keeping 999 bytes after that leaves the 1000-byte instrument one
  // short.
  const size_t patternsEnd = 1084 + 64 * 4 * 4;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"header cut", whole.substr(0, 1000)},
      {"patterns cut", whole.substr(0, 1084) + whole.substr(1084, 500)},
      {"samples cut", whole.substr(0, patternsEnd + 999)},
      {"song length 0", std::string(whole).replace(950, 1, 1, '\0')},
      {"song length 129", std::string(whole).replace(950, 1, 1, '\x81')},
      {"pattern past the end", std::string(whole).replace(952, 1, 1, '\x05')},
      {"unknown signature", std::string(whole).replace(1080, 4, "XXXX")},
  };
  for (const Case& c : cases) {
    std::istringstream file(c.bytes);
    // With endless repeat, the 0 from Mix can only come from the file being refused, not from the
    // passes running out.
    ModuleSong song(file, -1);
    EXPECT_FALSE(song.IsPlayable()) << c.what;
    int16_t sums[64] = {};
    EXPECT_EQ(song.Mix(sums, 64), 0) << c.what;
  }
  // The uncut module must be accepted, or the refusals above would prove nothing.
  std::istringstream file(whole);
  EXPECT_TRUE(ModuleSong(file, 1).IsPlayable());
}

TEST_F(ModuleSongTest, PlayModuleStartsOnlyWholeModules) {
  TempDir dir;
  ModuleBuilder module;
  module.SetCell(0, 0, 0, kPeriod, module.AddLevel(10));
  const std::string whole = module.Bytes();
  struct Case {
    const char* name;
    std::string bytes;
    bool plays;
  } cases[] = {{"good.mod", whole, true},
               {"cut.mod", whole.substr(0, whole.size() - 10), false},
               {"text.mod", std::string(2000, 'x'), false},
               {"tiny.mod", "MOD", false}};
  for (const Case& c : cases) {
    // A new player for each case keeps a song started by an earlier one from being counted.
    RenderPlayer fresh(22050);
    std::ifstream file(dir.Write(c.name, c.bytes), std::ios::binary);
    fresh.PlayModule(file, 1);
    EXPECT_EQ(!fresh.PeekPlaying().IsEmpty(), c.plays) << c.name;
  }
  RenderPlayer fresh(22050);
  // Opening fails here, so the player is handed a stream already in a failed state.
  std::ifstream missing(dir.Path() / "missing.mod", std::ios::binary);
  fresh.PlayModule(missing, 1);
  EXPECT_TRUE(fresh.PeekPlaying().IsEmpty());
}

}  // namespace
