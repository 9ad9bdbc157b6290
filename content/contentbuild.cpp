// contentbuild DATADIR: writes every data file the game opens, under the
// names it opens them by: the stage files and "pause.res" at the top of
// DATADIR, the modules in music/ and the samples in sound/.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "builder/stage_writer.h"
#include "music/music_build.h"
#include "sound/sound_build.h"
#include "stages/stages.h"

namespace {

using content::StageWriter;

struct Stage {
  const char* file;
  void (*build)(StageWriter&);
};

constexpr Stage kStages[] = {
    {"logo.stg", content::BuildLogo},       {"begin.stg", content::BuildBegin},
    {"title.stg", content::BuildTitle},     {"snake.stg", content::BuildSnake},
    {"sexit.stg", content::BuildSnakeExit}, {"main.stg", content::BuildMain},
    {"bonus.stg", content::BuildBonus},     {"dragon.stg", content::BuildDragon},
    {"ghost.stg", content::BuildGhost},     {"boss.stg", content::BuildFortress},
    {"xball.stg", content::BuildSkillShot}, {"dexit.stg", content::BuildDragonExit},
    {"gexit.stg", content::BuildGhostExit}, {"end.stg", content::BuildEnd},
    {"chance.stg", content::BuildChance},   {"yscore.stg", content::BuildHighScores},
};

// Data made by other libraries of the content: each writes its files into
// the data directory and explains any failure.
using DataBuilder = bool (*)(const std::string& dataDir, std::ostream& errors);
constexpr DataBuilder kDataBuilders[] = {
    content::BuildPause,
    music::BuildModules,
    sound::BuildSounds,
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: contentbuild DATADIR\n";
    return 1;
  }
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path dataDir = fs::absolute(argv[1], error);
  fs::create_directories(dataDir, error);
  if (error) {
    std::cerr << "contentbuild: cannot make " << argv[1] << ": " << error.message() << "\n";
    return 1;
  }
  // A high-score table saves "hiscore.res" where the program stands when its
  // stage is written: that file is the player's, not the data's.
  std::string scratch = (fs::temp_directory_path() / "contentbuild.XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr || chdir(scratch.c_str()) != 0) {
    std::cerr << "contentbuild: cannot make a scratch directory\n";
    return 1;
  }
  bool ok = true;
  for (const Stage& stage : kStages) {
    StageWriter writer(stage.file);
    stage.build(writer);
    ok = writer.Write(dataDir.string(), std::cerr) && ok;
  }
  for (DataBuilder build : kDataBuilders) ok = build(dataDir.string(), std::cerr) && ok;
  fs::current_path(dataDir, error);
  fs::remove_all(scratch, error);
  return ok ? 0 : 1;
}
