#pragma once

// Headless runs of the game in a fresh game directory.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "support/temp_dir.h"

struct GameRun {
  int status = -1;
  std::string errors;  // what the game wrote to standard error
};

// Runs `program` from $JADEFLIP_BIN in the directory with the given
// arguments (standard error kept); a run that hangs is stopped after a minute.
GameRun RunTool(const TempDir& dir, const char* program, const std::string& arguments);

// Runs `program` (game or setup) from $JADEFLIP_BIN headless in the directory
// with the given options; a run that hangs is stopped after a minute.
GameRun RunProgram(const TempDir& dir, const char* program, const std::string& options);
inline GameRun RunGame(const TempDir& dir, const std::string& options) { return RunProgram(dir, "game", options); }

// The palette index shown at (x, y) of a snapshot, y counted up from its
// bottom line as the game counts; -1 for a colour the test palette lacks.
int32_t IndexAt(const platform::Picture& picture, int x, int y);
