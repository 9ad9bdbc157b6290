#pragma once

#include <ostream>
#include <string>

namespace music {

// Compiles the 13 tune sources into dataDir/music/<NAME>.MOD, sampling their
// instruments from the SoundFont. False, with a message naming the file and
// line, when a source is wrong or a file cannot be written.
bool BuildModules(const std::string& dataDir, std::ostream& errors);

}  // namespace music
