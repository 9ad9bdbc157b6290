// The game's own data, played from the logo to the high-score table and
// back to the title's Exit by a key script, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/png_reader.h"
#include "support/game_run.h"
#include "table/high_score_file.h"

namespace {

struct Key {
  int tick;
  const char* name;
  int hold = 4;
};

// Each key at its tick, held for a few ticks.
std::string KeyScript(const std::vector<Key>& keys) {
  std::vector<std::pair<int, std::string>> lines;
  for (const Key& key : keys) {
    lines.push_back({key.tick, "press " + std::string(key.name)});
    lines.push_back({key.tick + key.hold, "release " + std::string(key.name)});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [tick, what] : lines) text += std::to_string(tick) + " " + what + "\n";
  return text;
}

std::vector<Key> Play() {
  std::vector<Key> keys = {
      {200, "Enter"},  // the logo
      {400, "Enter"},  // the story
      {700, "Enter"},  // the title's first entry: New Game
  };
  // The snake table: Enter held whenever a ball may wait on the plunger, the
  // flippers now and then, until the last ball drains.
  for (int tick = 780; tick <= 1780; tick += 200) keys.push_back({tick, "Enter", 50});
  for (int tick : {1000, 1300, 1600}) {
    keys.push_back({tick, "LShift", 8});
    keys.push_back({tick + 3, "RShift", 8});
  }
  keys.push_back({1950, "Enter"});  // the serpent's word on the lost table
  keys.push_back({2100, "Enter"});  // the slot machine's lever
  int tick = 3000;                  // the high-score table: a name
  for (const char* letter : {"Z", "E", "D", "Enter"}) {
    keys.push_back({tick, letter});
    tick += 15;
  }
  tick = 3500;  // the title again: down to Exit
  for (const char* key : {"Down", "Down", "Down", "Enter"}) {
    keys.push_back({tick, key});
    tick += 20;
  }
  return keys;
}

// A screen shows more than a fill: many colours, none covering most of it.
void ExpectPainted(const platform::Picture& shot, const std::string& what) {
  std::map<uint32_t, int> counts;
  for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3) {
    ++counts[(uint32_t{shot.rgb[i]} << 16) | (uint32_t{shot.rgb[i + 1]} << 8) | shot.rgb[i + 2]];
  }
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  EXPECT_GE(counts.size(), 16u) << what;
  EXPECT_LT(most, shot.width * shot.height * 3 / 4) << what;
}

TEST(BuiltDataRunTest, PlaysFromTheLogoThroughTheSnakeTableToTheHighScoresAndExits) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  ASSERT_NE(data, nullptr);
  TempDir dir;
  std::filesystem::copy(data, dir.Path(), std::filesystem::copy_options::recursive);
  dir.WriteText("keys.txt", KeyScript(Play()));
  const std::vector<std::pair<int, std::string>> shots = {
      {100, "logo"},           {300, "story"},         {600, "title"},   {760, "snake at the plunger"},
      {1100, "snake in play"}, {1930, "snake lost"},   {2500, "chance"}, {3060, "name typed"},
      {3450, "title again"},   {5900, "after the end"}};
  std::string options = "--ticks 6000 --keys keys.txt --stage-log stages.txt";
  for (const auto& [tick, name] : shots)
    options += " --snapshot-at " + std::to_string(tick) + ":" + std::to_string(tick) + ".png";

  const GameRun run = RunGame(dir, options);
  ASSERT_EQ(run.status, 0) << run.errors;

  // Each stage's file and answer, in order.
  const std::vector<uint8_t> bytes = dir.Read("stages.txt");
  std::istringstream log(std::string(bytes.begin(), bytes.end()));
  std::vector<std::string> stages;
  for (std::string tick, file, answer; log >> tick >> file >> answer;) stages.push_back(file + " " + answer);
  const std::vector<std::string> expected = {"logo.stg 1",   "begin.stg 2",  "title.stg 3",  "snake.stg 12",
                                             "sexit.stg 12", "chance.stg 2", "yscore.stg 2", "title.stg -1"};
  EXPECT_EQ(stages, expected);

  for (const auto& [tick, name] : shots) {
    const std::string file = std::to_string(tick) + ".png";
    if (name == "after the end") {
      EXPECT_FALSE(dir.Exists(file)) << "the game did not end at Exit";
      continue;
    }
    platform::Picture shot;
    ASSERT_TRUE(platform::ReadPng((dir.Path() / file).string(), shot)) << name;
    ExpectPainted(shot, name);
  }

  // The name typed stands in the table with the score the snake table made.
  const high_score_file::Table table = high_score_file::Load("hiscore.res");
  EXPECT_EQ(table[0].name, "ZED");
  EXPECT_GT(table[0].score, 0.0);
}

}  // namespace

// The built-in player over the game's own data, with the settings a new
// player starts with (so the music plays too): it gets past the first table
// to the hub, loses a game to the slot machine, and nothing is reported.
TEST(BuiltDataRunTest, TheBuiltInPlayerReachesTheHubAndTheChanceStageWithoutAReport) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  const char* bin = std::getenv("JADEFLIP_BIN");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(bin, nullptr);
  TempDir dir;
  std::filesystem::copy(data, dir.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(std::filesystem::path(bin) / "../defaults/Setup.ini", dir.Path() / "Setup.ini");

  // The player now plays well: its first lost game comes some quarter of an
  // hour into the run (tick 59174 when this was written).
  const GameRun run = RunGame(dir, "--ticks 75000 --autoplay --stage-log stages.txt");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const std::vector<uint8_t> bytes = dir.Read("stages.txt");
  const std::string log(bytes.begin(), bytes.end());
  for (const char* stage : {" main.stg ", " chance.stg ", " yscore.stg "})
    EXPECT_NE(log.find(stage), std::string::npos) << stage << " not reached:\n" << log;
}
