#pragma once

#include <istream>
#include <ostream>
#include <set>
#include <string>

// The stage root's class; a stage file holds its fields at the top.
inline constexpr const char* kStageRootClass = "LookingGlass";

// The classes of the objects and members a reading met.
using ClassNames = std::set<std::string>;

// Prints an object file (depth-0 objects until the end of the data) as text.
// A broken file ends in the failure handler, as it would in the game.
void DumpObjects(std::istream& binary, std::ostream& text, ClassNames* met = nullptr);

// Prints a stage file: the stage root's fields as its ReadFrom takes them.
// Answers false when no stage root class is registered in this program.
bool DumpStage(std::istream& binary, std::ostream& text, ClassNames* met = nullptr);
