/*
 * Runs the game's services and stage sequencer on an emulated PC and checks keys, ticks,
 * scrolling, scores, stage answers, reports and teardown. The fixture starts the services, lends
 * the pause components and fills the stage table; the tests then write small stage files, run them
 * and look at the answer and the score card. The services, the score card and the table are shared
 * by the whole program, so a test that runs several cases has to set them back itself.
 */
#include "shell/system_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/report_capture.h"
#include "kernel/stage_host.h"
#include "kernel/views.h"
#include "platform/keyboard_controller.h"
#include "platform/machine.h"
#include "platform/pit.h"
#include "platform/scan_codes.h"
#include "platform/vga.h"
#include "shell/stage_sequencer.h"
#include "support/stage_files.h"
#include "support/temp_dir.h"

namespace {

using shell::StageTable;
using shell::SystemServices;
using stage_files::WriteStage;

// The game's services on a virtual PC, in a fresh game directory, with the
// stage table filled and two pause components lent.
class GameServices : public ::testing::Test {
 protected:
  GameServices() {
    // The fresh directory holds no setup.ini, so the services have to start without one.
    SystemServices::StartServices("setup.ini");
    shell::SetPauseComponents(&square_, &hidden_);
    shell::FillStageTable();
  }
  // The body runs before the members go, so the machine and the lent pause components still exist
  // during the teardown.
  ~GameServices() override { SystemServices::Teardown(); }

  static void Stage(const char* file, int32_t answer) { WriteStage(file, stage_files::Answering(answer)); }

