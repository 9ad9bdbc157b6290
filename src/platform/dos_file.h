#pragma once
// DOS file names on the host: `\` becomes `/`, a leading `.\` is dropped and
// each component matches an existing entry regardless of case; components
// that do not exist keep their spelling (for files being created). Paths are
// relative to the current directory; files opened for reading that are not
// there are looked for in the data directory next (an installed game's
// read-only data). Opening and closing are safe points.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

// The host path for a DOS name; no safe point.
std::string DosPath(std::string_view dosName);

// Where files to read are looked for after the current directory; empty
// (the default) for none.
void SetDataDirectory(const std::string& directory);
// The host path of a file to read: in the current directory, else in the
// data directory; DosPath when neither has it.
std::string DosFindPath(std::string_view dosName);

bool DosOpenInput(std::ifstream& stream, std::string_view dosName, std::ios::openmode mode = std::ios::binary);
// Opens a data file the program cannot do without. When it is missing, says
// on standard error which file and which directory it was looked for in;
// the caller's own report follows.
bool DosOpenData(std::ifstream& stream, std::string_view dosName);
bool DosOpenOutput(std::ofstream& stream, std::string_view dosName,
                   std::ios::openmode mode = std::ios::binary | std::ios::trunc);
std::FILE* DosFopen(std::string_view dosName, const char* mode);
int DosFclose(std::FILE* file);

}  // namespace platform
