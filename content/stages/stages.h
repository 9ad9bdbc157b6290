#pragma once

#include <ostream>
#include <string>

namespace content {

class StageWriter;

// One function per stage file: it describes the screen to the writer.
void BuildLogo(StageWriter& stage);
void BuildBegin(StageWriter& stage);
void BuildTitle(StageWriter& stage);
// The warm-up table.
void BuildSnake(StageWriter& stage);
void BuildSnakeExit(StageWriter& stage);
// The boss tables.
void BuildDragon(StageWriter& stage);
void BuildGhost(StageWriter& stage);
// The machine fortress, the final table.
void BuildFortress(StageWriter& stage);
// The skill shot played before each boss table.
void BuildSkillShot(StageWriter& stage);
// The hub.
void BuildMain(StageWriter& stage);
void BuildBonus(StageWriter& stage);
void BuildDragonExit(StageWriter& stage);
void BuildGhostExit(StageWriter& stage);
void BuildEnd(StageWriter& stage);
void BuildChance(StageWriter& stage);
void BuildHighScores(StageWriter& stage);

// "pause.res": the sliding pause panel and the quit question, shown over
// every table, so drawn in the colours all stages share.
bool BuildPause(const std::string& dataDir, std::ostream& errors);

}  // namespace content
