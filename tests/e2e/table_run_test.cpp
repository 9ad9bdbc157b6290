// Pinball stages played by the game itself, driven by key scripts: a ball
// launched, scored, drained to the end of the game and the name typed for the
// high-score table; the chance stage's slot machine; the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_effect_track.h"
#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "kernel/views.h"
#include "platform/png_reader.h"
#include "support/game_run.h"
#include "support/stage_files.h"
#include "support/table_stages.h"
#include "table/grabbers.h"
#include "table/high_score_file.h"
#include "table/pause.h"
#include "table/plunger.h"
#include "table/reflector.h"
#include "table/slot_machine.h"

namespace {

using namespace table_stages;
using stage_files::StageSpec;

constexpr Rect kScreen{0, 0, 320, 240};
constexpr int32_t kBackground = 20;
constexpr int32_t kHighScoreBackground = 21;
constexpr int32_t kBallColour = 60;
constexpr int32_t kPauseColour = 200;
constexpr char kHitSound[] = "HIT.WAU";

// What each element adds to the score: told apart by their digits.
constexpr int32_t kPlungerScore = 1;
constexpr int32_t kDrainScore = 10;
constexpr int32_t kReflectorScore = 700;

void WriteKeys(const TempDir& dir, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  dir.WriteText("keys.txt", text);
}

// A walled table: the drain along the bottom, the plunger above it in the
// middle, a reflector above the plunger that kicks the ball down to the left,
// and the ball dropping into the plunger.
void WriteDrainTable(const std::string& path, int32_t drainNextStage) {
  std::unique_ptr<LookingGlass> glass(NewStage(kBackground));
  Playground* field = AddField(*glass);
  field->Add(Wall({0, 0, 4, 240}));
  field->Add(Wall({316, 0, 320, 240}));
  field->Add(Wall({0, 236, 320, 240}));
  field->Add(Solid(new ExitDoor(Outline({4, 0, 316, 6}), {kDrainScore, 20, 0, Grabber::Unchanged, Grabber::Unchanged},
                                drainNextStage)));
  field->Add(Solid(new Plunger(Outline({140, 6, 160, 16}), {kPlungerScore, 1, Grabber::KeepShown | Grabber::CentreHeld,
                                                            Grabber::Centred, Grabber::After})));
  field->Add(Solid(new Reflector(Outline({120, 150, 180, 160}), kReflectorScore, -2.5, SoundEffectTrack(kHitSound))));
  field->Add(Ball({146, 40}, {}, true, kBallColour));
  stage_files::WriteGlass(path, *glass);
}

std::vector<std::string> Typed(int32_t tick, const std::vector<std::string>& keys) {
  std::vector<std::string> lines;
  for (const std::string& key : keys) {
    lines.push_back(std::to_string(tick) + " press " + key);
    lines.push_back(std::to_string(tick + 2) + " release " + key);
    tick += 10;
  }
  return lines;
}

TEST(TableRunTest, ABallPlayedToItsLastLifeEndsTheTableAndTheNameTypedIsSavedWithItsScore) {
  TempDir dir;
  stage_files::WritePauseFile("pause.res", kPauseColour);
  WriteSampleFile(kHitSound);
  stage_files::WriteStage("logo.stg", stage_files::Answering(Code(StageIndex::Main), 2));
  WriteDrainTable("main.stg", 13);
  WriteHighScoreStage("yscore.stg", kHighScoreBackground, Code(StageIndex::Quit));
  // Written after the stage, which saves the table it loaded.
  ASSERT_TRUE(high_score_file::Save("hiscore.res", {{{90000.0, "ACE"}, {500.0, "BOB"}, {100.0, "CAT"}}}));
  // Enter held for ten ticks once the ball rests in the plunger; the name
  // typed once the high-score screen is up.
  std::vector<std::string> keys = {"100 press Enter", "110 release Enter"};
  for (const std::string& line : Typed(500, {"Z", "E", "D", "Enter"})) keys.push_back(line);
  WriteKeys(dir, keys);

  const GameRun run =
      RunGame(dir, "--ticks 1500 --keys keys.txt --snapshot-at 499:table.png --snapshot-at 1400:late.png");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(dir.Exists("late.png")) << "the game did not end by itself";
  platform::Picture table;
  ASSERT_TRUE(platform::ReadPng((dir.Path() / "table.png").string(), table));
  EXPECT_EQ(IndexAt(table, 160, 120), kHighScoreBackground) << "the table had not ended before the name was typed";

  // One catch by the plunger, one kick by the reflector, three drains.
  const double score = kPlungerScore + kReflectorScore + 3 * kDrainScore;
  const high_score_file::Table saved = high_score_file::Load("hiscore.res");
  const high_score_file::Table expected = {{{90000.0, "ACE"}, {score, "ZED"}, {100.0, "CAT"}}};
  for (int32_t i = 0; i < high_score_file::kRecords; ++i) {
    EXPECT_EQ(saved[i].score, expected[i].score) << i;
    EXPECT_EQ(saved[i].name, expected[i].name) << i;
  }
  // Three records of a score, a length and three letters, and nothing else.
  EXPECT_EQ(dir.Read("hiscore.res").size(), 3u * (8 + 4 + 3));
}

// The symbols the reels show.
std::vector<int32_t> ReelSymbols(const platform::Picture& shot) {
  std::vector<int32_t> symbols;
  for (int32_t reel = 0; reel < SlotMachine::kReels; ++reel) {
    const Rect window = ReelWindow(reel);
    symbols.push_back(IndexAt(shot, window.x0 + kReelWidth / 2, window.y0 + SlotWindow::kPixelsPerSymbol / 2) -
                      kFirstSymbol);
  }
  return symbols;
}

TEST(TableRunTest, TheSlotMachineSpinsOnEnterAndItsAnnouncementMatchesTheReels) {
  struct Outcome {
    std::vector<int32_t> symbols;
    int32_t next;  // the colour of the stage played after the chance
  };
  constexpr int32_t kMainColour = 40;
  constexpr int32_t kScoresColour = 41;
  // Spun at two moments: the draw is seeded from the clock, and these two
  // give one win and one loss.
  std::vector<Outcome> outcomes;
  for (const int32_t press : {100, 101}) {
    SCOPED_TRACE(press);
    TempDir dir;
    stage_files::WritePauseFile("pause.res", kPauseColour);
    stage_files::WriteStage("logo.stg", stage_files::Answering(Code(StageIndex::Chance), 2));
    WriteChanceStage("chance.stg", kBackground);
    StageSpec main = stage_files::Answering(Code(StageIndex::Quit), 2);
    main.fills = {{kScreen, kMainColour}};
    stage_files::WriteStage("main.stg", main);
    StageSpec scores = stage_files::Answering(Code(StageIndex::Quit), 2);
    scores.fills = {{kScreen, kScoresColour}};
    stage_files::WriteStage("yscore.stg", scores);
    WriteKeys(dir, Typed(press, {"Enter"}));
    // The reels have stopped well before the announcement.
    const int32_t stopped = press + kAnnounceTicks - 40;
    const GameRun run = RunGame(dir, "--ticks 2000 --keys keys.txt --snapshot-at 90:before.png --snapshot-at " +
                                         std::to_string(stopped) + ":stopped.png --snapshot-at " +
                                         std::to_string(stopped + 20) + ":still.png --snapshot end.png");
    ASSERT_EQ(run.status, 0) << run.errors;
    platform::Picture before, stoppedShot, still, end;
    ASSERT_TRUE(platform::ReadPng((dir.Path() / "before.png").string(), before));
    ASSERT_TRUE(platform::ReadPng((dir.Path() / "stopped.png").string(), stoppedShot));
    ASSERT_TRUE(platform::ReadPng((dir.Path() / "still.png").string(), still));
    ASSERT_TRUE(platform::ReadPng((dir.Path() / "end.png").string(), end));
    EXPECT_EQ(ReelSymbols(before), std::vector<int32_t>(SlotMachine::kReels, 0));
    const std::vector<int32_t> symbols = ReelSymbols(stoppedShot);
    EXPECT_EQ(ReelSymbols(still), symbols) << "the reels still turn";
    for (const int32_t symbol : symbols) {
      EXPECT_TRUE(symbol >= 0 && symbol < SlotMachine::kSymbols) << "a reel stopped between symbols: " << symbol;
    }
    outcomes.push_back({symbols, IndexAt(end, 160, 120)});
  }
  ASSERT_EQ(outcomes.size(), 2u);
  for (const Outcome& outcome : outcomes) {
    const bool bingo = std::equal(outcome.symbols.begin() + 1, outcome.symbols.end(), outcome.symbols.begin());
    // A win takes the chance (the main table follows), a loss goes to the high scores.
    EXPECT_EQ(outcome.next, bingo ? kMainColour : kScoresColour);
  }
  EXPECT_NE(outcomes[0].next, outcomes[1].next) << "both announcements are seen";
}

// Where the ball's bottom-left pixel shows; x is -1 when it does not.
Point BallAt(const platform::Picture& shot) {
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (IndexAt(shot, x, y) == kBallColour) return {x, y};
    }
  }
  return {-1, -1};
}

