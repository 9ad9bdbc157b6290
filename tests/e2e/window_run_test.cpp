// The programs in real windows on a virtual X server: the pause when the
// window loses focus; F12 against the snapshot; a session recorded in the
// window and played back headless. What the windows cost is measured by
// bench/window/measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "e2e/x_display.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/playground.h"
#include "kernel/views.h"
#include "platform/png_reader.h"
#include "support/game_run.h"
#include "support/stage_files.h"
#include "support/table_stages.h"
#include "support/temp_dir.h"
#include "table/pause.h"

namespace {

using namespace table_stages;

constexpr Rect kScreen{0, 0, 320, 240};
constexpr int32_t kBallColour = 60;
constexpr int32_t kPanelColour = 200;

// A ball rolling to and fro between two walls, two pixels a tick.
void WriteRollingStage(const std::string& path) {
  stage_files::SetTestPalette();
  LookingGlass glass(kScreen);
  glass.Add(new FillRectView(kScreen, 20));
  auto* field = new Playground(kScreen);
  glass.Add(field);
  field->Add(Wall({0, 0, 4, 240}));
  field->Add(Wall({316, 0, 320, 240}));
  // Slow enough to roll for five seconds before it meets the far wall, so a
  // pause a few seconds in always finds it moving.
  field->Add(Ball({10, 100}, {1.0, 0.0}, false, kBallColour));
  stage_files::WriteGlass(path, glass);
}

// The pause panel slides 17 lines down from the top of the screen.
void WriteFloatingPause() {
  auto* fill = new FillRectView({0, 240, 320, 260}, kPanelColour);
  fill->SetZ(100);
  FloatingPause panel(fill);
  TranslucentView other({0, 0, 1, 1});
  stage_files::WriteObjects("pause.res", {&panel, &other});
}

// The first window whose title is exactly `title`, once it is there.
std::string FindWindow(const XDisplay& display, const std::string& title) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string found = display.Xdotool("search --name '^" + title + "$'");
    if (!found.empty()) return found.substr(0, found.find('\n'));
    Pause(0.1);
  }
  return "";
}

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(display_.Running()) << "Xvfb did not start (packages xvfb and xdotool)"; }

  TempDir dir_;
  XDisplay display_;
};

TEST_F(WindowRunTest, F12SavesTheScreenAsTheSnapshotDoes) {
  stage_files::WritePauseFile("pause.res", kPanelColour);
  stage_files::StageSpec still;
  still.fills = {{{40, 40, 280, 200}, 33}};
  stage_files::WriteStage("logo.stg", still);
  // Ends by itself, writing the snapshot of its last tick.
  WindowProgram game(display_, dir_, "game",
                     {"--ticks", "600", "--snapshot", "end.png", "--snapshot-at", "60:drawn.png"});
  const std::string window = FindWindow(display_, "Jadeflip");
  ASSERT_FALSE(window.empty());
  display_.Xdotool("windowfocus --sync " + window);
  // Once the stage is on the screen, by the game's own time.
  for (double waited = 0; waited < 60 && !dir_.Exists("drawn.png"); waited += 0.05) Pause(0.05);
  // A key sent before the new window takes keys is lost, on a busy machine
  // too: the player presses again.
  for (int tries = 0; tries < 10 && !dir_.Exists("screenshots"); ++tries) {
    display_.Xdotool("key F12");
    Pause(0.5);
  }
  ASSERT_EQ(game.Wait(60), 0);
  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path() / "screenshots")) shots.push_back(entry);
  ASSERT_GE(shots.size(), 1u);
  for (const auto& shot : shots) EXPECT_EQ(ReadFile(shot), ReadFile(dir_.Path() / "end.png")) << shot;
}

