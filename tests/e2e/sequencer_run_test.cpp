// Which stage files the game plays, seen on the screen: every stage fills
// the screen with a colour of its own and answers a fixed index; a snapshot
// of every tick shows the stages one after the other, each begun on a
// cleared (black) screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kernel/message_codes.h"
#include "platform/png_reader.h"
#include "shell/stage_sequencer.h"
#include "support/game_run.h"
#include "support/stage_files.h"

namespace {

const std::vector<std::string> kStageFiles = {
    "logo.stg", "begin.stg", "title.stg", "snake.stg", "sexit.stg", "main.stg", "dragon.stg", "ghost.stg",
    "boss.stg", "bonus.stg", "xball.stg", "dexit.stg", "gexit.stg", "end.stg",  "chance.stg", "yscore.stg"};
// The stages that get the pause components.
const std::set<std::string> kPlayfields = {"snake.stg", "main.stg", "dragon.stg", "ghost.stg", "boss.stg"};
// The stages take 16 to 31: clear of 0, which means a cleared screen, and of kPauseColour.
constexpr int32_t kFirstColour = 16;
constexpr int32_t kPauseColour = 200;
// Must exceed the ticks the longest scenario takes, since a picture at this tick counts as a
// failure.
constexpr int kSnapshots = 160;
// The chance stage answers whether the chance was taken, not a stage.
using shell::kChanceTaken;
constexpr int32_t kChanceDeclined = 5;

struct Scenario {
  const char* name;
  // One answer per file, however often it is played: in the boss scenario xball.stg answers End
  // three times, yet dragon, ghost and boss follow it.
  std::map<std::string, int32_t> answers;  // stages not named quit
  std::vector<std::string> played;
};

// The stages played, in order, and for each whether the pause square showed.
struct Played {
  // Both vectors grow together, so one index serves both.
  std::vector<std::string> files;
  std::vector<bool> paused;
};

Played PlayScenario(const Scenario& scenario) {
  TempDir dir;
  stage_files::WritePauseFile("pause.res", kPauseColour);
  // Files the scenario does not expect are written too, so a wrong turn shows up as a name in the
  // list.
  for (size_t i = 0; i < kStageFiles.size(); ++i) {
    const auto answer = scenario.answers.find(kStageFiles[i]);
    stage_files::StageSpec stage =
        stage_files::Answering(answer == scenario.answers.end() ? Code(StageIndex::Quit) : answer->second);
    stage.fills = {{{0, 0, 320, 240}, kFirstColour + static_cast<int32_t>(i)}};
    stage_files::WriteStage(kStageFiles[i], stage);
  }
  std::string options = "--ticks 1000";
  for (int tick = 1; tick <= kSnapshots; ++tick) {
    options += " --snapshot-at " + std::to_string(tick) + ":" + std::to_string(tick) + ".png";
  }
  const GameRun run = RunGame(dir, options);
  EXPECT_EQ(run.status, 0) << run.errors;
  // No picture at the last tick proves that the game ended earlier by itself.
  EXPECT_FALSE(dir.Exists(std::to_string(kSnapshots) + ".png")) << "the stages did not end";

  Played played;
  int32_t previous = 0;
  for (int tick = 1; tick <= kSnapshots; ++tick) {
    platform::Picture shot;
    // The first missing picture marks the end of the game.
    if (!platform::ReadPng((dir.Path() / (std::to_string(tick) + ".png")).string(), shot)) break;
    const int32_t colour = IndexAt(shot, 160, 120);
    // A stage counts once, when its colour first appears: 16, 16, 0, 19, 19, 0, 18 gives logo,
    // snake, title.
    if (colour != previous && colour != 0) {
      const int32_t file = colour - kFirstColour;
      // A colour outside the table becomes "?", which matches no expected name.
      played.files.push_back(file >= 0 && file < static_cast<int32_t>(kStageFiles.size()) ? kStageFiles[file] : "?");
      // Read from the first picture of the stage, in the bottom left corner, away from the centre
      // pixel that tells the stage.
      played.paused.push_back(IndexAt(shot, 5, 235) == kPauseColour);
    }
    // Black is remembered as well, so a stage played twice in a row counts twice.
    previous = colour;
  }
  return played;
}

TEST(SequencerRunTest, TheStageTableLeadsFromStageToStage) {
  const Scenario scenarios[] = {
      {"the snake answering the title goes there",
       {{"logo.stg", Code(StageIndex::Snake)}, {"snake.stg", Code(StageIndex::Title)}},
       {"logo.stg", "snake.stg", "title.stg"}},
      {"the snake answering anything else plays its exit stage, whose answer counts",
       {{"logo.stg", Code(StageIndex::Snake)},
        {"snake.stg", Code(StageIndex::Main)},
        {"sexit.stg", Code(StageIndex::End)}},
       {"logo.stg", "snake.stg", "sexit.stg", "end.stg"}},
      {"the boss gives the bonus award until both exit stages have run",
       {{"logo.stg", Code(StageIndex::Boss)},
        {"bonus.stg", Code(StageIndex::Dragon)},
        {"xball.stg", Code(StageIndex::End)},
        {"dragon.stg", Code(StageIndex::DragonExit)},
        {"dexit.stg", Code(StageIndex::Ghost)},
        {"ghost.stg", Code(StageIndex::GhostExit)},
        {"gexit.stg", Code(StageIndex::Boss)}},
       {"logo.stg", "bonus.stg", "xball.stg", "dragon.stg", "dexit.stg", "xball.stg", "ghost.stg", "gexit.stg",
        "xball.stg", "boss.stg"}},
      {"after the dragon's exit stage the dragon gives the bonus award",
       {{"logo.stg", Code(StageIndex::DragonExit)}, {"dexit.stg", Code(StageIndex::Dragon)}},
       {"logo.stg", "dexit.stg", "bonus.stg"}},
      {"after the ghost's exit stage the ghost gives the bonus award",
       {{"logo.stg", Code(StageIndex::GhostExit)}, {"gexit.stg", Code(StageIndex::Ghost)}},
       {"logo.stg", "gexit.stg", "bonus.stg"}},
      {"a chance taken goes to the main table, and the next chance is the high scores",
       {{"logo.stg", Code(StageIndex::Chance)}, {"chance.stg", kChanceTaken}, {"main.stg", Code(StageIndex::Chance)}},
       {"logo.stg", "chance.stg", "main.stg", "yscore.stg"}},
      {"a chance not taken goes to the high scores",
       {{"logo.stg", Code(StageIndex::Chance)},
        {"chance.stg", kChanceDeclined},
        {"main.stg", Code(StageIndex::Chance)}},
       {"logo.stg", "chance.stg", "yscore.stg"}},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    const Played played = PlayScenario(scenario);
    EXPECT_EQ(played.files, scenario.played);
    // Runs over the stages really played, so the indexes hold even when the lists differ.
    for (size_t i = 0; i < played.files.size(); ++i) {
      EXPECT_EQ(played.paused[i], kPlayfields.count(played.files[i]) == 1) << played.files[i];
    }
  }
}

}  // namespace
