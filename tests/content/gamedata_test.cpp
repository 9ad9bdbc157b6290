// The built data as the game and the tools meet it: every file round-trips
// through stagetool, a second build writes the same bytes, every screen
// shows a picture, and a player can walk from the logo through the title's
// screens to the exit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/png_reader.h"
#include "support/game_run.h"
#include "support/table_stages.h"
#include "support/temp_dir.h"
#include "table/pinball_options.h"

namespace fs = std::filesystem;

namespace {

fs::path DataDir() {
  const char* dir = std::getenv("JADEFLIP_GAMEDATA");
  return dir != nullptr ? fs::path(dir) : fs::path("gamedata");
}

// Stage files and object files of the data, sorted.
std::vector<fs::path> ObjectFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DataDir())) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".stg" || extension == ".res") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A game directory holding the data and a sample file for every sound
// (the options' sound test and silent stages alike find one).
void InstallData(const TempDir& dir) {
  fs::copy(DataDir(), dir.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::create_directories(dir.Path() / "sound");
  for (int32_t i = 0; i < PinballOptions::kSounds; ++i) {
    std::string name = PinballOptions::SoundFile(i);
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path path = dir.Path() / name;
    if (!fs::exists(path)) table_stages::WriteSampleFile(path.string());
  }
}

// More than a blank fill: many colours, none covering nearly all the screen.
void ExpectPicture(const fs::path& png, const std::string& what) {
  platform::Picture picture;
  ASSERT_TRUE(platform::ReadPng(png.string(), picture)) << what << ": no snapshot";
  std::map<uint32_t, int> counts;
  for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
    ++counts[(uint32_t(picture.rgb[i]) << 16) | (uint32_t(picture.rgb[i + 1]) << 8) | picture.rgb[i + 2]];
  }
  int largest = 0;
  for (const auto& [colour, count] : counts) largest = std::max(largest, count);
  EXPECT_GE(counts.size(), 24u) << what << " shows too few colours";
  EXPECT_LT(largest, picture.width * picture.height * 3 / 4) << what << " is mostly one colour";
}

TEST(GameDataTest, HoldsTheScreensAroundTheTables) {
  for (const char* name : {"logo.stg", "begin.stg", "title.stg", "sexit.stg", "bonus.stg", "dexit.stg", "gexit.stg",
                           "end.stg", "chance.stg", "yscore.stg", "pause.res"}) {
    EXPECT_TRUE(fs::exists(DataDir() / name)) << name;
  }
  EXPECT_FALSE(fs::exists(DataDir() / "hiscore.res")) << "the player's high scores are not data";
}

TEST(GameDataTest, EveryFileRoundTripsThroughStagetoolByteForByte) {
  TempDir dir;
  const std::vector<fs::path> files = ObjectFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    const GameRun dump = RunTool(dir, "stagetool", "dump '" + file.string() + "' > '" + name + ".txt'");
    ASSERT_EQ(dump.status, 0) << name << ": " << dump.errors;
    const GameRun build = RunTool(dir, "stagetool", "build '" + name + ".txt' -o '" + name + "'");
    ASSERT_EQ(build.status, 0) << name << ": " << build.errors;
    EXPECT_TRUE(ReadFile(dir.Path() / name) == ReadFile(file)) << name << " changed on its way through the text form";
  }
}

// Classes no shipped file can use sensibly, each with its reason.
const std::map<std::string, std::string> kUnusedOnPurpose = {
    {"ScrollType",
     "every shipped field taller than the screen follows the ball with its scroller, which undoes a scripted "
     "scroll on the next tick"},
};

// Every class the game registers is used by some shipped file, as
// `stagetool classes` finds them; an exception named above stays unused.
TEST(GameDataTest, EveryRegisteredClassIsUsedByAShippedFile) {
  TempDir dir;
  const GameRun census = RunTool(dir, "stagetool", "classes '" + DataDir().string() + "' > classes.txt");
  ASSERT_EQ(census.status, 0) << census.errors;
  std::ifstream lines(dir.Path() / "classes.txt");
  std::set<std::string> unused;
  int classes = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++classes;
    if (line.ends_with(" unused")) unused.insert(line.substr(0, line.find(':')));
  }
  EXPECT_GT(classes, 100);
  for (const auto& [name, reason] : kUnusedOnPurpose) {
    EXPECT_TRUE(unused.erase(name) == 1) << name << " is used now: drop it from the exceptions";
  }
  // The tables are made on their own; the census holds them all to it once they are all in.
  std::vector<std::string> missing;
  for (const char* table : {"snake.stg", "main.stg", "dragon.stg", "ghost.stg", "boss.stg", "xball.stg"}) {
    if (!fs::exists(DataDir() / table)) missing.push_back(table);
  }
  if (!missing.empty()) GTEST_SKIP() << "tables not built yet: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(unused.empty()) << "no shipped file uses " << ::testing::PrintToString(unused);
}

