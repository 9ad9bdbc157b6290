// The game on stages built in code: what a stage shows, how a stage ends the
// game, and what broken data does.
#include "support/game_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "foundation/dictionary.h"
#include "kernel/tracker_commands.h"
#include "platform/png_reader.h"
#include "shell/stage_sequencer.h"
#include "support/stage_files.h"

namespace {

using stage_files::Fill;
using stage_files::StageSpec;
using stage_files::WriteStage;

TEST(GameRunTest, TheSnapshotShowsTheStageInDepthOrderWithItsPictureUpright) {
  TempDir dir;
  stage_files::WritePauseFile("pause.res", 200);
  StageSpec logo = stage_files::Answering(Code(StageIndex::Quit), 10);
  logo.fills = {Fill{{0, 0, 320, 240}, 20, 0}, Fill{{40, 40, 140, 140}, 21, 5}, Fill{{100, 100, 200, 200}, 22, 3}};
  // Three columns, two rows: the top row 30, the bottom row 31.
  logo.pictures = {{{250, 50}, {{30, 30, 30}, {31, 31, 31}}, 1}};
  WriteStage("logo.stg", logo);

  const GameRun run = RunGame(dir, "--snapshot shot.png");
  ASSERT_EQ(run.status, 0) << run.errors;
  platform::Picture shot;
  ASSERT_TRUE(platform::ReadPng((dir.Path() / "shot.png").string(), shot));
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 240);
  struct Probe {
    int x, y;
    int32_t index;
  };
  const Probe probes[] = {
      {5, 5, 20},      // background
      {50, 50, 21},    // the front rectangle alone
      {180, 180, 22},  // the back rectangle alone
      {120, 120, 21},  // where they overlap, the greater depth is drawn last
      {251, 51, 30},   // the picture's top row
      {251, 50, 31},   // its bottom row
      {253, 50, 20},   // and nothing beside it
      {5, 235, 20},    // a stage without pause components shows none
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(IndexAt(shot, p.x, p.y), p.index) << p.x << "," << p.y;
  }
}

TEST(GameRunTest, AnEndStageWithANegativeValueEndsTheGameAndZeroDoesNot) {
  struct Case {
    int32_t value;
    bool ends;
  };
  for (const Case c : {Case{Code(StageIndex::Quit), true}, Case{-7, true}, Case{0, false}}) {
    SCOPED_TRACE(c.value);
    TempDir dir;
    stage_files::WritePauseFile("pause.res", 200);
    WriteStage("logo.stg", stage_files::Answering(c.value, 5));
    // Had the game still run at tick 150, it would have left a snapshot.
    const GameRun run = RunGame(dir, "--ticks 200 --snapshot-at 150:late.png");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(dir.Exists("late.png"), !c.ends);
  }
}

TEST(GameRunTest, BrokenDataEndsTheGameWithItsReportAndStatusOne) {
  struct Case {
    const char* name;
    std::function<void()> prepare;  // runs in the game directory after the whole data is written
    const char* report;
  };
  const Case cases[] = {
      {"no pause.res", [] { std::filesystem::remove("pause.res"); },
       "Check failed: magic == LEFT_BRACKET, file OBJECTIO"},
      {"an empty pause.res", [] { std::ofstream("pause.res", std::ios::trunc); },
       "Check failed: magic == LEFT_BRACKET, file OBJECTIO"},
      {"pause.res without components",
       [] {
         const MapStringToObj first;
         const WaitType second(3);
         stage_files::WriteObjects("pause.res", {&first, &second});
       },
       "Check failed: pause component is a GameComponent"},
      {"no first stage", [] { std::filesystem::remove("logo.stg"); }, "Check failed: \"logo.stg\" exists"},
      {"a truncated stage",
       [] { std::filesystem::resize_file("logo.stg", std::filesystem::file_size("logo.stg") - 1); },
       "Check failed: \"logo.stg\" is a whole stage file"},
      {"an answer past the table", [] { WriteStage("logo.stg", stage_files::Answering(shell::kStageCount)); },
       "Check failed: next stage index 14 < 14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    stage_files::WritePauseFile("pause.res", 200);
    WriteStage("logo.stg", stage_files::Answering(Code(StageIndex::Quit)));
    c.prepare();
    const GameRun run = RunGame(dir, "--ticks 600");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(c.report), std::string::npos) << run.errors;
  }
}

}  // namespace
