// The module player against an independent implementation of the format:
// both must play the same rows and end within one tick of each other.
#include <gtest/gtest.h>

#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>
#include <sstream>
#include <utility>

#include "audio/audio_test_support.h"
#include "audio/render_player.h"
#include "support/module_builder.h"

namespace {

constexpr int32_t kRate = 22050;
// At the highest tempo used here, 175, a tick still has 315 samples.
constexpr size_t kChunk = 64;  // shorter than any tick, so no row goes unseen

struct Playback {
  int64_t rows = 0;
  int64_t samples = 0;
  int32_t lastTick = 0;  // samples in a tick at the end
};

// Plays one pass of the song, counting a row whenever the order position or row number differs
// from that of the previous chunk. The last row needs no special care, as it was seen in an
// earlier chunk before the end came.
Playback PlayOurs(const std::string& bytes) {
  std::istringstream file(bytes);
  ModuleSong song(file, 1);
  Playback result;
  // No song position is -2, so the first row seen counts as a change.
  std::pair<int32_t, int32_t> row{-2, -2};
  std::vector<int16_t> sums(kChunk);
  for (;;) {
    // One sample at a time within the chunk keeps the end exact.
    for (size_t i = 0; i < kChunk; ++i, ++result.samples) {
      if (song.Mix(&sums[i], 1) == 0) {
        // The tick length depends on the tempo, so it is taken at the end, where the two players
        // may differ by up to one tick.
        result.lastTick = song.PeekSamplesPerTick();
        return result;
      }
    }
    const std::pair now{song.PeekOrderPosition(), song.PeekRow()};
    if (now != row) ++result.rows;
    row = now;
  }
}

// The reference keeps rendering a few ticks into the row after the end, so
// its own measure of the song's duration marks where playback stops.
Playback PlayReference(const std::string& bytes) {
  openmpt::module module(bytes.data(), bytes.size());
  // A repeat count of 0 plays the song once.
  module.set_repeat_count(0);
  // A filter length of 1 turns interpolation off.
  module.set_render_param(openmpt::module::RENDER_INTERPOLATIONFILTER_LENGTH, 1);
  Playback result;
  const auto duration = std::llround(module.get_duration_seconds() * kRate);
  std::pair<int32_t, int32_t> row{-2, -2};
  std::vector<int16_t> out(kChunk);
  while (result.samples < duration) {
    // The position is read before the chunk is rendered, so it names the row the chunk starts in.
    const std::pair now{module.get_current_order(), module.get_current_row()};
    const size_t got = module.read(kRate, kChunk, out.data());
    if (got == 0) break;
    if (now != row) ++result.rows;
    row = now;
    result.samples += static_cast<int64_t>(got);
  }
  result.samples = duration;
  return result;
}

struct Song {
  const char* name;
  ModuleBuilder module;
};

// Each block builds one song around a group of effects, so a mismatch names the feature that
// differs.
std::vector<Song> Songs() {
  std::vector<Song> songs;
  {
    ModuleBuilder m;
    const int a = m.AddLevel(30);
    std::vector<int8_t> saw(512);
    // The cast wraps the ramp into the signed range: index 18 gives 126, index 19 gives 133 and so
    // -123.
    for (size_t i = 0; i < saw.size(); ++i) saw[i] = static_cast<int8_t>(i * 7);
    const int b = m.AddInstrument(saw, 48, 128, 256);
    m.SetOrders({0, 1, 0});
    m.SetCell(0, 0, 0, 428, a, kArpeggio, 0x47);
    m.SetCell(0, 4, 1, 320, b, kVibrato, 0x48);
    m.SetCell(0, 8, 2, 214, a, kPortamentoUp, 0x03);
    m.SetCell(0, 12, 3, 856, b, kPortamentoDown, 0x04);
    m.SetCell(0, 16, 0, 380, 0, kTonePortamento, 0x08);
    m.SetCell(0, 20, 1, 0, 0, kVibratoVolumeSlide, 0x02);
    m.SetCell(0, 24, 2, 0, 0, kTonePortamentoVolumeSlide, 0x20);
    m.SetCell(0, 28, 3, 0, 0, kVolumeSlide, 0x0F);
    m.SetCell(1, 0, 0, 254, b, kSampleOffset, 0x01);
    m.SetCell(1, 3, 1, 170, a, kSetVolume, 0x20);
    m.SetCell(1, 9, 2, 0, 0, kTremolo, 0x11);  // effects without a routine
    songs.push_back({"effects", m});
  }
  {
    ModuleBuilder m;
    const int a = m.AddLevel(20);
    m.SetOrders({0, 1});
    m.SetCell(0, 0, 0, 428, a, kSetSpeed, 0x03);
    // The same effect sets the speed with small parameters such as 3 and 8, and the tempo with
    // large ones such as 175 and 147.
    m.SetCell(0, 10, 1, 0, 0, kSetSpeed, 175);
    m.SetCell(1, 0, 2, 300, a, kSetSpeed, 0x08);
    m.SetCell(1, 30, 3, 0, 0, kSetSpeed, 147);
    songs.push_back({"speed and tempo", m});
  }
  {
    ModuleBuilder m;
    const int a = m.AddLevel(20);
    // Pattern 0 plays 11 rows up to its break and pattern 1 plays 21 up to its jump. The jump
    // skips pattern 2, and pattern 3 ends the song after 6 rows, which makes 38 in all.
    m.SetOrders({0, 1, 2, 3});
    m.SetCell(0, 10, 0, 428, a, kPatternBreak, 0x00);
    m.SetCell(1, 20, 3, 0, 0, kPositionJump, 0x03);
    m.SetCell(2, 0, 0, 428, a);
    m.SetCell(3, 5, 1, 0, 0, kPatternBreak, 0x00);
    songs.push_back({"breaks and jumps", m});
  }
  {
    ModuleBuilder m;
    m.SetOrders({0, 0});
    m.SetCell(0, 40, 2, 0, 0, kPositionJump, 0x07);  // past the end: the pass ends here
    songs.push_back({"jump past the end", m});
  }
  for (int channels : {6, 8}) {
    ModuleBuilder m(channels);
    const int a = m.AddLevel(10);
    m.SetOrders({0, 1});
    // The channels take turns between the two patterns, each three rows after the previous channel
    // and 20 periods lower, so the last of eight starts on row 21 with period 288.
    for (int c = 0; c < channels; ++c) m.SetCell(c % 2, c * 3, c, 428 - 20 * c, a, kVolumeSlide, 0x01);
    m.SetCell(1, 50, channels - 1, 0, 0, kPatternBreak, 0x00);
    songs.push_back({channels == 6 ? "six channels" : "eight channels", m});
  }
  return songs;
}

TEST(ModuleReference, SameRowsAndLengthWithinOneTick) {
  // The player is not called, but creating it sets the shared output rate and the tables that the
  // songs are mixed with.
  RenderPlayer player(kRate);
  for (const Song& song : Songs()) {
    const std::string bytes = song.module.Bytes();
    const Playback ours = PlayOurs(bytes);
    const Playback reference = PlayReference(bytes);
    EXPECT_GT(ours.rows, 0) << song.name;
    EXPECT_EQ(ours.rows, reference.rows) << song.name;
    EXPECT_NEAR(ours.samples, reference.samples, ours.lastTick) << song.name;
    ::testing::Test::RecordProperty(song.name, std::to_string(ours.rows) + " rows, " + std::to_string(ours.samples) +
                                                   " vs " + std::to_string(reference.samples));
  }
}

}  // namespace
