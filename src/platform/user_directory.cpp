#include "platform/user_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/dos_file.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// What a new player starts with: VGA and the Sound Blaster at the values the
// setup program offers first (port 220h, IRQ 7, DMA 1; 4 channels at 11 kHz),
// so that the game has sound at once.
constexpr unsigned char kDefaultSetup[] = {0x12, 0x34, 0x00, 0x00, 'V',  'i',  'd',  'e',  0x04, 0x00, 0x00,
                                           0x00, 'V',  'G',  'A',  ' ',  'S',  'B',  '_',  '_',  0x06, 0x00,
                                           0x00, 0x00, 0x20, 0x02, 0x07, 0x00, 0x01, 0x00, 'M',  'I',  'X',
                                           ' ',  0x03, 0x00, 0x00, 0x00, 0x04, 0x0b, 0x00};

fs::path UserDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are to be ignored, as the base directory rules say.
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "jadeflip";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share/jadeflip";
}

void MakeAbsolute(std::string& path) {
  std::error_code error;
  if (!path.empty()) path = fs::absolute(path, error).string();
}

}  // namespace

std::string InstalledDataDirectory() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  const fs::path data = program.parent_path().parent_path() / "share/jadeflip/data";
  return fs::is_directory(data, error) ? data.string() : "";
}

bool EnterUserDirectory(const std::string& dataDirectory, Options& options, std::string& error) {
  for (std::string* path : {&options.keysFile, &options.recordFile, &options.snapshot, &options.wav, &options.stageLog,
                            &options.autoplayLog})
    MakeAbsolute(*path);
  for (auto& [tick, path] : options.snapshotsAt) MakeAbsolute(path);

  const fs::path user = UserDirectory();
  std::error_code code;
  fs::create_directories(user, code);
  if (!code) fs::current_path(user, code);
  if (code) {
    error = "cannot use the folder " + user.string() + " for the player's files: " + code.message();
    return false;
  }
  SetDataDirectory(dataDirectory);
  if (DosPath("Setup.ini") == "Setup.ini" && !fs::exists("Setup.ini", code)) {
    std::ofstream out("Setup.ini", std::ios::binary);
    if (!out.write(reinterpret_cast<const char*>(kDefaultSetup), sizeof kDefaultSetup) || !out.flush()) {
      error = "cannot write " + (user / "Setup.ini").string();
      return false;
    }
  }
  return true;
}

}  // namespace platform