TEST(TableRunTest, PTwiceStopsTheBallUnderTheSlidingPanelAndLetsItGoOn) {
  TempDir dir;
  // The panel waits above the top of the screen, in front of the stage: 20
  // lines, of which all but 3 slide into view.
  auto* fill = new FillRectView({0, 240, 320, 260}, kPauseColour);
  fill->SetZ(100);
  FloatingPause panel(fill);
  TranslucentView other({0, 0, 1, 1});
  stage_files::WriteObjects("pause.res", {&panel, &other});
  stage_files::WriteStage("logo.stg", stage_files::Answering(Code(StageIndex::Main), 2));
  {
    // A ball rolling right two pixels a tick, without gravity.
    std::unique_ptr<LookingGlass> glass(NewStage(kBackground));
    AddField(*glass)->Add(Ball({10, 100}, {2.0, 0.0}, false, kBallColour));
    stage_files::WriteGlass("main.stg", *glass);
  }
  WriteKeys(dir, {"60 press P", "61 release P", "120 press P", "121 release P"});
  struct Seen {
    int tick;
    Point ball;
    int32_t panelLines;  // from the top of the screen down
  };
  std::vector<Seen> seen;
  std::string options = "--ticks 170 --keys keys.txt";
  for (const int tick : {55, 66, 70, 85, 115, 126, 150, 160}) {
    options += " --snapshot-at " + std::to_string(tick) + ":" + std::to_string(tick) + ".png";
    seen.push_back({tick, {}, 0});
  }
  const GameRun run = RunGame(dir, options);
  ASSERT_EQ(run.status, 0) << run.errors;
  for (Seen& s : seen) {
    platform::Picture shot;
    ASSERT_TRUE(platform::ReadPng((dir.Path() / (std::to_string(s.tick) + ".png")).string(), shot)) << s.tick;
    s.ball = BallAt(shot);
    while (s.panelLines < 240 && IndexAt(shot, 160, 239 - s.panelLines) == kPauseColour) ++s.panelLines;
  }
  const auto at = [&seen](int tick) {
    return *std::find_if(seen.begin(), seen.end(), [tick](const Seen& s) { return s.tick == tick; });
  };
  EXPECT_GT(at(55).ball.x, 10) << "the ball rolls before the pause";
  EXPECT_EQ(at(55).panelLines, 0);
  // Paused: the ball stands still while the panel slides in a line a tick
  // and comes to rest 17 lines into view.
  EXPECT_EQ(at(66).ball, at(115).ball);
  EXPECT_EQ(at(70).panelLines - at(66).panelLines, 4);
  EXPECT_EQ(at(85).panelLines, 17);
  EXPECT_EQ(at(115).panelLines, 17);
  // Resumed: the panel slides back out and hides, and the ball rolls on two
  // pixels a tick.
  EXPECT_GT(at(126).panelLines, 0);
  EXPECT_LT(at(126).panelLines, 17);
  EXPECT_EQ(at(150).panelLines, 0);
  EXPECT_EQ(at(160).ball.y, at(115).ball.y);
  EXPECT_GT(at(150).ball.x, at(115).ball.x);
  EXPECT_EQ(at(160).ball.x - at(150).ball.x, 2 * (160 - 150));
}

}  // namespace
