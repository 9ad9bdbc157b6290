// The game played by its built-in player from the first screen: stages built
// in code for every screen the player meets, the flipper table among them,
// and the player's own notes of what it saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/sound_effect_track.h"
#include "foundation/ordered_collection.h"
#include "kernel/actor.h"
#include "kernel/game_object_factory.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/playground.h"
#include "kernel/tracker_commands.h"
#include "kernel/views.h"
#include "platform/scan_codes.h"
#include "support/game_run.h"
#include "support/stage_files.h"
#include "support/table_stages.h"
#include "table/high_score_file.h"
#include "table/menus.h"
#include "table/pause.h"
#include "table/pinball_options.h"

namespace {

using namespace table_stages;

constexpr char kMoveSound[] = "MOVE.WAU";

// Any key leaves the logo for the title. The title opens on its menu, whose
// "NewGame" starts the table, whose "Options" opens the options screen
// (which goes back to the menu on its exit row) and whose "Exit" would end
// the game.
void WriteTitle() {
  std::unique_ptr<LookingGlass> glass(NewStage(11));
  AddField(*glass);
  const auto post = [](PacketCode command, int32_t value) { return new EvPostCommandType(command, value); };
  OrderedCollection screens;
  auto* cursor = stage_files::Scripted(new FillRectView({105, 111, 115, 121}, 12),
                                       {{"NewGame", {post(MessageCode::EndStage, Code(StageIndex::Main))}},
                                        {"Options", {post(MessageCode::OpenScreen, 1)}},
                                        {"Exit", {post(MessageCode::EndStage, Code(StageIndex::Quit))}}});
  screens.Add(new GameObjectFactory({0, 0}, new SelectStart(cursor, SoundEffectTrack(kMoveSound))));
  // An actor, so that its "Start" shows the card's lives.
  screens.Add(new GameObjectFactory(
      {0, 0}, new Actor(new PinballOptions(stage_files::Scripted(new TranslucentView({0, 0, 1, 1}),
                                                                 {{"Quit", {post(MessageCode::OpenScreen, 0)}}})))));
  // Built without a selection, or the switcher would open a screen now as
  // well as when the game reads it.
  GameState::Current().lastSelection = -1;
  glass->Add(new OpenSelect(new TranslucentView({0, 0, 1, 1}), screens));
  GameState::Current().lastSelection = 0;
  stage_files::WriteGlass("title.stg", *glass);
}

void WriteScreens() {
  stage_files::WritePauseFile("pause.res", 200);
  WriteSampleFile(kMoveSound);
  {
    std::unique_ptr<LookingGlass> glass(NewStage(10));
    AddField(*glass)->Add(new QuitSelect(
        stage_files::Scripted(new TranslucentView({0, 0, 1, 1}),
                              {{"Quit", {new EvPostCommandType(MessageCode::EndStage, Code(StageIndex::Title))}}})));
    stage_files::WriteGlass("logo.stg", *glass);
  }
  WriteTitle();
  FlipperTable table;
  table.guides = false;
  table.drainNextStage = Code(StageIndex::Chance);
  std::unique_ptr<LookingGlass> glass(NewStage(13));
  glass->Add(BuildFlipperTable(table));
  stage_files::WriteGlass("main.stg", *glass);
  WriteChanceStage("chance.stg", 14);
  WriteHighScoreStage("yscore.stg", 15, Code(StageIndex::Title));
}

struct Note {
  uint32_t tick;
  std::string file;
  std::string what;
};

std::vector<Note> ReadNotes(const std::string& text) {
  std::vector<Note> notes;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    Note note;
    words >> note.tick >> note.file;
    std::getline(words >> std::ws, note.what);
    notes.push_back(note);
  }
  return notes;
}

