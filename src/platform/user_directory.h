#pragma once
// An installed program keeps the player's files in a folder of their own and
// reads its data from the install. It finds the data in share/jadeflip/data
// beside its own bin/ folder; the player's folder is $XDG_DATA_HOME/jadeflip,
// else ~/.local/share/jadeflip. A program run from its build tree has no such
// data folder and runs in the current directory, as it always has.

#include <string>

#include "platform/options.h"

namespace platform {

// The install's data folder; empty when the program is not installed.
std::string InstalledDataDirectory();

// Makes the player's folder (with the default "Setup.ini" on first start)
// and runs there, reading data from `dataDirectory` when it is not in the
// player's folder. The files named on the command line stay where they were
// named. False with the reason in `error`.
bool EnterUserDirectory(const std::string& dataDirectory, Options& options, std::string& error);

}  // namespace platform
