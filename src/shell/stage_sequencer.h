#pragma once
// The stage sequencer: a table of 14 runners, each playing stage files and
// answering the index of the next runner; a negative index ends the game.

#include <cstdint>
#include <memory>

#include "kernel/message_codes.h"

class LookingGlass;
class Object;

namespace shell {

using StageRunner = int32_t (*)();

inline constexpr int32_t kStageCount = Code(StageIndex::HighScores) + 1;
// What the chance stage answers when the chance is taken (not a stage index).
inline constexpr int32_t kChanceTaken = 1;

// The runners by index. Three entries are replaced while the game is played:
// the dragon's and the ghost's once their exit stages have run, the chance's
// once a chance is taken.
extern StageRunner StageTable[kStageCount];

// The two components every playfield stage borrows for its run. Anything
// else than a component is reported.
void SetPauseComponents(Object* first, Object* second);
// Reads the two from their object file; a missing or broken file is reported.
void ReadPauseComponents(const char* fileName);
void FillStageTable();
// From index 0 until a runner answers a negative index; an index past the
// table is reported.
void RunStages();

// A stage file read into a new stage root; nothing (reported) when the file
// is missing or not whole.
std::unique_ptr<LookingGlass> ReadStageFile(const char* fileName);
// Plays one stage file; answers the next stage index. A file that is
// missing or not whole is reported.
int32_t RunStageFile(const char* fileName, bool withPause);
// The prelude of the dragon, ghost and boss stages.
void RunXball();
// Takes the place of a beaten dragon or ghost stage: 10000 points, then the
// bonus stage.
int32_t RunBonusAward();

// Whether a P key would now pause the stage being played: it has the pause
// panel, nothing is paused yet and nothing else holds the field still.
bool PWouldPause();

}  // namespace shell
