/*
 * Checks how a group of tracks mixes, owns, copies and drops its members, and how a player fades
 * out what is playing. The probe tracks add a constant level to each sample, so a single sum tells
 * which of them were mixed at that point. Their logs live outside the tracks and can still be read
 * after a track is deleted.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "audio/audio_test_support.h"
#include "audio/fade_out_track.h"
#include "audio/render_player.h"

namespace {

// The levels 1, 10 and 100 keep the members apart in a sum: 111 means all three, 101 means the
// middle one is gone. It ends after 300 samples, so index 299 is its last. One mix call for the
// last track shows that removing its neighbour neither skipped nor repeated it.
TEST(AudioGroup, TrackEndingMidMixIsDeletedAndTheRestStillMix) {
  ProbeLog first, middle, last;
  AudioGroup group;
  group.Add(new ProbeTrack(first, 1, 5000));
  group.Add(new ProbeTrack(middle, 10, 300));
  group.Add(new ProbeTrack(last, 100, 5000));
  std::vector<int16_t> sums = MixSamples(group, 1024);
  EXPECT_EQ(middle.deleted, 1);
  EXPECT_EQ(group.GetItemsInContainer(), 2);
  EXPECT_EQ(last.mixCalls, 1);
  EXPECT_EQ(sums[299], 111);
  EXPECT_EQ(sums[300], 101);
  EXPECT_EQ(sums[1023], 101);
}

TEST(AudioGroup, AnswersZeroOnceItsLastMemberEnds) {
  ProbeLog log;
  AudioGroup group;
  group.Add(new ProbeTrack(log, 1, 10));
  int16_t sums[16] = {};
  EXPECT_EQ(group.Mix(sums, 16), 0);
  EXPECT_TRUE(group.IsEmpty());
}

// A track has at most one owner. Adding an owned track to a second group changes nothing, and a
// group answers 0 when asked to delete a track it does not hold. Detach hands the track back alive
// and without an owner, so another group can then take it.
TEST(AudioGroup, TakesOnlyFreeTracksAndLetsOnlyItsOwnGo) {
  ProbeLog log;
  AudioGroup a, b;
  auto* track = new ProbeTrack(log, 1, 10);
  a.Add(track);
  b.Add(track);
  EXPECT_EQ(track->PeekOwner(), &a);
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(b.DeleteTrack(track), 0);
  EXPECT_EQ(log.deleted, 0);
  EXPECT_EQ(a.Detach(track), track);
  EXPECT_EQ(track->PeekOwner(), NILOBJECT);
  b.Add(track);
  EXPECT_EQ(b.DeleteTrack(track), 1);
  EXPECT_EQ(log.deleted, 1);
}

TEST(AudioGroup, CloneCopiesEveryMemberIntoAnEmptyGroup) {
  ProbeLog log;
  AudioGroup group;
  group.Add(new ProbeTrack(log, 7, 100));
  std::unique_ptr<Object> copy(group.Clone());
  auto& clone = dynamic_cast<AudioGroup&>(*copy);
  ASSERT_EQ(clone.GetItemsInContainer(), 1);
  EXPECT_NE(clone.At(0), group.At(0));
  EXPECT_EQ(clone.At(0)->PeekOwner(), &clone);
  std::ostringstream text;
  clone.PrintOn(text);
  EXPECT_EQ(text.str(), "List { probe 7 }\n");
}

class FadeOutTest : public ::testing::Test {
 protected:
  RenderPlayer player_{22050};
  ProbeLog log_;
};

TEST_F(FadeOutTest, ZeroOrNothingPlayingAddsNothing) {
  player_.FadeOut(4);
  EXPECT_TRUE(player_.PeekPlaying().IsEmpty());
  player_.Play(ProbeTrack(log_, 1, 100000));
  for (int32_t n : {0, -3}) {
    player_.FadeOut(n);
    ASSERT_EQ(player_.PeekPlaying().GetItemsInContainer(), 1);
    EXPECT_EQ(dynamic_cast<const FadeOutTrack*>(player_.PeekPlaying().At(0)), nullptr);
  }
}

// Two units make eight steps, each fading by 1/8 and lasting one block. The first update mixes two
// blocks and ticks 2 to 6 mix five more, so the seventh update brings the eighth block.
TEST_F(FadeOutTest, CutsOffAfterFourStepsPerUnitAndSparesLaterTracks) {
  ProbeLog later;
  // A named track outlives the checks, so the one deletion counted below is that of the player's
  // copy.
  const ProbeTrack loud(log_, 100, 1 << 30);
  const ProbeTrack quiet(later, 1, 1 << 30);
  player_.Play(loud);
  player_.FadeOut(2);
  const AudioGroup& playing = player_.PeekPlaying();
  ASSERT_EQ(playing.GetItemsInContainer(), 1);
  EXPECT_NE(dynamic_cast<const FadeOutTrack*>(playing.At(0)), nullptr);
  player_.Play(quiet);
  player_.Update();  // the first tick mixes both halves
  EXPECT_FLOAT_EQ(log_.lastFade, 1.0f / 8);
  for (int tick = 2; tick < 7; ++tick) player_.Update();
  EXPECT_EQ(log_.deleted, 0);
  player_.Update();  // the eighth block ends the fade and the track with it
  EXPECT_EQ(log_.mixCalls, 8);
  EXPECT_EQ(log_.deleted, 1);
  ASSERT_EQ(playing.GetItemsInContainer(), 1);
  EXPECT_EQ(later.deleted, 0);
  EXPECT_EQ(later.mixCalls, 8);
  EXPECT_EQ(later.lastFade, 0.0f);
}

}  // namespace