TEST(AutoplayRun, ThePlayerPlaysGameAfterGameFromTheTitleToTheHighScoresTheSameWayEveryRun) {
  std::string logs[2];
  for (std::string& log : logs) {
    TempDir dir;
    WriteScreens();
    const GameRun run = RunGame(dir, "--ticks 6000 --autoplay-log play.txt");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const std::vector<uint8_t> bytes = dir.Read("play.txt");
    log.assign(bytes.begin(), bytes.end());
    // The name typed at the high scores, cut to the field's three letters.
    const high_score_file::Table saved = high_score_file::Load("hiscore.res");
    const auto named = std::find_if(saved.begin(), saved.end(), [](const auto& r) { return !r.name.empty(); });
    ASSERT_NE(named, saved.end()) << "no name was entered";
    EXPECT_LE(named->name.size(), 3u);
    EXPECT_TRUE(std::all_of(named->name.begin(), named->name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
  }
  EXPECT_EQ(logs[0], logs[1]) << "two runs played differently";

  std::vector<std::string> stages;
  int launches = 0;
  int lost = 0;
  for (const Note& note : ReadNotes(logs[0])) {
    if (note.what == "stage") stages.push_back(note.file);
    // The first game's balls.
    if (stages.size() == 3) {
      launches += note.what.rfind("launch ", 0) == 0;
      lost += note.what.rfind("lost ", 0) == 0;
    }
  }
  const std::vector<std::string> start = {"logo.stg", "title.stg", "main.stg", "chance.stg"};
  ASSERT_GE(stages.size(), start.size()) << logs[0];
  EXPECT_TRUE(std::equal(start.begin(), start.end(), stages.begin())) << logs[0];
  EXPECT_GE(launches, 3) << logs[0];
  EXPECT_EQ(lost, 3) << logs[0];
  // Each game ends at the high scores and the next starts from the title:
  // the second game too, so its lives were set anew.
  std::vector<size_t> scores;
  for (size_t i = 0; i < stages.size(); ++i) {
    if (stages[i] == "yscore.stg") scores.push_back(i);
  }
  ASSERT_GE(scores.size(), 2u) << logs[0];
  for (const size_t i : scores) {
    ASSERT_LT(i + 2, stages.size()) << logs[0];
    EXPECT_EQ(stages[i + 1], "title.stg");
    EXPECT_EQ(stages[i + 2], "main.stg");
  }
}

// A ball that comes to rest where no flipper reaches it: the player gives the
// table up with the quit question (Esc, then Y), which leads to the title.
TEST(AutoplayRun, AStuckTableIsGivenUpWithTheQuitQuestion) {
  TempDir dir;
  FloatingPause pause(new TranslucentView({0, 0, 1, 1}));
  QuitYesNo question({100, 100, 120, 110}, stage_files::PictureBitmap({{7, 7}}));
  stage_files::WriteObjects("pause.res", {&pause, &question});
  stage_files::WriteStage("logo.stg", stage_files::Answering(Code(StageIndex::Main)));
  stage_files::WriteStage("title.stg", stage_files::Answering(Code(StageIndex::Quit)));
  {
    std::unique_ptr<LookingGlass> glass(NewStage(13));
    Playground* field = AddField(*glass);
    field->Add(Wall({0, 0, 320, 4}));
    field->Add(FlipperAt({96, 52}, true, scan::kLeftFlipper, 30));
    field->Add(Ball({200, 4}, {}, true, 60));
    stage_files::WriteGlass("main.stg", *glass);
  }
  const GameRun run = RunGame(dir, "--ticks 8000 --autoplay-log play.txt");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<uint8_t> bytes = dir.Read("play.txt");
  std::vector<std::string> seen;
  uint32_t quitAt = 0;
  for (const Note& note : ReadNotes(std::string(bytes.begin(), bytes.end()))) {
    if (note.what == "stage" || note.what == "quit") seen.push_back(note.file + " " + note.what);
    if (note.what == "quit") quitAt = note.tick;
  }
  const std::vector<std::string> expected = {"logo.stg stage", "main.stg stage", "main.stg quit", "title.stg stage"};
  EXPECT_EQ(seen, expected);
  // Three quarters of a minute of game time without a move.
  EXPECT_GT(quitAt, 2600u);
  EXPECT_LT(quitAt, 3000u);
}

}  // namespace
