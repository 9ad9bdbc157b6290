/*
 * Saves a picture as a PNG named after local time, creating the folder first; an empty path
 * reports failure.
 */
#include "platform/screenshot.h"

#include <cstdio>
#include <filesystem>

namespace platform {

std::string SaveScreenshot(const Picture& picture, std::time_t when, const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "Cannot make the folder \"%s\" for screenshots.\n", folder.c_str());
    return "";
  }
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string path = (fs::path(folder) / (std::string("jadeflip-") + stamp + ".png")).string();
  // Names go down to the second, so a second shot within it gets "-2"; counting on avoids
  // overwriting an earlier picture.
  for (int n = 2; fs::exists(path); ++n)
    path = (fs::path(folder) / (std::string("jadeflip-") + stamp + "-" + std::to_string(n) + ".png")).string();
  return WritePng(path, picture) ? path : "";
}

}  // namespace platform