TEST_F(WindowRunTest, LosingFocusPausesTheTableAndPResumesIt) {
  WriteFloatingPause();
  stage_files::WriteStage("logo.stg", stage_files::Answering(4, 2));
  WriteRollingStage("main.stg");
  constexpr int kEvery = 10;
  constexpr int kLast = 1500;
  std::vector<std::string> arguments = {"--ticks", std::to_string(kLast + 20)};
  for (int tick = kEvery; tick <= kLast; tick += kEvery) {
    arguments.push_back("--snapshot-at");
    arguments.push_back(std::to_string(tick) + ":" + std::to_string(tick) + ".png");
  }
  // Another window of ours, there first (a window that appears takes the
  // focus), takes the focus for a while; then the player comes back and
  // presses P.
  TempDir setupDir;
  WindowProgram other(display_, setupDir, "setup", {});
  const std::string otherWindow = FindWindow(display_, "Jadeflip Setup");
  ASSERT_FALSE(otherWindow.empty());
  WindowProgram game(display_, dir_, "game", arguments);
  const std::string gameWindow = FindWindow(display_, "Jadeflip");
  ASSERT_FALSE(gameWindow.empty());
  // Paced by the game's own time, which its snapshots tell, so that a busy
  // machine does not shorten the pause.
  auto passed = [&](int tick) {
    for (double waited = 0; waited < 60; waited += 0.05) {
      if (dir_.Exists(std::to_string(tick) + ".png")) return true;
      Pause(0.05);
    }
    return false;
  };
  struct Seen {
    Point ball;
    int32_t panelLines;
  };
  auto look = [&](int tick) {
    platform::Picture shot;
    Seen s{{-1, -1}, 0};
    if (!platform::ReadPng((dir_.Path() / (std::to_string(tick) + ".png")).string(), shot)) return s;
    for (int y = 0; y < 240 && s.ball.x < 0; ++y)
      for (int x = 0; x < 320 && s.ball.x < 0; ++x)
        if (IndexAt(shot, x, y) == kBallColour) s.ball = {x, y};
    while (s.panelLines < 240 && IndexAt(shot, 160, 239 - s.panelLines) == kPanelColour) ++s.panelLines;
    return s;
  };
  display_.Xdotool("windowfocus --sync " + gameWindow);
  ASSERT_TRUE(passed(200));
  display_.Xdotool("windowfocus --sync " + otherWindow);
  ASSERT_TRUE(passed(900));
  display_.Xdotool("windowfocus --sync " + gameWindow);
  ASSERT_TRUE(passed(960));
  // A P the window took before it had the focus back is lost: the player
  // presses again while the panel has not begun to go.
  for (int tick = 1000; tick <= 1200; tick += 100) {
    display_.Xdotool("key p");
    ASSERT_TRUE(passed(tick + 60));
    if (look(tick + 60).panelLines < look(960).panelLines) break;
  }
  ASSERT_EQ(game.Wait(60), 0);

  std::vector<Seen> seen;
  for (int tick = kEvery; tick <= kLast; tick += kEvery) {
    ASSERT_TRUE(dir_.Exists(std::to_string(tick) + ".png")) << tick;
    seen.push_back(look(tick));
  }
  // Rolling, then held still under the panel for seconds, then rolling
  // again with the panel gone.
  const auto shown = std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.panelLines > 0; });
  ASSERT_NE(shown, seen.end()) << "the game never paused";
  ASSERT_GT(shown - seen.begin(), 2);
  EXPECT_NE(seen.front().ball, (shown - 1)->ball) << "the ball rolled before";
  auto still = shown;
  while (still != seen.end() && still->panelLines > 0 && still->ball == shown->ball) ++still;
  EXPECT_GE((still - shown) * kEvery, 240) << "paused for too short a time";
  ASSERT_NE(still, seen.end()) << "P did not resume";
  EXPECT_EQ(seen.back().panelLines, 0);
  EXPECT_NE(seen.back().ball, shown->ball);
}

// The stages the game has ended so far, by the lines of its stage log.
size_t StagesEnded(const TempDir& dir) {
  const std::string log = ReadFile(dir.Path() / "stages.txt");
  return size_t(std::count(log.begin(), log.end(), '\n'));
}

// The last stage the game ended and its answer, "FILE ANSWER".
std::string LastEnded(const TempDir& dir) {
  std::istringstream log(ReadFile(dir.Path() / "stages.txt"));
  std::string last;
  for (std::string tick, file, answer; log >> tick >> file >> answer;) last = file + " " + answer;
  return last;
}

// Whether the stage after the one that ended as `last` ("FILE ANSWER") is a
// table: the hub after a win at the slot machine or an exit's scene, the
// skill shot (or the bonus count) after a portal, a boss table after the
// skill shot. The snake's portal shows its exit scene first.
bool NextIsTable(const std::string& last, int answer) {
  if (last == "chance.stg 1" || last.starts_with("xball.stg ")) return true;
  if (last.starts_with("snake.stg ") || last.starts_with("chance.stg ")) return false;
  return answer >= Code(StageIndex::Main) && answer <= Code(StageIndex::Boss);
}