  // Declared first, so the directory is there before the other members and outlasts them.
  TempDir dir_;
  platform::Machine machine_;
  FillRectView square_{stage_files::kPauseSquare, 200};
  TranslucentView hidden_{Rect{0, 0, 1, 1}};
};

TEST_F(GameServices, ANewGameHasNoScoreAndThreeLives) {
  EXPECT_EQ(ScoreCard::Current()->Score(), 0.0);
  EXPECT_EQ(ScoreCard::Current()->Lives(), 3);
}

TEST_F(GameServices, TheStagesTakeKeysAndTicksFromTheServices) {
  StageHost& host = StageHost::Current();
  // Only the difference counts, as the tick count need not start at zero.
  const uint32_t before = host.TickCount();
  machine_.RunToNextTick();
  machine_.RunToNextTick();
  EXPECT_EQ(host.TickCount() - before, 2u);

  int32_t code = 0;
  int32_t pressed = 0;
  EXPECT_FALSE(host.TakeKey(code, pressed));
  machine_.Keyboard().Feed(scan::kEnter);
  machine_.Keyboard().Feed(scan::Break(scan::kEnter));
  machine_.Poll();
  ASSERT_TRUE(host.TakeKey(code, pressed));
  EXPECT_EQ(code, scan::kEnter);
  EXPECT_EQ(pressed, 1);
  ASSERT_TRUE(host.TakeKey(code, pressed));
  EXPECT_EQ(code, scan::kEnter);
  EXPECT_EQ(pressed, 0);
}

TEST_F(GameServices, EachTickMovesTheScreenToTheWindowAskedFor) {
  machine_.RunToNextTick();
  const uint16_t before = machine_.Vga().StartAddress();
  VideoMedium::SetWindow(Rect{0, 120, 320, 360});
  EXPECT_EQ(machine_.Vga().StartAddress(), before);
  machine_.RunToNextTick();
  const uint16_t moved = machine_.Vga().StartAddress();
  EXPECT_NE(moved, before);
  // (0, 120) is the top left corner of the window asked for above, so setting it directly must
  // give the same address that the tick chose.
  VideoMedium::SetDisplayStart(0, 120);
  EXPECT_EQ(machine_.Vga().StartAddress(), moved);
}

TEST_F(GameServices, TheBonusAwardStashesTheScoreThenAddsTenThousandAndPlaysTheBonusStage) {
  Stage("bonus.stg", Code(StageIndex::DragonExit));
  ScoreCard::Current()->AddScore(500.0);
  EXPECT_EQ(shell::RunBonusAward(), Code(StageIndex::DragonExit));
  // The 500 points were stashed before the award was added, so the score is 10000 and not 10500.
  EXPECT_EQ(ScoreCard::Current()->Score(), 10000.0);
}

TEST_F(GameServices, TheExtraBallStageStashesTheScoreAndItsAnswerIsDropped) {
  Stage("xball.stg", Code(StageIndex::Snake));
  ScoreCard::Current()->AddScore(500.0);
  shell::RunXball();
  // The 500 points are stashed and nothing is added, so the current score is back at zero.
  EXPECT_EQ(ScoreCard::Current()->Score(), 0.0);
}

TEST_F(GameServices, AChanceTakenGivesALifeAndMainThenTheHighScoresTakeItsPlace) {
  struct Case {
    int32_t chanceAnswer;
    int32_t expected;
    int32_t lives;
    bool replaced;
  };
  // Only kChanceTaken gives a life, from 3 to 4, and leads to Main. Other answers lead to the high
  // scores, even one that is itself a stage index such as Quit.
  const Case cases[] = {{shell::kChanceTaken, Code(StageIndex::Main), 4, true},
                        {5, Code(StageIndex::HighScores), 3, false},
                        {Code(StageIndex::Quit), Code(StageIndex::HighScores), 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chanceAnswer);
    // A chance taken changes the table entry, so each case fills the table anew, and NewGame
    // brings the lives back to 3.
    shell::FillStageTable();
    ScoreCard::Current()->NewGame();
    Stage("chance.stg", c.chanceAnswer);
    // A reference into the table, so it shows the entry as it is after the call, while first is a
    // copy of the runner as it was before.
    shell::StageRunner& chance = StageTable[Code(StageIndex::Chance)];
    const shell::StageRunner first = chance;
    EXPECT_EQ(chance(), c.expected);
    EXPECT_EQ(ScoreCard::Current()->Lives(), c.lives);
    EXPECT_EQ(chance == StageTable[Code(StageIndex::HighScores)], c.replaced);
    EXPECT_EQ(chance == first, !c.replaced);
  }
}

TEST_F(GameServices, AStageFileThatIsMissingOrBrokenIsReported) {
  Stage("whole.stg", Code(StageIndex::Dragon));
  const auto size = std::filesystem::file_size("whole.stg");
  std::filesystem::copy_file("whole.stg", "cut.stg");
  // One file loses only its last 3 bytes and the other half its length, so the reading fails near
  // the end in one and midway in the other.
  std::filesystem::resize_file("cut.stg", size - 3);
  std::filesystem::copy_file("whole.stg", "early.stg");
  std::filesystem::resize_file("early.stg", size / 2);
  struct Case {
    const char* file;
    const char* report;
  };
  const Case cases[] = {
      {"missing.stg", "Check failed: \"missing.stg\" exists, file GAMEMAIN"},
      {"cut.stg", "Check failed: \"cut.stg\" is a whole stage file, file GAMEMAIN"},
      {"early.stg", "Check failed: \"early.stg\" is a whole stage file, file GAMEMAIN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReportCapture capture;
    EXPECT_LT(shell::RunStageFile(c.file, false), 0);
    ASSERT_FALSE(capture.Reports().empty());
    // The reader may report troubles of its own first, so the sequencer's report is looked for at
    // the end of the list.
    EXPECT_EQ(capture.Reports().back().rfind(c.report, 0), 0u) << capture.Reports().back();
  }
  // Run after the failures, the whole file also shows that they left nothing behind that stops a
  // good stage.
  ReportCapture none;
  EXPECT_EQ(shell::RunStageFile("whole.stg", false), Code(StageIndex::Dragon));
  EXPECT_TRUE(none.Reports().empty());
}

TEST_F(GameServices, AnAnswerPastTheTableIsReported) {
  // The table's indexes run from 0 to kStageCount - 1, so the count itself, 14, is the first
  // answer past its end.
  Stage("logo.stg", shell::kStageCount);
  ReportCapture capture;
  // The run starts with the logo stage, the only file written here. A single report shows that it
  // ended there and tried no further stage.
  shell::RunStages();
  ASSERT_EQ(capture.Reports().size(), 1u);
  EXPECT_EQ(capture.Reports()[0].rfind("Check failed: next stage index 14 < 14, file GAMEMAIN", 0), 0u)
      << capture.Reports()[0];
}

TEST(SystemServicesTest, TheTeardownRestoresTheMachineOnce) {
  TempDir dir;
  platform::Machine machine;
  const platform::InterruptVector timer = machine.GetVector(0x08);
  const platform::InterruptVector keyboard = machine.GetVector(0x09);
  SystemServices::StartServices("setup.ini");
  EXPECT_NE(machine.GetVector(0x08), timer);
  EXPECT_NE(machine.GetVector(0x09), keyboard);
  EXPECT_NE(machine.Vga().BiosMode(), 0x03);
  // The second pass tears down services that are already gone and must leave the machine just as
  // the first pass did.
  for (int i = 0; i < 2; ++i) {
    SystemServices::Teardown();
    EXPECT_EQ(machine.GetVector(0x08), timer);
    EXPECT_EQ(machine.GetVector(0x09), keyboard);
    // 65536 is the divisor of the BIOS's standard rate, about 18.2 ticks a second, and mode 0x03
    // is colour text.
    EXPECT_EQ(machine.Pit().Period(), 65536u);
    EXPECT_EQ(machine.Vga().BiosMode(), 0x03);
    EXPECT_EQ(SystemServices::Screen(), nullptr);
    EXPECT_EQ(ScoreCard::Current(), nullptr);
    EXPECT_EQ(SystemServices::Resources(), nullptr);
  }
}

}  // namespace
