/*
 * Drives the options screen with key presses and checks the lives, tune and sound it settles on.
 * Options starts the screen over a probe, which keeps the scripts played on it in played and the
 * broadcast numbers in ints. A press moves between rows or changes the value of the current row,
 * so what a key does depends on the presses before it. The preview tests also lay files on disk
 * and look at what the host was asked to fade and play.
 */
#include "table/pinball_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/sample_file.h"
#include "counting_host.h"
#include "kernel/score_card.h"
#include "kernel/stage_fixture.h"
#include "platform/scan_codes.h"
#include "support/temp_dir.h"
#include "table/scene_probe.h"

namespace {

using t4::Press;
using t4::ScriptProbe;

// The card is declared before the options and so outlives them; the options change it although it
// is never passed to them.
struct Options {
  Options() : card(3) {
    probe = new ScriptProbe;
    // Three numbers are taken from a broadcast: lives, music index, sound index. {3, 0, 1} is 3
    // lives, tune 0, sound 1.
    probe->takeInts = 3;
    options = std::make_unique<PinballOptions>(probe);
    PlayPkt start(MessageCode::PlayNamed, "Start");
    Deliver(*options, start);
  }
  ScoreCard card;
  ScriptProbe* probe;
  std::unique_ptr<PinballOptions> options;
};

TEST(PinballOptions, StartShowsTheCardsLivesAndTheBallRowStepsThemByTwoAround) {
  Options o;
  EXPECT_EQ(o.probe->ints, (std::vector<int32_t>{3, 0, 0}));
  const struct {
    int32_t key;
    int32_t lives;
  } steps[] = {{scan::kRight, 5}, {scan::kRight, 7}, {scan::kRight, 3}, {scan::kLeft, 7}, {scan::kLeft, 5}};
  for (const auto& s : steps) {
    // Without this the comparison below would see the runs of earlier presses too; one press must
    // send exactly one run.
    o.probe->ints.clear();
    Press(*o.options, s.key);
    EXPECT_EQ(o.options->PeekLives(), s.lives) << s.key;
    EXPECT_EQ(o.card.InitialLives(), s.lives) << s.key;
    EXPECT_EQ(o.card.Lives(), s.lives) << s.key;
    EXPECT_EQ(o.probe->ints, (std::vector<int32_t>{s.lives, 0, 0})) << s.key;
  }
}

TEST(PinballOptions, UpAndDownCycleTheRowsAndPlayTheirNames) {
  Options o;
  // skip
  for (int32_t key : {scan::kDown, scan::kDown, scan::kDown, scan::kDown, scan::kUp, scan::kUp, scan::kUp})
    Press(*o.options, key);
  EXPECT_EQ(o.probe->played,
            (std::vector<std::string>{"Start", "Music", "Sound", "Exit", "Ball", "Exit", "Sound", "Music"}));
}

TEST(PinballOptions, TheMusicAndSoundRowsWrapAroundTheirTables) {
  Options o;
  Press(*o.options, scan::kDown);
  Press(*o.options, scan::kLeft);
  // Left from index 0 lands on the last entry, so the music table has 13 entries, 0 to 12.
  EXPECT_EQ(o.options->PeekMusic(), 12);
  EXPECT_STREQ(PinballOptions::TuneFile(o.options->PeekMusic()), "YSCORE.MOD");
  Press(*o.options, scan::kRight);
  EXPECT_EQ(o.options->PeekMusic(), 0);
  Press(*o.options, scan::kDown);
  Press(*o.options, scan::kLeft);
  EXPECT_EQ(o.options->PeekSound(), 42);
  EXPECT_STREQ(PinballOptions::SoundFile(o.options->PeekSound()), "THUNDER.WAU");
  // The first press wraps from 42 to 0, the second goes on to 1.
  Press(*o.options, scan::kRight);
  Press(*o.options, scan::kRight);
  EXPECT_EQ(o.options->PeekSound(), 1);
  EXPECT_EQ(o.probe->ints.size() % 3, 0u);
  EXPECT_EQ(std::vector<int32_t>(o.probe->ints.end() - 3, o.probe->ints.end()), (std::vector<int32_t>{3, 0, 1}));
}

TEST(PinballOptions, APreviewedTuneGivesWayToTheTitleTuneOnExit) {
  TempDir dir;
  std::filesystem::create_directory("music");
  for (const char* tune : {"BONUS.MOD", "TITLE.MOD"}) dir.WriteText(std::string("music/") + tune, "tune");
  stage::ScriptedHost host;
  Options o;
  Press(*o.options, scan::kDown);
  Press(*o.options, scan::kRight);  // BONUS.MOD
  Press(*o.options, scan::kEnter);
  EXPECT_TRUE(o.options->IsPreviewing());
  Press(*o.options, scan::kDown);
  Press(*o.options, scan::kDown);
  // Two rows below Music is Exit. Leaving during a preview fades again and starts the title tune,
  // which adds the second entry to both fades and modulePlays.
  Press(*o.options, scan::kEnter);
  EXPECT_FALSE(o.options->IsPreviewing());
  EXPECT_EQ(host.fades, (std::vector<int32_t>{4, 4}));
  EXPECT_EQ(host.modulePlays, (std::vector<std::pair<bool, int32_t>>{{true, 1}, {true, -1}}));
  EXPECT_EQ(std::vector<std::string>(o.probe->played.end() - 2, o.probe->played.end()),
            (std::vector<std::string>{"Ball", "Quit"}));
  // Back on the ball row; leaving again without a preview leaves the music alone.
  Press(*o.options, scan::kRight);
  EXPECT_EQ(o.options->PeekLives(), 5);
  // Up from the ball row wraps to Exit, so Enter leaves at once.
  Press(*o.options, scan::kUp);
  Press(*o.options, scan::kEnter);
  EXPECT_EQ(host.modulePlays.size(), 2u);
}

TEST(PinballOptions, TheSoundRowPreviewsItsSampleAndSkipsAMissingOne) {
  TempDir dir;
  std::filesystem::create_directory("sound");
  // The temporary stream closes at the end of this statement, so the sample is completely written
  // before Enter loads it.
  std::ofstream("sound/SE04.WAU", std::ios::binary) << SampleFile(11025, {1, 2, 3, 4});
  CountingHost host;
  Options o;
  Press(*o.options, scan::kDown);
  Press(*o.options, scan::kDown);
  Press(*o.options, scan::kRight);  // SE04.WAU
  Press(*o.options, scan::kEnter);
  EXPECT_TRUE(o.options->IsPreviewing());
  EXPECT_EQ(host.fades, (std::vector<int32_t>{4}));
  EXPECT_EQ(host.plays, 1);
  Press(*o.options, scan::kRight);  // SE07.WAU, not there
  Press(*o.options, scan::kEnter);
  // The fade happens before the missing file is noticed: a second 4 is recorded while plays stays
  // at 1.
  EXPECT_EQ(host.fades, (std::vector<int32_t>{4, 4}));
  EXPECT_EQ(host.plays, 1);
}

}  // namespace
