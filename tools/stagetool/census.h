#pragma once

#include <ostream>
#include <string>
#include <vector>

// A class this program registers and the data files that hold an object or a
// member of it.
struct ClassUse {
  std::string className;
  std::vector<std::string> files;
};

// Reads every stage (.stg) and object (.res) file directly in `dir` through
// the classes' own ReadFrom and fills `census` with every registered class,
// by name, with the files that use it. False with the reason in `error` when
// the directory cannot be read; a broken file ends in the failure handler,
// its name before the report.
bool TakeCensus(const std::string& dir, std::vector<ClassUse>& census, std::string& error);

// One line per class: its name, then the files using it or "unused"; then a
// line counting the classes used.
void PrintCensus(const std::vector<ClassUse>& census, std::ostream& out);
