// stagetool on a stage file the game plays: every field by name, and the
// text builds back to the same bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "kernel/message_codes.h"
#include "kernel/palette_fade_type.h"
#include "support/game_run.h"
#include "support/stage_files.h"

namespace {

using ::testing::HasSubstr;

// Checks the dump and build commands of stagetool on files the tests write themselves, so no game
// data is needed. Stage and object files are made through the support library, stagetool's text
// goes to a file by shell redirection, and the tests search that text or the error output. The
// first test also builds the dump back into a stage.
GameRun RunStagetool(const TempDir& dir, const std::string& arguments) { return RunTool(dir, "stagetool", arguments); }

TEST(StagetoolRunTest, AStageDumpsWithItsFieldNamesAndBuildsBackByteForByte) {
  TempDir dir;
  stage_files::StageSpec stage = stage_files::Answering(Code(StageIndex::Quit), 10);
  // Two fills and a picture bring more kinds of object into the file than a bare answering stage
  // has.
  stage.fills = {{{0, 0, 320, 240}, 20, 0}, {{40, 40, 140, 140}, 21, 5}};
  stage.pictures = {{{250, 50}, {{30, 30, 30}, {31, 31, 31}}, 1}};
  stage_files::WriteStage("title.stg", stage);

  ASSERT_EQ(RunStagetool(dir, "dump title.stg > title.txt").status, 0);
  const std::vector<uint8_t> text = dir.Read("title.txt");
  const std::string dump(text.begin(), text.end());
  EXPECT_THAT(dump, HasSubstr("# stage root LookingGlass"));
  for (const char* piece :
       {"object Playground @", "object FillRectView @", "object OnTracker @", "object EvPostCommandType @"}) {
    EXPECT_THAT(dump, HasSubstr(piece));
  }
  // No field is read without its name.
  EXPECT_THAT(dump, ::testing::Not(HasSubstr("\n  bytes ")));

  ASSERT_EQ(RunStagetool(dir, "build title.txt -o rebuilt.stg").status, 0);
  // Equal bytes show that the dump leaves out nothing the build needs.
  EXPECT_EQ(dir.Read("rebuilt.stg"), dir.Read("title.stg"));
}

// Reading a fade loads its palette where there is a screen; the tool has none.
TEST(StagetoolRunTest, AnObjectFileWithAPaletteFadeDumpsWithoutAScreen) {
  TempDir dir;
  std::array<uint8_t, kPaletteBytes> white;
  white.fill(63);
  const PaletteFadeType fade(2, 4, white.data());
  // The fade and its palette are locals that stay alive until WriteObjects has written the file.
  stage_files::WriteObjects("fade.res", {&fade});
  const GameRun run = RunStagetool(dir, "dump fade.res > fade.txt");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<uint8_t> text = dir.Read("fade.txt");
  EXPECT_THAT(std::string(text.begin(), text.end()), HasSubstr("object PaletteFadeType @1"));
}

TEST(StagetoolRunTest, ACutStageEndsWithTheGamesReport) {
  TempDir dir;
  stage_files::WriteStage("title.stg", stage_files::Answering(Code(StageIndex::Quit)));
  std::vector<uint8_t> bytes = dir.Read("title.stg");
  // Half the length keeps a proper beginning, so reading starts normally and runs out of data on
  // the way.
  bytes.resize(bytes.size() / 2);
  dir.Write("cut.stg", bytes);
  const GameRun run = RunStagetool(dir, "dump cut.stg > cut.txt");
  // An exit status of 1 together with the message tells a reported error from a crash.
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("Check failed: "));
}

}  // namespace