// A player at the window: `act` every `every` seconds until the game has
// ended `stages` stages (at most `seconds` of wall-clock time). Acting no
// more often than a stage needs keeps keys meant for one stage from
// reaching the next.
template <class Act>
bool PlayUntil(const TempDir& dir, size_t stages, double seconds, double every, Act act) {
  double idle = every;
  for (double waited = 0; StagesEnded(dir) < stages; waited += 0.5, idle += 0.5) {
    if (waited > seconds) return false;
    if (idle >= every) {
      act();
      idle = 0;
    }
    Pause(0.5);
  }
  return true;
}

TEST_F(WindowRunTest, ASessionRecordedInTheWindowPlaysBackHeadlessToTheSameEnd) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  ASSERT_NE(data, nullptr);
  std::filesystem::copy(data, dir_.Path(), std::filesystem::copy_options::recursive);
  WindowProgram game(display_, dir_, "game",
                     {"--record", "session.keys", "--snapshot", "window.png", "--stage-log", "stages.txt"});
  const std::string window = FindWindow(display_, "Jadeflip");
  ASSERT_FALSE(window.empty());
  display_.Xdotool("windowfocus --sync " + window);
  auto key = [&](const char* name) {
    return [&display = display_, name] { display.Xdotool(std::string("key ") + name); };
  };
  // The logo, the story, the title's New Game.
  ASSERT_TRUE(PlayUntil(dir_, 3, 60, 1.0, key("Return")));
  // A table: the plunger pulled and let go, the flippers now and then,
  // until the last ball is lost.
  int turn = 0;
  auto playTable = [&] {
    display_.Xdotool(++turn % 3 == 0 ? "keydown Shift_L keydown Shift_R sleep 0.15 keyup Shift_L keyup Shift_R"
                                     : "keydown Return sleep 0.8 keyup Return");
  };
  ASSERT_TRUE(PlayUntil(dir_, 4, 180, 0.5, playTable));
  // On from the first table's end to the high scores: tables are played,
  // the scenes between them (the table's word, the slot machine's lever)
  // get a key now and then. A win at the slot machine plays the hub, and
  // its next loss goes to the high scores; a portal leads to more tables.
  bool won = false;
  for (size_t ended = 4;; ++ended) {
    const std::string last = LastEnded(dir_);
    const int answer = std::stoi(last.substr(last.find(' ') + 1));
    won = won || last == "chance.stg 1";
    if (last == "chance.stg 2" || answer == Code(StageIndex::HighScores) ||
        (won && answer == Code(StageIndex::Chance))) {
      break;
    }
    ASSERT_LT(ended, 40u) << ReadFile(dir_.Path() / "stages.txt");
    if (NextIsTable(last, answer)) {
      ASSERT_TRUE(PlayUntil(dir_, ended + 1, 300, 0.5, playTable)) << ReadFile(dir_.Path() / "stages.txt");
    } else {
      ASSERT_TRUE(PlayUntil(dir_, ended + 1, 60, 4.0, key("Return"))) << ReadFile(dir_.Path() / "stages.txt");
    }
  }
  const size_t beforeName = StagesEnded(dir_);
  // A name in the high-score table, once it has opened and found the score
  // good enough; a name it took ends the stage some seconds later.
  Pause(2.0);
  ASSERT_TRUE(PlayUntil(dir_, beforeName + 1, 90, 30.0, key("z e d Return")));
  // The title again, once it has opened: down to Exit, which ends the game.
  Pause(3.0);
  display_.Xdotool("key --delay 300 Down Down Down Return");
  ASSERT_EQ(game.Wait(60), 0);
  ASSERT_TRUE(dir_.Exists("hiscore.res"));
  const std::string windowStages = ReadFile(dir_.Path() / "stages.txt");
  EXPECT_NE(windowStages.find("yscore.stg"), std::string::npos) << windowStages;

  TempDir replay;
  std::filesystem::copy(data, replay.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::copy(dir_.Path() / "session.keys", replay.Path());
  const GameRun run =
      RunGame(replay, "--keys session.keys --ticks 200000 --snapshot headless.png --stage-log stages.txt");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadFile(replay.Path() / "stages.txt"), windowStages);
  EXPECT_EQ(ReadFile(replay.Path() / "hiscore.res"), ReadFile(dir_.Path() / "hiscore.res"));
  EXPECT_EQ(ReadFile(replay.Path() / "headless.png"), ReadFile(dir_.Path() / "window.png"));
}

}  // namespace
