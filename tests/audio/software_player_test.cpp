/*
 * Checks the software mixer's arithmetic and its double buffer. The rate, period constant and
 * tables are shared by all players and set when one is created, so each test creates its player
 * before it looks at them. The later tests follow probe tracks through Play, Update and the
 * rendered output, where sums have become unsigned 8-bit samples with silence at 127.
 */
#include <gtest/gtest.h>

#include "audio/audio_test_support.h"
#include "audio/no_sound_player.h"
#include "audio/render_player.h"

namespace {

TEST(SoundPlayerRate, IsClampedToTheCardsRange) {
  struct Case {
    int32_t asked, got;
  } cases[] = {{22050, 22050}, {3000, 4000}, {4000, 4000}, {48000, 44100}, {-5, 4000}};
  for (const Case& c : cases) {
    RenderPlayer player(c.asked);
    EXPECT_EQ(SoundPlayer::Rate(), c.got) << c.asked;
  }
  NoSoundPlayer silent;
  EXPECT_EQ(SoundPlayer::Rate(), 4000);
}

TEST(SoftwarePlayerTables, PeriodConstantFollowsTheRate) {
  RenderPlayer player(22050);
  // The constant is inversely proportional to the rate, so half the rate doubles it; the margin of
  // 2 allows for rounding.
  EXPECT_EQ(SoftwarePlayer::PeriodConstant(), 10638421);
  RenderPlayer slow(11025);
  EXPECT_NEAR(SoftwarePlayer::PeriodConstant(), 2 * 10638421, 2);
}

TEST(SoftwarePlayerTables, OutputTableCentresSilenceAndClampsTheEnds) {
  RenderPlayer player(22050);
  // The table saturates long before the ends of its range: sums of 776 and -776 already give 255
  // and 0.
  struct Case {
    int32_t sum;
    int expected;
  } cases[] = {{0, 127},  {-2048, 0}, {-100000, 0}, {2047, 255}, {100000, 255},
               {-776, 0}, {776, 255}, {100, 143},   {-100, 110}};
  for (const Case& c : cases) EXPECT_EQ(SoftwarePlayer::OutputSample(c.sum), c.expected) << c.sum;
  for (int32_t sum = -2048; sum < 2047; ++sum) {
    ASSERT_LE(SoftwarePlayer::OutputSample(sum), SoftwarePlayer::OutputSample(sum + 1)) << sum;
  }
}

// A block is converted without the table: every sum a block can hold must
// come out as the table has it.
TEST(SoftwarePlayerTables, ConvertingABlockGivesTheTablesSamples) {
  RenderPlayer player(22050);
  std::vector<int16_t> sums;
  // The counter is wider than the sums, because a 16-bit one could never pass INT16_MAX and end
  // the loop.
  for (int32_t sum = INT16_MIN; sum <= INT16_MAX; ++sum) sums.push_back(static_cast<int16_t>(sum));
  // An odd count: the last few go one at a time.
  sums.push_back(0);
  std::vector<uint8_t> out(sums.size());
  SoftwarePlayer::Convert(sums.data(), out.data(), static_cast<int32_t>(sums.size()));
  for (size_t i = 0; i < sums.size(); ++i) ASSERT_EQ(out[i], SoftwarePlayer::OutputSample(sums[i])) << sums[i];
}

TEST(SoftwarePlayerTables, VolumeTableScalesAndRoundsToNearest) {
  RenderPlayer player(22050);
  struct Case {
    // The result is sample * volume / 64 with halves rounded upwards: 3 at volume 32 is 1.5 and
    // gives 2, while -3 is -1.5 and gives -1.
    int32_t volume;
    int8_t sample;
    int expected;
  } cases[] = {{64, 127, 127}, {64, -128, -128}, {0, 100, 0}, {32, 3, 2},
               {32, -1, 0},    {32, -3, -1},     {16, 10, 3}, {48, -128, -96}};
  for (const Case& c : cases) {
    // The row is indexed by the sample's unsigned byte, so -128 is found at 128.
    EXPECT_EQ(SoftwarePlayer::VolumeRow(c.volume)[static_cast<uint8_t>(c.sample)], c.expected)
        << c.volume << " " << int{c.sample};
  }
}

TEST(SoftwarePlayerUpdate, LockHeldOverTicksMixesNothingThenBothHalves) {
  RenderPlayer player(22050);
  ProbeLog log;
  player.Play(ProbeTrack(log, 50, 100000));
  {
    SoundPlayer::Lock lock;
    for (int tick = 0; tick < 3; ++tick) player.Update();
    EXPECT_EQ(log.mixCalls, 0);
    EXPECT_TRUE(player.Samples().empty());
  }
  // The first tick after the lock is released fills both halves but puts out only one, hence two
  // mix calls and 1024 samples.
  player.Update();
  EXPECT_EQ(log.mixCalls, 2);
  EXPECT_TRUE(SoftwarePlayer::Buffer().halves[1].filled);
  ASSERT_EQ(player.Samples().size(), 1024u);
  EXPECT_EQ(player.Samples()[0], SoftwarePlayer::OutputSample(50));
  // From then on one half is mixed per tick.
  player.Update();
  EXPECT_EQ(log.mixCalls, 3);
  EXPECT_EQ(player.Samples().size(), 2048u);
}

TEST(SoftwarePlayerPlay, SameTrackTwicePlaysTwoIndependentCopies) {
  RenderPlayer player(22050);
  ProbeLog log;
  ProbeTrack original(log, 30, 3000);
  player.Play(original);
  player.Update();  // the first copy is mixed 2048 samples in
  player.Play(original);
  const AudioGroup& playing = player.PeekPlaying();
  ASSERT_EQ(playing.GetItemsInContainer(), 2);
  EXPECT_NE(playing.At(0), playing.At(1));
  EXPECT_NE(playing.At(1), &original);
  EXPECT_EQ(original.PeekOwner(), NILOBJECT);
  ASSERT_TRUE(player.RenderToEnd(1 << 20));
  const auto& out = player.Samples();
  struct Span {
    size_t from, to;
    int32_t sum;
  } spans[] = {{0, 2048, 30}, {2048, 3000, 60}, {3000, 5048, 30}, {5048, out.size(), 0}};
  // The second copy starts at 2048 and also lasts 3000 samples, so it ends at 5048. The two
  // overlap from 2048 to 3000, where the sum is 60.
  for (const Span& span : spans) {
    for (size_t i = span.from; i < span.to; ++i) {
      ASSERT_EQ(out[i], SoftwarePlayer::OutputSample(span.sum)) << i;
    }
  }
  // Only the two copies are gone; the original is still in scope.
  EXPECT_EQ(log.deleted, 2);
}

TEST(NoSoundPlayer, PlaysAndMixesNothing) {
  NoSoundPlayer player;
  ProbeLog log;
  player.Play(ProbeTrack(log, 1, 10));
  player.FadeOut(4);
  player.Update();
  EXPECT_TRUE(player.PeekPlaying().IsEmpty());
  EXPECT_EQ(log.mixCalls, 0);
}

}  // namespace
