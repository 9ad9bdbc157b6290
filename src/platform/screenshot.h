#pragma once
// F12: the screen as the game shows it (its palette applied, at its own
// resolution) as a PNG in "screenshots/" of the game directory.

#include <ctime>
#include <string>

#include "platform/picture.h"

namespace platform {

inline constexpr char kScreenshotFolder[] = "screenshots";

// Writes "jadeflip-YYYYMMDD-HHMMSS.png" for the time `when` (with "-2",
// "-3"... when that name is taken) and answers its path; empty (with a
// message on stderr) when it cannot be written.
std::string SaveScreenshot(const Picture& picture, std::time_t when, const std::string& folder = kScreenshotFolder);

}  // namespace platform
