#pragma once

#include <iosfwd>
#include <string>

namespace sound {

// Writes every sound effect the game plays to dataDir/sound/, under the file
// names the stages and the options screen open. Answers false, with what went
// wrong on errors, when a file cannot be written.
bool BuildSounds(const std::string& dataDir, std::ostream& errors);

}  // namespace sound
