/*
 * Runs the game as a chain of stages: a runner in StageTable plays its stage and answers with the
 * index of the next, and RunStages follows the answers until one is negative. Runners also rewrite
 * the table as the game goes on, which is how finished stages turn into bonus awards and the extra
 * life is given once. The pause components are shared by the stages that can pause. FillStageTable
 * has to run before RunStages.
 */
#include "shell/stage_sequencer.h"

#include <fstream>
#include <memory>
#include <string>

#include "foundation/object_stream.h"
#include "foundation/report.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/score_card.h"
#include "platform/dos_file.h"
#include "platform/entry.h"
#include "shell/autoplayer.h"
#include "shell/system_services.h"
#include "table/pause.h"

REPORT_SOURCE("GAMEMAIN");

namespace shell {

StageRunner StageTable[kStageCount];

namespace {

// Named arrays because a string literal cannot be a template argument, and the runners below take
// their file that way.
constexpr char kLogo[] = "logo.stg";
constexpr char kBegin[] = "begin.stg";
constexpr char kTitle[] = "title.stg";
constexpr char kSnake[] = "snake.stg";
constexpr char kSnakeExit[] = "sexit.stg";
constexpr char kMain[] = "main.stg";
constexpr char kDragon[] = "dragon.stg";
constexpr char kGhost[] = "ghost.stg";
constexpr char kBoss[] = "boss.stg";
constexpr char kBonus[] = "bonus.stg";
constexpr char kXball[] = "xball.stg";
constexpr char kDragonExit[] = "dexit.stg";
constexpr char kGhostExit[] = "gexit.stg";
constexpr char kEnd[] = "end.stg";
constexpr char kChance[] = "chance.stg";
constexpr char kHighScores[] = "yscore.stg";

constexpr double kBonusAward = 10000.0;

// PlayStage adds these to a glass and takes them out before the glass is destroyed, so the next
// stage can use them again.
GameComponent* pauseComponents[2] = {nullptr, nullptr};
// The pause of the stage being played, if it has one.
const Pause* playingPause = nullptr;

// Runs while the stage that answered still exists; may replace the answer.
using AnswerHook = int32_t (*)(int32_t answer);

int32_t PlayStage(const char* fileName, bool withPause, AnswerHook then) {
  std::unique_ptr<LookingGlass> glass = ReadStageFile(fileName);
  // A negative answer ends the loop in RunStages, provided the runner passes it on.
  if (!glass) return -1;
  // Without its pause components (none were read) a stage plays alone.
  withPause = withPause && pauseComponents[0] != nullptr && pauseComponents[1] != nullptr;
  if (withPause) {
    glass->Add(pauseComponents[0]);
    glass->Add(pauseComponents[1]);
  }
  playingPause = withPause ? dynamic_cast<const Pause*>(pauseComponents[0]) : nullptr;
  // The player hears of the stage before it runs, so it lets go of keys held for the last one.
  if (Autoplayer* player = Autoplayer::Current()) player->StageBegins(fileName, SystemServices::Timer()->TickCount());
  int32_t index = glass->Run();
  platform::LogStage(fileName, index);
  playingPause = nullptr;
  if (withPause) {
    glass->Remove(pauseComponents[0]);
    glass->Remove(pauseComponents[1]);
    // A pause still on when the stage ended must not hold the next stage still.
    if (auto* pause = dynamic_cast<Pause*>(pauseComponents[0])) pause->Dismiss();
  }
  if (then != nullptr) index = then(index);
  return index;
}

template <const char* kFile, bool kWithPause>
int32_t RunPlain() {
  return RunStageFile(kFile, kWithPause);
}

// The answer of the xball stage is dropped: the named stage follows whatever it was.
template <const char* kFile>
int32_t RunAfterXball() {
  RunXball();
  return RunStageFile(kFile, true);
}

// Title is passed on as it is; after any other answer, even a negative one, the exit stage plays
// and decides what comes next.
int32_t SnakeExit(int32_t answer) {
  return answer == Code(StageIndex::Title) ? answer : RunStageFile(kSnakeExit, false);
}

int32_t RunSnake() { return PlayStage(kSnake, true, &SnakeExit); }

// Named so that RunBoss can compare table entries with them and see which stages are still to be
// finished.
constexpr StageRunner kDragonRunner = &RunAfterXball<kDragon>;
constexpr StageRunner kGhostRunner = &RunAfterXball<kGhost>;

int32_t RunBoss() {
  // Both entries must have been replaced before the boss plays. With Dragon finished and Ghost
  // not, the Ghost entry still matches and a bonus is awarded instead.
  if (StageTable[Code(StageIndex::Dragon)] == kDragonRunner || StageTable[Code(StageIndex::Ghost)] == kGhostRunner) {
    return RunBonusAward();
  }
  RunXball();
  return RunStageFile(kBoss, true);
}

int32_t RunDragonExit() {
  // From now on the Dragon index leads to the bonus award, until FillStageTable restores the
  // table.
  StageTable[Code(StageIndex::Dragon)] = &RunBonusAward;
  return RunStageFile(kDragonExit, false);
}

int32_t RunGhostExit() {
  StageTable[Code(StageIndex::Ghost)] = &RunBonusAward;
  return RunStageFile(kGhostExit, false);
}

int32_t RunChance() {
  // Any other answer, a failed read included, goes to the high scores.
  if (RunStageFile(kChance, false) != kChanceTaken) return Code(StageIndex::HighScores);
  // The entry now holds the high scores' runner, so a later visit to Chance goes straight there
  // and gives no second life.
  StageTable[Code(StageIndex::Chance)] = StageTable[Code(StageIndex::HighScores)];
  ScoreCard::Current()->AddLives(1);
  return Code(StageIndex::Main);
}

// The order must match StageIndex, since runners are looked up by its codes.
constexpr StageRunner kInitialTable[kStageCount] = {
    &RunPlain<kLogo, false>,
    &RunPlain<kBegin, false>,
    &RunPlain<kTitle, false>,
    &RunSnake,
    &RunPlain<kMain, true>,
    kDragonRunner,
    kGhostRunner,
    &RunBoss,
    &RunPlain<kBonus, false>,
    &RunDragonExit,
    &RunGhostExit,
    &RunPlain<kEnd, false>,
    &RunChance,
    &RunPlain<kHighScores, false>,
};

// An object of another type is reported and becomes null, and PlayStage then runs its stages
// without a pause.
GameComponent* PauseComponent(Object* object) {
  auto* component = dynamic_cast<GameComponent*>(object);
  CHECK_TEXT(component != nullptr, "pause component is a GameComponent");
  return component;
}

}  // namespace

std::unique_ptr<LookingGlass> ReadStageFile(const char* fileName) {
  std::unique_ptr<LookingGlass> glass(new LookingGlass(streamableInit));
  std::ifstream file;
  const bool opened = platform::DosOpenData(file, fileName);
  const std::string name = std::string("\"") + fileName + "\"";
  if (!CHECK_TEXT(opened, (name + " exists").c_str())) return nullptr;
  ObjectStreamInput reader(file);
  glass->ReadFrom(reader);
  // The data may end right after the last field; any other state bit means
  // a part of the stage was missing or unreadable.
  if (!CHECK_TEXT((reader.State() & ~ObjectIO::EndOfData) == 0, (name + " is a whole stage file").c_str())) {
    return nullptr;
  }
  return glass;
}

void SetPauseComponents(Object* first, Object* second) {
  pauseComponents[0] = PauseComponent(first);
  pauseComponents[1] = PauseComponent(second);
}

void ReadPauseComponents(const char* fileName) {
  std::ifstream file;
  // A missing file fails the first object's bracket check, which is reported.
  platform::DosOpenData(file, fileName);
  ObjectStreamInput reader(file);
  // Order matters: PlayStage looks for the Pause in the first object only.
  Object* first = reader.ReadOwned("pause");
  Object* second = reader.ReadOwned("pause");
  SetPauseComponents(first, second);
}

void FillStageTable() {
  for (int32_t i = 0; i < kStageCount; ++i) StageTable[i] = kInitialTable[i];
}

void RunStages() {
  int32_t index = Code(StageIndex::Logo);
  while (index >= 0) {
    index = StageTable[index]();
    // Only the upper bound is checked here: 14 is reported and ends the run, while a negative
    // index ends it quietly through the loop's condition.
    if (!CHECK_TEXT(index < kStageCount, ("next stage index " + std::to_string(index) + " < 14").c_str())) return;
  }
}

bool PWouldPause() {
  // True only while a stage with a pause is running, that pause is off and no other pause is
  // counted.
  return playingPause != nullptr && !playingPause->IsPaused() && GameState::Current().pauseCount == 0;
}

int32_t RunStageFile(const char* fileName, bool withPause) { return PlayStage(fileName, withPause, nullptr); }

void RunXball() {
  ScoreCard::Current()->Stash();
  RunStageFile(kXball, false);
}

int32_t RunBonusAward() {
  ScoreCard::Current()->Stash();
  ScoreCard::Current()->AddScore(kBonusAward);
  // Called through the table, so the bonus stage's answer becomes the next index.
  return StageTable[Code(StageIndex::Bonus)]();
}

}  // namespace shell