TEST(GameDataTest, ASecondBuildWritesTheSameBytes) {
  TempDir dir;
  const GameRun build = RunTool(dir, "contentbuild", "again");
  ASSERT_EQ(build.status, 0) << build.errors;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), DataDir());
    EXPECT_TRUE(ReadFile(dir.Path() / "again" / relative) == ReadFile(entry.path())) << relative;
    ++files;
  }
  EXPECT_GT(files, 0);
  EXPECT_FALSE(dir.Exists("hiscore.res"));
}

TEST(GameDataTest, EveryScreenShowsAPicture) {
  // Each stage played first, in the place of the logo.
  for (const char* stage : {"logo", "begin", "title", "sexit", "bonus", "dexit", "gexit", "end", "chance", "yscore"}) {
    TempDir dir;
    InstallData(dir);
    fs::copy_file(DataDir() / (std::string(stage) + ".stg"), dir.Path() / "logo.stg",
                  fs::copy_options::overwrite_existing);
    const GameRun run = RunGame(dir, "--ticks 150 --snapshot-at 120:shot.png");
    ASSERT_EQ(run.status, 0) << stage << ": " << run.errors;
    ExpectPicture(dir.Path() / "shot.png", stage);
  }
}

TEST(GameDataTest, APlayerWalksFromTheLogoThroughTheTitleScreensToTheExit) {
  TempDir dir;
  InstallData(dir);
  // Skip the logo and the story; the menu: Options, change the balls, play a
  // tune and a sound, leave; Credits, leave; Exit.
  dir.WriteText("keys.txt",
                "100 press Space\n101 release Space\n"
                "250 press Space\n251 release Space\n"
                "300 press Down\n301 release Down\n310 press Enter\n311 release Enter\n"
                "350 press Right\n351 release Right\n360 press Down\n361 release Down\n"
                "370 press Enter\n371 release Enter\n380 press Down\n381 release Down\n"
                "390 press Enter\n391 release Enter\n400 press Down\n401 release Down\n"
                "410 press Enter\n411 release Enter\n"
                "430 press Down\n431 release Down\n440 press Down\n441 release Down\n"
                "450 press Enter\n451 release Enter\n"
                "520 press Space\n521 release Space\n"
                "540 press Up\n541 release Up\n550 press Enter\n551 release Enter\n");
  const GameRun run = RunGame(dir,
                              "--ticks 2000 --keys keys.txt --stage-log stages.txt --snapshot-at 80:logo.png "
                              "--snapshot-at 200:begin.png --snapshot-at 290:menu.png --snapshot-at 345:options.png "
                              "--snapshot-at 500:credits.png");
  ASSERT_EQ(run.status, 0) << run.errors;
  std::ifstream log(dir.Path() / "stages.txt");
  std::vector<std::pair<std::string, int>> stages;
  uint64_t tick;
  std::string file;
  int answer;
  while (log >> tick >> file >> answer) stages.emplace_back(file, answer);
  const std::vector<std::pair<std::string, int>> expected = {{"logo.stg", 1}, {"begin.stg", 2}, {"title.stg", -1}};
  EXPECT_EQ(stages, expected);
  for (const char* screen : {"logo", "begin", "menu", "options", "credits"}) {
    ExpectPicture(dir.Path() / (std::string(screen) + ".png"), screen);
  }
}

TEST(GameDataTest, AMissingDataFileIsNamedWithTheDirectoryBeforeTheGamesReport) {
  struct Case {
    const char* file;
    const char* report;
  };
  for (const Case& c : {Case{"pause.res", "Check failed: magic == LEFT_BRACKET"},
                        Case{"begin.stg", "Check failed: \"begin.stg\" exists"}}) {
    TempDir dir;
    InstallData(dir);
    fs::remove(dir.Path() / c.file);
    // The logo ends by itself; then the story is missing.
    const GameRun run = RunGame(dir, "--ticks 1000");
    EXPECT_EQ(run.status, 1) << c.file;
    const std::string line = std::string("\"") + c.file + "\" not found in " + fs::canonical(dir.Path()).string();
    const size_t named = run.errors.find(line);
    EXPECT_NE(named, std::string::npos) << run.errors;
    EXPECT_GT(run.errors.find(c.report), named) << run.errors;
  }
}

}  // namespace
